// The cost of one meter message on a bank of 40 meters: the ballistics of
// every meter, and the repaint of the bars that moved (the region the window
// repaints) or of the whole bank, at GUI scale 1 and 2. Then what one change
// record costs a page with many bound controls, whether one of them shows
// its parameter or none does (most pages for most records).

#include "TreeParameters.h"
#include "controls/ControlLookAndFeel.h"
#include "controls/Page.h"
#include "controls/Palette.h"
#include "controls/LevelMeter.h"
#include "controls/LinearFader.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/MixerTree.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <vector>

using namespace orva;

namespace
{
    constexpr int meterCount = 40;

    /** 40 two-bar level meters side by side, as on a meter page. */
    class MeterBank : public Page
    {
    public:
        MeterBank()
        {
            setControlContext (&context);
            for (int i = 0; i < meterCount; ++i)
            {
                auto m = std::make_unique<LevelMeter> (LevelMeter::Type::level, 2);
                m->setBounds (i * 40, 0, 40, 200);
                addAndMakeVisible (*m);
                meters.push_back (std::move (m));
            }
            setSize (meterCount * 40, 200);
        }

        void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (Palette::panelDarkest)); }

        /** Hands one stream's 40 values to the meters; returns the bars that moved. */
        juce::RectangleList<int> apply (const std::array<int16_t, meterCount>& values)
        {
            juce::RectangleList<int> dirty;

            for (int i = 0; i < meterCount; ++i)
            {
                auto& m = *meters[(size_t) i];
                for (int c = 0; c < 2; ++c)
                {
                    auto& bar = m.getBar (c);
                    const float before = bar.getUnlitOffset();
                    m.update (c, values[(size_t) i]);
                    if (bar.getUnlitOffset() != before)
                        dirty.add (bar.getBounds() + m.getPosition());
                }
            }

            return dirty;
        }

        const ControlContext context { nullptr, nullptr, [] { return true; } };
        std::vector<std::unique_ptr<LevelMeter>> meters;
    };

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
    };

    Environment& environment()
    {
        static Environment e;
        return e;
    }

    /** Two alternating frames: a loud one and one 20 dB lower, so that every
        message moves every bar (rising at once, then falling 3 dB a step). */
    std::array<std::array<int16_t, meterCount>, 2> frames()
    {
        std::array<std::array<int16_t, meterCount>, 2> f {};
        for (int i = 0; i < meterCount; ++i)
        {
            f[0][(size_t) i] = (int16_t) (-256 * (2 + i % 30));
            f[1][(size_t) i] = (int16_t) (f[0][(size_t) i] - 20 * 256);
        }
        return f;
    }

    void repaintBench (benchmark::State& state, bool onlyDirty)
    {
        environment();
        const float scale = (float) state.range (0);
        MeterBank bank;
        const auto f = frames();
        juce::Image image (juce::Image::ARGB, (int) (bank.getWidth() * scale), (int) (bank.getHeight() * scale), true,
                           juce::SoftwareImageType());
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (scale));
        bank.paintEntireComponent (g, false);

        int n = 0;
        int bars = 0;
        for (auto _ : state)
        {
            const auto dirty = bank.apply (f[(size_t) (n++ & 1)]);
            bars += dirty.getNumRectangles();

            juce::Graphics::ScopedSaveState save (g);
            if (onlyDirty)
                g.reduceClipRegion (dirty);

            bank.paintEntireComponent (g, false);
        }

        state.counters["bars per message"] = benchmark::Counter ((double) bars / (double) n);
    }
}

static void BM_MeterMessageBallistics (benchmark::State& state)
{
    environment();
    MeterBank bank;
    const auto f = frames();
    int n = 0;

    for (auto _ : state)
        benchmark::DoNotOptimize (bank.apply (f[(size_t) (n++ & 1)]));
}
BENCHMARK (BM_MeterMessageBallistics);

static void BM_MeterMessageRepaintMovedBars (benchmark::State& state)   { repaintBench (state, true); }
static void BM_MeterMessageRepaintWholeBank (benchmark::State& state)   { repaintBench (state, false); }
BENCHMARK (BM_MeterMessageRepaintMovedBars)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_MeterMessageRepaintWholeBank)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond);

namespace
{
    using bench::collectParameters;

    /** A page of state.range (0) faders, each bound to a parameter of its own. */
    void recordBench (benchmark::State& state, bool shownOnPage)
    {
        environment();
        auto root = buildMixerTree();
        std::vector<Parameter*> params;
        collectParameters (*root, params);

        const auto count = (size_t) state.range (0);
        Page page;
        std::vector<std::unique_ptr<LinearFader>> faders;
        for (size_t i = 0; i < count && i < params.size(); ++i)
        {
            faders.push_back (std::make_unique<LinearFader>());
            faders.back()->bind (params[i]);
            page.getControls().add (*faders.back());
        }

        auto* changed = shownOnPage ? params[count / 2] : params.back();
        const ChangeMessage record { ChangeType::localChange, 16, 0, changed };

        for (auto _ : state)
            page.handleChange (record);
    }
}

static void BM_RecordShownByOneControl (benchmark::State& state)  { recordBench (state, true); }
static void BM_RecordShownByNoControl (benchmark::State& state)   { recordBench (state, false); }
BENCHMARK (BM_RecordShownByOneControl)->Arg (256)->Arg (2048);
BENCHMARK (BM_RecordShownByNoControl)->Arg (256)->Arg (2048);

BENCHMARK_MAIN();
