// What opening an effect window costs: the panel of a type made and bound to
// its slot, and the window's content painted for the first time, at GUI
// scale 1 and 2; the types are the costliest panels (the 32 faders of the
// graphic EQ, the 29 parameters of the combinator) and the chorus. Then
// what a limiter meter message repaints.

#include "controls/ControlContext.h"
#include "controls/ControlLookAndFeel.h"
#include "effects/LimiterPanel.h"
#include "effects/EffectComponent.h"
#include "effects/EffectTap.h"
#include "model/EffectSlot.h"
#include "model/Parameter.h"
#include "model/EditorState.h"
#include "model/MixerRoot.h"
#include "model/LocalTree.h"
#include "model/MixerTree.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

using namespace orva;

namespace
{
    struct Environment
    {
        Environment()
        {
            juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
        }

        ~Environment()
        {
            juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
        }

        juce::ScopedJuceInitialiser_GUI gui;
        ControlLookAndFeel lookAndFeel;
        std::unique_ptr<MixerRoot> root = buildMixerTree();
        std::unique_ptr<EditorState> local = buildLocalTree();
        EffectTap tap;
        const ControlContext context { root->localPrefs, nullptr, [] { return true; } };
    };

    Environment& environment()
    {
        static Environment e;
        return e;
    }
}

static void BM_OpenEffectWindow (benchmark::State& state)
{
    auto& e = environment();
    const int type = (int) state.range (0);
    const float scale = (float) state.range (1);
    auto& slot = *e.root->fxUnits[0];
    slot.type->setIndex (type);

    EffectComponent window (slot, *e.local->effects[0], e.tap, {});
    window.setControlContext (&e.context);
    juce::Image image (juce::Image::ARGB, (int) (EffectComponent::width * scale), (int) (EffectComponent::height * scale),
                       true, juce::SoftwareImageType());

    for (auto _ : state)
    {
        window.openEffectWindow();
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (scale));
        window.paintEntireComponent (g, false);
        window.windowClosed();
    }
}
// HALL, CRS, GEQ, CMB2 at scale 1 and 2.
BENCHMARK (BM_OpenEffectWindow)->ArgsProduct ({ { 0, 13, 28, 40 }, { 1, 2 } })->Unit (benchmark::kMillisecond);

static void BM_LimiterMeterMessage (benchmark::State& state)
{
    auto& e = environment();
    auto& slot = *e.root->fxUnits[0];
    slot.type->setIndex (38);
    LimiterPanel panel (38);
    panel.bindSlot (slot, 0, 38);

    int16_t values[4 * EffectContent::metersPerSlot] {};
    ChangeMessage m = ChangeMessage::meters (MeterStream::effects, values);
    int n = 0;
    for (auto _ : state)
    {
        values[2] = (int16_t) ((n++ & 1) != 0 ? 100 : 20);
        benchmark::DoNotOptimize (panel.handleMessage (m));
    }
}
BENCHMARK (BM_LimiterMeterMessage);

BENCHMARK_MAIN();
