#include "DefaultSettings.h"

#include "model/Strip.h"
#include "model/StripAutomix.h"
#include "model/StripCompressor.h"
#include "model/StripConfig.h"
#include "model/StripGate.h"
#include "model/StripInsert.h"
#include "model/StripMix.h"
#include "model/StripEq.h"
#include "model/StripPreamp.h"
#include "model/MixerConfig.h"
#include "model/StripGraphicEq.h"
#include "model/GroupMembership.h"
#include "model/Parameter.h"
#include "model/EqBand.h"
#include "model/MixerRoot.h"
#include "model/SideChainFilter.h"
#include "model/SoloSettings.h"

#include <cstring>
#include <string>

namespace orva
{

namespace
{
    void set (Parameter* p, const char* value) noexcept
    {
        if (p != nullptr)
            p->parseValue (value, (int) std::strlen (value));
    }

    void set (Parameter* p, int index) noexcept
    {
        if (p != nullptr)
            p->setIndex (index);
    }

    /** Values in tree order, as a file line carries them; reading stops at
        the first value that does not read. */
    void read (TreeNode* node, const char* values) noexcept
    {
        if (node == nullptr)
            return;

        int position = 0;
        node->readValues (values, (int) std::strlen (values), position);
    }

    /** A word of a numbered family, such as "Ch03" or "Bus3". */
    std::string numbered (const char* prefix, int number, bool twoDigits = true)
    {
        const auto digits = std::to_string (number);
        return prefix + (twoDigits && number < 10 ? "0" + digits : digits);
    }

    bool isInput (int a) noexcept       { return a < Strip::auxReturn; }
    bool isFxReturn (int a) noexcept    { return a >= Strip::firstFxReturn && a < Strip::firstBus; }
    bool isBus (int a) noexcept         { return a >= Strip::firstBus && a < Strip::firstFxSend; }

    /** On the smaller models the upper buses are subgroups: the last four
        with model class 3, the last two with class 2. */
    bool isSubgroup (int modelClass, int bus) noexcept
    {
        return (modelClass == 3 && bus >= 2) || (modelClass == 2 && bus >= 4);
    }

