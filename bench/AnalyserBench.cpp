// What the analyser window costs at its full update rate: one frame of the
// curve (the spectrum's 100 bands arrive, the frame is worked out and the
// curve paints into a window image of the scaled size), as bars and as the
// spectrograph, at GUI scale 1 and 2, on the window's standard 640 x 300
// curve. The mixer sends the spectrum every 50 ms at the fastest meter
// rate, so 20 frames a second: the CPU share of one core is the time of a
// frame times 20 ("share" below, in per cent).

#include "graphs/RtaCurve.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <cmath>

using namespace orva;

namespace
{
    constexpr int curveWidth = 640, curveHeight = 300, framesPerSecond = 20;

    juce::ScopedJuceInitialiser_GUI& gui()
    {
        static juce::ScopedJuceInitialiser_GUI g;
        return g;
    }

    void analyserFrame (benchmark::State& state, bool spectrograph)
    {
        gui();
        const float scale = (float) state.range (0);

        std::array<int16_t, RtaCurve::bandCount> values {};
        RtaCurve curve;
        curve.dataSource = [&values] { return values.data(); };
        curve.peakHoldSeconds = [] { return 2; };
        curve.setBounds (0, 0, curveWidth, curveHeight);
        curve.setBrightness (0.7f);
        curve.setSpectrograph (spectrograph);
        curve.configure (30, true, 18.0, true);
        curve.setLabel ("Ch01", "Pre");

        juce::Image image (juce::Image::ARGB, (int) (curveWidth * scale), (int) (curveHeight * scale), true,
                           juce::SoftwareImageType());
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (scale));

        int frame = 0;
        for (auto _ : state)
        {
            ++frame;
            for (int i = 0; i < RtaCurve::bandCount; ++i)
                values[(size_t) i] = (int16_t) (256.0 * (-30.0 - 0.2 * i + 6.0 * std::sin (frame * 0.15 + i * 0.3)));
            curve.setNewData();
            g.fillAll (juce::Colours::black);
            curve.paintEntireComponent (g, false);
        }

        state.counters["share"] = benchmark::Counter ((double) state.iterations() / (framesPerSecond * 100.0),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
}

static void BM_AnalyserBarsFrame (benchmark::State& state) { analyserFrame (state, false); }
static void BM_AnalyserSpectrographFrame (benchmark::State& state) { analyserFrame (state, true); }

BENCHMARK (BM_AnalyserBarsFrame)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK (BM_AnalyserSpectrographFrame)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond)->MeasureProcessCPUTime();

BENCHMARK_MAIN();
