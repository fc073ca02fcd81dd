// Every effect type's panel drawn the way the effect window draws it, at GUI
// scale 1.0 and 2.0, for looking at: effects_gallery [output directory]
// writes one PNG per type, page and scale, the effects rack and the effects
// page.

#include "effects/EffectRack.h"
#include "effects/ChannelEffect.h"
#include "effects/EffectComponent.h"
#include "effects/EffectContent.h"
#include "effects/EffectPanelTable.h"
#include "effects/EffectTap.h"
#include "model/EffectTypes.h"
#include "effects/GraphicEqPanel.h"
#include "controls/ControlContext.h"
#include "controls/ControlLookAndFeel.h"
#include "model/EffectWindowState.h"
#include "model/EffectParameter.h"
#include "model/EffectSlot.h"
#include "model/EditorState.h"
#include "model/MixerRoot.h"
#include "model/LocalTree.h"
#include "model/MixerTree.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdio>

using namespace orva;

namespace
{
    bool writePng (juce::Component& c, const juce::File& file, float scale)
    {
        const auto image = c.createComponentSnapshot (c.getLocalBounds(), true, scale);
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat png;
        const bool ok = out.openedOk() && png.writeImageToStream (image, out);
        if (ok)
            std::printf ("wrote %s\n", file.getFullPathName().toRawUTF8());
        return ok;
    }

    juce::String fileWord (int type)
    {
        return juce::String (EffectTypes::word (type)).replaceCharacter ('/', '-');
    }

    /** A graphic EQ with a low shelf of boosts, a lone cut and a pair of
        neighbouring boosts, so that its curve shows how the bands add up;
        layer B a different shape. */
    void shapeGraphicEq (EffectSlot& slot, int type)
    {
        struct Band { int band; float gain; };
        const Band a[] = { { 1, 6.0f }, { 2, 6.0f }, { 3, 6.0f }, { 10, -9.0f }, { 19, 6.0f }, { 20, 6.0f }, { 27, -4.5f } };
        const Band b[] = { { 5, -6.0f }, { 14, 12.0f }, { 24, 3.0f }, { 25, 3.0f }, { 26, 3.0f } };
        for (const auto& x : a)
            slot.pars[x.band]->setReal (x.gain);
        if (EffectTypes::effectParameterCount (type) > GraphicEqPanel::bands + 1)
            for (const auto& x : b)
                slot.pars[GraphicEqPanel::bands + 1 + x.band]->setReal (x.gain);
    }
}

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI gui;
    ControlLookAndFeel lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);

    auto root = buildMixerTree();
    auto local = buildLocalTree();
    // The gallery's pages read the preferences and run their meters as the
    // editor's would while a mixer is connected.
    const ControlContext context { root->localPrefs, nullptr, [] { return true; } };

    const juce::File directory = argc > 1 ? juce::File::getCurrentWorkingDirectory().getChildFile (argv[1])
                                          : juce::File::getCurrentWorkingDirectory();
    directory.createDirectory();
    int failures = 0;
    auto& slot = *root->fxUnits[0];
    EffectTap tap;
    // The compressors' needles part way down their scales, as while a signal is reduced.
    local->effects[0]->fxfaircompVu->setIndex (8);
    local->effects[0]->fxulticompVu->setIndex (12);
    // Slot 1's effect-meter values: input and output levels about -5 dB, the
    // type's own values (gain reductions, band levels) at a third of full scale.
    int16_t meterValues[4 * EffectContent::metersPerSlot] {};
    for (int k = 0; k < EffectContent::metersPerSlot; ++k)
        meterValues[k] = k < 2 || k > 11 ? (int16_t) (-1300 - 300 * (k & 1)) : (int16_t) (700 - 40 * k);

    for (int type = 0; type < EffectTypes::typeCount; ++type)
    {
        slot.type->setIndex (type); // offline: the type's defaults
        if (EffectPanelTable::rowFor (type).panel == EffectPanelTable::Panel::graphicEq)
            shapeGraphicEq (slot, type);
        const int pages = EffectPanelTable::pageCount (type);
        for (int page = 0; page < pages; ++page)
        {
            EffectComponent window (slot, *local->effects[0], tap, {});
            window.setControlContext (&context);
            window.openEffectWindow();
            local->effects[0]->fxlayer->setIndex (page);
            window.showPage();
            // Meters part way up, as while a signal passes.
            window.getPanel()->handleMessage (ChangeMessage::meters (MeterStream::effects, meterValues));
            for (float scale : { 1.0f, 2.0f })
            {
                const auto name = juce::String::formatted ("fx-%02d-", type) + fileWord (type) + "-p" + juce::String (page + 1)
                                  + "-" + juce::String ((int) scale) + "x.png";
                failures += writePng (window, directory.getChildFile (name), scale) ? 0 : 1;
            }
        }
    }

    {
        slot.type->setIndex (13);
        root->fxUnits[1]->type->setIndex (10);
        root->fxUnits[2]->type->setIndex (38);
        ChannelEffect page (*root, {});
        page.setControlContext (&context);
        page.setSize (989, 306);
        for (float scale : { 1.0f, 2.0f })
            failures += writePng (page, directory.getChildFile ("fx-page-" + juce::String ((int) scale) + "x.png"), scale) ? 0 : 1;

        EffectRack rack (*slot.type);
        for (float scale : { 1.0f, 2.0f })
            failures += writePng (rack, directory.getChildFile ("fx-rack-" + juce::String ((int) scale) + "x.png"), scale) ? 0 : 1;
    }

    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return failures == 0 ? 0 : 1;
}
