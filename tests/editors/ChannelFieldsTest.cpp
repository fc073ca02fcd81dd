#include "ChannelTabsOnTheMixer.h"

#include "editors/ChannelCompressor.h"
#include "editors/ChannelDetails.h"
#include "editors/ChannelEq.h"
#include "editors/ChannelGate.h"
#include "editors/ChannelInput.h"
#include "editors/ChannelOutput.h"
#include "editors/ChannelSends.h"
#include "model/Strip.h"
#include "model/StripEq.h"
#include "model/EditorPreferences.h"
#include "surface/NameColourSelector.h"

#include <string>

namespace orva::test
{

namespace
{
    constexpr int ch1 = 0, bus1 = Strip::firstBus, fxSend1 = Strip::firstFxSend, lr = Strip::mainLR;

    /** A tab showing a strip, and whether the strip's input and output
        fields stand at the page's edges. On the EQ tab of a bus the mode
        picks the editor: the parametric one or the graphic one. */
    struct Row
    {
        const char* page;
        int tab;
        int strip;
        bool shown;
        const char* eqMode = nullptr;
    };

    const Row rows[] = {
        { "channel", FaderSection::channelTab, ch1, true },
        { "input", FaderSection::inputTab, ch1, true },
        { "gate", FaderSection::gateTab, ch1, true },
        { "eq", FaderSection::eqTab, ch1, true },
        { "comp", FaderSection::compTab, ch1, true },
        { "sends", FaderSection::sendsTab, ch1, true },
        { "main", FaderSection::mainTab, ch1, true },

        { "channel", FaderSection::channelTab, bus1, true },
        { "input", FaderSection::inputTab, bus1, false },
        { "gate", FaderSection::gateTab, bus1, false },
        { "eq", FaderSection::eqTab, bus1, true, "PEQ" },
        { "geq", FaderSection::eqTab, bus1, true, "GEQ" },
        { "comp", FaderSection::compTab, bus1, true },
        { "sends", FaderSection::sendsTab, bus1, false }, // the destination view
        { "main", FaderSection::mainTab, bus1, true },

        { "comp", FaderSection::compTab, lr, true },
        { "geq", FaderSection::eqTab, lr, true, "GEQ" },
        { "channel", FaderSection::channelTab, fxSend1, false },
        { "main", FaderSection::mainTab, fxSend1, true },
    };

    std::string address (int strip)
    {
        if (strip < Strip::auxReturn)
            return "/ch/" + std::string (strip < 9 ? "0" : "") + std::to_string (strip + 1);
        if (strip < Strip::firstFxSend)
            return "/bus/" + std::to_string (strip - Strip::firstBus + 1);
        if (strip < Strip::mainLR)
            return "/fxsend/" + std::to_string (strip - Strip::firstFxSend + 1);
        return "/lr";
    }

    bool showsLevel (LevelMeter& m, int bar) { return m.getLevel (bar) > m.getFloor(); }
}

/** The input and output fields at the edges of the channel tabs, in the
    main window against a simulated mixer. */
class ChannelFieldsOnTheMixer : public ChannelTabsOnTheMixer
{
protected:
    ChannelEdgeFields& fieldsOn (const Row& r)
    {
        switch (r.tab)
        {
            case FaderSection::channelTab: return page<ChannelDetails> ("details").getFields();
            case FaderSection::inputTab:   return page<ChannelInput> ("input").getFields();
            case FaderSection::gateTab:    return page<ChannelGate> ("gate").getFields();
            case FaderSection::compTab:    return page<ChannelCompressor> ("comp").getFields();
            case FaderSection::sendsTab:   return page<ChannelSends> ("sends").getFields();
            case FaderSection::mainTab:    return page<ChannelOutput> ("output").getFields();
            default: break;
        }
        auto& eq = page<ChannelEq> ("eq");
        return r.eqMode != nullptr && std::string (r.eqMode) == "GEQ" ? eq.getGeq().getFields() : eq.getPeq().getFields();
    }