    const char* const effectTexts[EffectSlot::count] = {
        "VRM OFF 20 1.94 24 30 22 0.0 1.1 0.7 97 10k4 28 34",
        "HALL OFF 20 1.57 60 5k74 25 0.0 83 7k2 0.95 25 50 30",
        // "SML" is no reverb type of this effect, so reading stops there and
        // the type's own defaults stay from that word on.
        "MODD OFF 300 1 30.0 97 9k5 20 1.08 SER SML 5.0 5k6 +0 100",
        "DIMC OFF ON ST OFF ON OFF ON OFF"
    };
}

const char* DefaultSettings::effectText (int unit) noexcept
{
    return unit >= 0 && unit < EffectSlot::count ? effectTexts[unit] : nullptr;
}

//==============================================================================
void DefaultSettings::resetToDefaults (MixerRoot& root)
{
    // Links go first: while a pair is still linked, the offline emulation
    // would copy values set below onto the partner, and switching the link
    // coupling on would copy whole sections across.
    resetLinks (root);
    resetConfig (root);
    resetRouting (root);

    for (auto* channel : root.channels)
        resetStrip (root, *channel);

    resetDcas (root);
    resetEffects (root);
    resetHeadAmps (root);
}

void DefaultSettings::resetLinks (MixerRoot& root)
{
    for (auto* link : root.config->chlinks)
        set (link, "OFF");
    for (auto* link : root.config->buslinks)
        set (link, "OFF");
}

void DefaultSettings::resetConfig (MixerRoot& root)
{
    auto& config = *root.config;
    read (config.linkcfg, "ON ON ON ON");
    read (config.solo, "0 LRAFL 0 PFL PFL -20 OFF OFF OFF OFF");
    read (config.amixenable, "OFF OFF");
    read (config.amixlock, "OFF OFF");
    read (config.mute, "OFF OFF OFF OFF");
}

void DefaultSettings::resetRouting (MixerRoot& root)
{
    set (root.outputs[RoutedOutput::firstMain]->src, "LR");
    set (root.outputs[RoutedOutput::firstMain + 1]->src, "MON");

    for (int i = 0; i < RoutedOutput::auxCount; ++i)
    {
        set (root.outputs[RoutedOutput::firstAux + i]->src, numbered ("Bus", i + 1, false).c_str());
        set (root.outputs[RoutedOutput::firstAux + i]->pos, "POST");
    }

    for (int i = 0; i < RoutedOutput::loomCount; ++i)
    {
        set (root.outputs[RoutedOutput::firstLoom + i]->src, numbered ("Ch", i + 1).c_str());
        set (root.outputs[RoutedOutput::firstLoom + i]->pos, "IN+M");
    }

    // The USB sends carry the 16 channels and the aux input, but every model
    // class except 1 records the main mix on the first pair instead.
    const bool mainFirst = root.modelClass != 1;
    for (int i = 0; i < RoutedOutput::usbCount; ++i)
    {
        auto& usb = *root.outputs[RoutedOutput::firstUsb + i];
        const std::string source = mainFirst && i < 2 ? (i == 0 ? "L" : "R")
                                 : i < 16             ? numbered ("Ch", i + 1)
                                                      : (i == 16 ? "AuxL" : "AuxR");
        set (usb.src, source.c_str());
        set (usb.pos, mainFirst && i < 2 ? "PREEQ" : "AIN");
    }
}

//==============================================================================
void DefaultSettings::resetStrip (MixerRoot& root, Strip& channel)
{
    resetSources (root, channel);

    read (channel.preamp, "0 OFF OFF OFF 20");
    resetDynamics (channel);
    read (channel.insert, "OFF OFF");

    if (channel.eq != nullptr)
        resetEq (*channel.eq);

    if (channel.geq != nullptr)
        for (auto* band : channel.geq->bands)
            set (band, "0");

    resetMix (root, channel);
    read (channel.grp, "0 0");
    read (channel.automix, "OFF 0");
}

void DefaultSettings::resetSources (MixerRoot& root, Strip& channel)
{
    const int a = channel.id;
    auto& config = *channel.config;

    config.name->setText ("", 0);

    const int colour = isInput (a)                ? 0
                     : a == Strip::auxReturn   ? 1
                     : isFxReturn (a)             ? 2
                     : isBus (a)                  ? 3
                     : a == Strip::mainLR      ? 6
                                                  : 4;
    set (config.color, colour);

    if (isInput (a))
    {
        // The smallest model has no inputs 13 to 16: those channels take
        // the left line input.
        const bool missingInput = root.modelClass == 3 && a >= 12;
        set (config.insrc, missingInput ? "L" : numbered ("In", a + 1).c_str());
        set (config.rtnsrc, numbered ("U", a + 1).c_str());
    }
    else if (a == Strip::auxReturn)
    {
        set (config.rtnsrc, "U1718");
    }
    else if (isFxReturn (a))
    {
        static const char* const pairs[] = { "U0102", "U0304", "U0506", "U0708" };
        set (config.rtnsrc, pairs[a - Strip::firstFxReturn]);
    }
}

void DefaultSettings::resetDynamics (Strip& channel)
{
    if (auto* gate = channel.gate)
    {
        read (gate, "OFF GATE -80 60 1 500 1000 0");
        // The text's last word is no key source and leaves the key source
        // as it is; a reset still means the gate listens to its own channel.
        set (gate->keysrc, "SELF");
        read (gate->filter, "OFF 3.0 1000");
    }

    if (auto* dyn = channel.dyn)
    {
        read (dyn, channel.id == Strip::mainLR ? "OFF COMP PEAK LOG 0 3.0 1 0 10 10 150 100 OFF"
                                                  : "OFF COMP PEAK LOG 0 3.0 1 0 10 10 150 100 SELF OFF");
        read (dyn->filter, "OFF 3.0 1000");
    }
}

void DefaultSettings::resetEq (StripEq& eq)
{
    set (eq.on, "ON");
    set (eq.mode, "PEQ");

    static const char* const fourBands[] = { "PEQ 125 0 2", "PEQ 500 0 2", "PEQ 2000 0 2", "HShv 10000 0 2" };
    // Bands 5 and 6 take the frequencies of the six-band EQ's own
    // initialisation, so that no band sits at the bottom of the range.
    static const char* const sixBands[] = { "LShv 125 0 2", "PEQ 500 0 2", "PEQ 2000 0 2",
                                            "PEQ 10000 0 2", "PEQ 5000 0 2", "HShv 10000 0 2" };

    const auto* const* bands = eq.bandCount == 4 ? fourBands : sixBands;
    for (int b = 0; b < eq.bandCount; ++b)
        read (eq.bands[b], bands[b]);
}

void DefaultSettings::resetMix (MixerRoot& root, Strip& channel)
{
    auto& mix = *channel.mix;
    const int a = channel.id;

    // Effect returns, buses and effect sends pass their signal at unity;
    // sources that are mixed start closed.
    const bool closed = isInput (a) || a == Strip::auxReturn || a == Strip::mainLR;

    set (mix.on, "ON");
    set (mix.fader, closed ? "-oo" : "0");

    if (isBus (a))
        set (mix.lr, isSubgroup (root.modelClass, a - Strip::firstBus) ? "ON" : "OFF");
    else
        set (mix.lr, "ON");

    set (mix.pan, "0");
    resetSends (root, channel, mix);
}

void DefaultSettings::resetSends (MixerRoot& root, Strip& channel, StripMix& mix)
{
    for (int d = 0; d < StripSend::count; ++d)
    {
        auto* send = mix.sends[d];
        if (send == nullptr)
            continue;

        set (send->level, "-oo");
        set (send->grpon, "OFF");
        set (send->pan, "0");

        const char* tap = "POST";
        if (d < StripSend::busSends)
        {
            if (isSubgroup (root.modelClass, d))
                tap = "GRP";
            else if (! isFxReturn (channel.id))
                tap = "POSTEQ";
        }
        set (send->tap, tap);
    }
}

//==============================================================================
void DefaultSettings::resetDcas (MixerRoot& root)
{
    for (auto* dca : root.dcas)
    {
        set (dca->on, "ON");
        set (dca->fader, "0");
        dca->config->name->setText ("", 0);
        set (dca->config->color, 8);
    }
}

void DefaultSettings::resetEffects (MixerRoot& root)
{
    // The type read first brings that type's defaults, which the values
    // after it then overwrite. A slot that already had the type loads no
    // defaults by itself, so they are loaded here: the FX 3 text stops at a
    // word that does not read, and what follows must still be reset.
    for (int unit = 0; unit < EffectSlot::count; ++unit)
    {
        auto& fx = *root.fxUnits[unit];
        int position = 0;
        fx.type->readValues (effectTexts[unit], (int) std::strlen (effectTexts[unit]), position);
        fx.loadDefaults();
        read (&fx, effectTexts[unit]);
    }
}

void DefaultSettings::resetHeadAmps (MixerRoot& root)
{
    for (auto* headAmp : root.headAmps)
    {
        set (headAmp->gain, "0");
        set (headAmp->phantom, "OFF");
    }
}

} // namespace orva
