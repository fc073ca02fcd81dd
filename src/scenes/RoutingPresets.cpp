/*
 * Builds the routing presets behind the buttons as text, a title line followed by setting lines,
 * and applies them to the tree. The mode selects a group and the button a preset within it;
 * buttonText is the range check that text and apply both depend on. Small helpers produce the
 * numbered lines, and the three preset functions join them into complete texts. Nothing is stored
 * between calls, so text can be used without changing the tree.
 */
#include "RoutingPresets.h"

#include "model/EditStep.h"
#include "model/RoutingModes.h"
#include "model/TreeNode.h"

#include <cstdio>
#include <initializer_list>
#include <vector>

namespace orva
{

namespace
{
    // Windows-1252 quotation marks; kept apart from the words after them so
    // that no hex escape swallows a letter.
    constexpr const char* lowQuote = "\x84";
    // This mark also closes a phrase that lowQuote opened, as around "Off" in the first USB return
    // title.
    constexpr const char* openQuote = "\x93";
    constexpr const char* closeQuote = "\x94";

    // Rows follow the numbers returned by group, columns the button numbers. A reordered row would
    // put names on the wrong presets, since the preset functions choose by the same numbers.
    const char* const buttons[3][RoutingPresets::perTab] = {
        { "Off (Analog)", "Chn 1-16", "USB Plugin", "USB 1-2 to Aux" },
        { "Chn 1-18", "Chn 1-16 / LR", "USB Plugin", "Buses / FX" },
        { "Chn 1-16", "Chn 1-8 / Bus / LR", "Ch 1-8 / FX", "USB Return" }
    };

    // The order decides the output: fed from output 9 on, Fx1L lands on 09 and Fx4R on 16.
    const char* const effectReturnSources[] = { "Fx1L", "Fx1R", "Fx2L", "Fx2R", "Fx3L", "Fx3R", "Fx4L", "Fx4R" };

    // Any other mode gives -1, which buttonText turns into a null name before it can be used as an
    // index.
    int group (int mode) noexcept
    {
        switch (mode)
        {
            case RoutingModes::usbReturns: return 0;
            case RoutingModes::usbSends:   return 1;
            case RoutingModes::strata:     return 2;
            default:                       return -1;
        }
    }

    /** A title line of its parts, then the preset's lines. */
    std::string titled (std::initializer_list<const char*> parts, const std::string& lines)
    {
        // The parts are joined without separators, so each brings its own spaces. The one newline
        // keeps the first setting off the title line.
        std::string text;
        for (const char* part : parts)
            text.append (part);
        text.append ("\n");
        text.append (lines);
        return text;
    }

    // format must hold exactly one integer conversion, which n fills: "/ch/%02d/preamp/rtnsw" with
    // 3 and "ON" gives "/ch/03/preamp/rtnsw ON".
    std::string line (const char* format, int n, const std::string& value)
    {
        // snprintf cuts an address that does not fit. The longest one built here, such as
        // "/ch/16/config/rtnsrc", has 20 characters.
        char address[48];
        std::snprintf (address, sizeof (address), format, n);
        // The brackets make a std::string first; without them this would try to add two plain C
        // strings, which does not compile.
        return address + (" " + value + "\n");
    }

    // Pads to two digits, so 7 becomes "07" and 16 stays "16".
    std::string two (int n)
    {
        char text[8];
        std::snprintf (text, sizeof (text), "%02d", n);
        return text;
    }

    std::string returnSwitches (const char* value)
    {
        std::string t;
        for (int c = 1; c <= 16; ++c)
            t += line ("/ch/%02d/preamp/rtnsw", c, value);
        return t;
    }

    // Each channel is switched to its return and given the source of its own number: channel 5
    // gets rtnsw ON and rtnsrc U05.
    std::string channelReturns()
    {
        std::string t = returnSwitches ("ON");
        for (int c = 1; c <= 16; ++c)
            t += line ("/ch/%02d/config/rtnsrc", c, "U" + two (c));
        return t;
    }

    /** Outputs first..first+count-1 of a group fed by sources, each with tap. */
    std::string outputs (const char* group, int first, const std::vector<std::string>& sources, const char* tap)
    {
        std::string t;
        // Output numbers run on from first: six buses from 9 fill 09 to 14, beginning with
        // "/routing/usb/09 Bus1 PRE". group becomes part of the format string, so it must not
        // contain a percent sign.
        for (size_t i = 0; i < sources.size(); ++i)
            t += line ((std::string ("/routing/") + group + "/%02d").c_str(), first + (int) i, sources[i] + " " + tap);
        return t;
    }

    // Both ends are included. Channel names need the padding (Ch01) and bus names do not (Bus1),
    // hence the flag.
    std::vector<std::string> numbered (const char* prefix, int first, int last, bool twoDigit)
    {
        std::vector<std::string> names;
        for (int n = first; n <= last; ++n)
            names.push_back (prefix + (twoDigit ? two (n) : std::to_string (n)));
        return names;
    }

    std::vector<std::string> effectReturns()
    {
        return { std::begin (effectReturnSources), std::end (effectReturnSources) };
    }