    /** Sets the EQ mode of a strip on the mixer and waits until the editor
        knows it. */
    bool setEqMode (int strip, const std::string& mode)
    {
        cli ("set " + address (strip) + "/eq/mode " + mode);
        auto& p = *mixer().channels[strip]->eq->mode;
        return runUntil ([&] { return std::string (p.textValue()) == mode; });
    }
};

TEST_F (ChannelFieldsOnTheMixer, EveryChannelTabShowsTheStripsNameLevelsAndSelector)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    mixer().localPrefs->guiscale->setReal (1.0f);

    // Levels on every meter of the fields: channel 1 at 0 dB into the main
    // mix, bus 1 and effect send 1, and those at 0 dB.
    for (const char* line : { "/ch/01/mix/on ON", "/ch/01/mix/fader 0", "/ch/01/mix/lr ON", "/ch/01/mix/01/level 0",
                              "/ch/01/mix/07/level 0", "/bus/1/mix/on ON", "/bus/1/mix/fader 0", "/fxsend/1/mix/on ON",
                              "/fxsend/1/mix/fader 0", "/lr/mix/on ON", "/lr/mix/fader 0" })
        cli (std::string ("set ") + line);

    int n = 0;
    for (const auto& r : rows)
    {
        const auto what = std::string (r.page) + " of strip " + std::to_string (r.strip);
        SCOPED_TRACE (what);
        if (r.eqMode != nullptr)
            ASSERT_TRUE (setEqMode (r.strip, r.eqMode));
        show (r.strip, r.tab);
        auto& fields = fieldsOn (r);
        auto& input = fields.getInputField();
        auto& output = fields.getOutputField();
        if (! r.shown)
        {
            EXPECT_FALSE (input.isShowing());
            EXPECT_FALSE (output.isShowing());
            continue;
        }
        ASSERT_TRUE (runUntil ([&] { return input.isShowing() && output.isShowing(); }));
        EXPECT_EQ (input.getChannel(), r.strip);
        EXPECT_EQ (output.getChannel(), r.strip);
        // The EQ editors' fields are flush with the page, the others one
        // pixel in.
        const int in = r.tab == FaderSection::eqTab ? 0 : 1;
        EXPECT_EQ (input.getBounds(), juce::Rectangle<int> (in, in, 80, 332 - in));
        EXPECT_EQ (output.getBounds(), juce::Rectangle<int> (800 + in, in, 80, 332 - in));

        // A name another client gives the strip reaches the name plate
        // while the tab shows.
        const auto name = "Field " + std::to_string (++n);
        cli ("set " + address (r.strip) + "/config/name " + name);
        auto& plate = input.getNameField();
        EXPECT_TRUE (runUntil ([&] { return plate.getShownName().toStdString() == name; }))
            << plate.getShownName() << " for " << name;

        // The selected channel's meter stream lights both fields; the
        // stereo strips show two bars.
        const int bars = r.strip == lr ? 2 : 1;
        EXPECT_EQ (input.getMeter().getBarCount(), bars);
        EXPECT_EQ (output.getMeter().getBarCount(), bars);
        EXPECT_TRUE (runUntil ([&] { return showsLevel (input.getMeter(), bars - 1) && showsLevel (output.getMeter(), bars - 1); }))
            << input.getMeter().getLevel (0) << " in, " << output.getMeter().getLevel (0) << " out";
        shot ("fields-" + std::string (r.page) + "-" + std::to_string (r.strip));

        // Every click on the plate opens the name and colour selector for
        // the strip; a click beside it closes it again.
        click (plate, plate.getLocalBounds().getCentre());
        ASSERT_TRUE (runUntil ([&] { return openSelector() != nullptr; }));
        EXPECT_EQ (&openSelector()->getConfig(), mixer().channels[r.strip]->config);
        clickCentre (output);
        EXPECT_TRUE (runUntil ([&] { return openSelector() == nullptr; }, 3000));
    }
}

} // namespace orva::test