    // Used by the third button of both USB tabs, so a change here alters both. It sets the two
    // directions together: channel returns and outputs 1 to 16.
    std::string usbPlugin()
    {
        return titled ({ "//3. ", openQuote, "USB Plugin", closeQuote,
                         " (automatically connects USB sends to the analog preamps, and USB returns to the channels)" },
                       channelReturns() + outputs ("usb", 1, numbered ("Ch", 1, 16, true), "AIN"));
    }

    std::string usbReturnPreset (int button)
    {
        switch (button)
        {
            // Only the switches are written; the text has no rtnsrc line, so it names no new
            // sources for the channels.
            case 0: return titled ({ "//1. ", lowQuote, "Off", openQuote, " channel switches are A/D On (USB off)" },
                                   returnSwitches ("OFF"));
            case 1: return titled ({ "//2. ", openQuote, "Ch 1-16", closeQuote, ", channel switches are USB On (A/D off)" },
                                   channelReturns());
            case 2: return usbPlugin();
            default:
                return titled ({ "//4. ", openQuote, "to Ch 17/18", closeQuote,
                                 ", connects USB Return 1/2 with Aux Channel 17/18, channel switch is USB On (A/D off)" },
                               "/rtn/aux/preamp/rtnsw ON\n/rtn/aux/config/rtnsrc U0102\n");
        }
    }

    std::string usbSendPreset (int button)
    {
        // Outputs 1 to 16 are common to the first two presets, which differ only in what feeds 17
        // and 18.
        const auto channels = outputs ("usb", 1, numbered ("Ch", 1, 16, true), "AIN");
        switch (button)
        {
            case 0: return titled ({ "//1.\t", lowQuote, "In 1-18", openQuote, " Ch 1-16, Aux In 17/18, send tap A IN" },
                                   channels + outputs ("usb", 17, { "AuxL", "AuxR" }, "AIN"));
            case 1: return titled ({ "//2.\t", lowQuote, "1-16 + LR", openQuote, " Ch 1-16, Main L/R, send tap A IN" },
                                   channels + outputs ("usb", 17, { "L", "R" }, "AIN"));
            // This text stops at output 16, while the other three in this group also set 17 and
            // 18.
            case 2: return usbPlugin();
            default:
                // The ranges join without a gap: effects on 1 to 8, buses on 9 to 14, then L, R,
                // AuxL and AuxR on 15 to 18.
                return titled ({ "//4.\t", openQuote, "Buses + FX", closeQuote,
                                 " Aux In 17/18, FX Returns, Bus 1-6, Main LR, send tap Pre Fader" },
                               outputs ("usb", 1, effectReturns(), "PRE") + outputs ("usb", 9, numbered ("Bus", 1, 6, false), "PRE")
                                   + outputs ("usb", 15, { "L", "R", "AuxL", "AuxR" }, "PRE"));
        }
    }

    std::string strataPreset (int button)
    {
        // Each preset of this group writes all sixteen outputs, so none keeps its setting from an
        // earlier preset. The second one, for example, adds six buses and L/R to these eight.
        const auto firstEight = outputs ("loom", 1, numbered ("Ch", 1, 8, true), "IN");
        switch (button)
        {
            case 0: return titled ({ "//1. ", lowQuote, "Ch 1-16", openQuote, " send taps are IN" },
                                   outputs ("loom", 1, numbered ("Ch", 1, 16, true), "IN"));
            case 1: return titled ({ "//2. \"1-8, Bus, LR", closeQuote, " Ch 1-8, Bus 1-6, Main LR, send taps are IN" },
                                   firstEight + outputs ("loom", 9, numbered ("Bus", 1, 6, false), "IN")
                                       + outputs ("loom", 15, { "L", "R" }, "IN"));
            case 2: return titled ({ "//3. Ch 1-8, FX Ret 1-4, send taps are IN" },
                                   firstEight + outputs ("loom", 9, effectReturns(), "IN"));
            default:
                return titled ({ "//4. USB Returns 1-16, send taps are IN" },
                               outputs ("loom", 1, numbered ("U", 1, 16, true), "IN"));
        }
    }
}

// The group is tested before the table is indexed. Null stands for an unknown mode as well as a
// button out of range.
const char* RoutingPresets::buttonText (int mode, int button) noexcept
{
    const int g = group (mode);
    return g >= 0 && button >= 0 && button < perTab ? buttons[g][button] : nullptr;
}

std::string RoutingPresets::text (int mode, int button)
{
    if (buttonText (mode, button) == nullptr)
        return {};

    // An unknown group has already returned above, so default can only be group 2.
    switch (group (mode))
    {
        case 0:  return usbReturnPreset (button);
        case 1:  return usbSendPreset (button);
        default: return strataPreset (button);
    }
}

void RoutingPresets::apply (TreeNode& root, int mode, int button)
{
    // The check comes before the step is made: an unknown button does nothing, and a null name
    // must not be added to a std::string.
    const char* name = buttonText (mode, button);
    if (name == nullptr)
        return;
    // The step needs a name of its own so that it lives until the function ends; an unnamed
    // temporary would be gone before applyText runs.
    const EditStep step (root, std::string ("Routing preset ") + name);
    root.applyText (text (mode, button));
}

} // namespace orva
