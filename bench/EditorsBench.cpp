// The cost of an EQ curve: the response of every column of the editor's
// large curve and of a strip thumbnail (computed at every paint, nothing is
// cached), a whole thumbnail paint, and a transfer curve. A change of one
// band repaints the thumbnail of its strip, and a scene load can touch all
// 21 strips at once.

#include "graphs/DynamicsCurveView.h"
#include "graphs/EqCurveView.h"
#include "graphs/DynamicsSection.h"
#include "graphs/EqResponse.h"
#include "graphs/EqSection.h"
#include "graphs/TransferCurve.h"
#include "model/Strip.h"
#include "model/StripEq.h"
#include "model/Parameter.h"
#include "model/EqBand.h"
#include "model/MixerTree.h"
#include "model/NodeKind.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

using namespace orva;

namespace
{
    /** Six bands of a bus, all shaping: the most sections a pass multiplies. */
    EqResponse busResponse()
    {
        EqResponse r;
        const int types[] = { EqSection::lowShelf, EqSection::peak, EqSection::peak,
                              EqSection::varQPeak, EqSection::peak, EqSection::highShelf };
        for (int b = 0; b < 6; ++b)
            r.setBand (21, b, types[b], 60.0f * (float) (1 << (2 * b)), b % 2 == 0 ? 6.0f : -4.5f, 2.0f);
        r.mode = 1;
        return r;
    }

    juce::ScopedJuceInitialiser_GUI& gui()
    {
        static juce::ScopedJuceInitialiser_GUI g;
        return g;
    }
}

static void BM_EqResponseColumns (benchmark::State& state)
{
    const auto r = busResponse();
    const int width = (int) state.range (0);
    std::vector<float> ys ((size_t) width);

    for (auto _ : state)
    {
        r.curveColumns (EqResponse::eqPass, width, 180.0f, ys.data());
        benchmark::DoNotOptimize (ys.data());
    }

    state.SetItemsProcessed (state.iterations() * width);
}
BENCHMARK (BM_EqResponseColumns)->Arg (43)->Arg (100)->Arg (700);

static void BM_EqBandDesign (benchmark::State& state)
{
    float g = 0.0f;
    for (auto _ : state)
    {
        g = g > 14.0f ? -15.0f : g + 0.25f;
        benchmark::DoNotOptimize (EqSection::forBand (EqSection::peak, 1000.0, g, 2.0));
    }
}
BENCHMARK (BM_EqBandDesign);

/** Painting one curve into an image of its size, as the window's repaint
    does: 43 × 32 (strip thumbnail) and 700 × 180 (the editor's curve). */
static void BM_EqCurvePaint (benchmark::State& state)
{
    gui();
    auto root = buildMixerTree();
    for (int b = 0; b < 6; ++b)
    {
        auto& band = *root->channels[21]->eq->bands[b];
        band.type->setIndex (EqSection::peak);
        band.f->setIndex (20 + 30 * b);
        band.g->setIndex (b % 2 == 0 ? 90 : 40);
    }
    root->channels[21]->eq->on->setIndex (1);

    const int width = (int) state.range (0), height = (int) state.range (1);
    EqCurveView curve (*root);
    curve.setBounds (0, 0, width, height);
    if (width <= 43)
        curve.setFillMode (EqCurveView::fillOnly);
    curve.showStrip (21);

    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    juce::Graphics g (image);

    for (auto _ : state)
        curve.paintEntireComponent (g, false);
}
BENCHMARK (BM_EqCurvePaint)->Args ({ 43, 32 })->Args ({ 700, 180 })->Unit (benchmark::kMicrosecond);

static void BM_CompressorCurve (benchmark::State& state)
{
    std::vector<float> ys (110);
    float thr = -60.0f;
    for (auto _ : state)
    {
        thr = thr >= 0.0f ? -60.0f : thr + 0.5f;
        TransferCurve::compressorColumns (TransferCurve::compressor, thr, 4.0f, 3.0f, 110, 76, ys.data());
        benchmark::DoNotOptimize (ys.data());
    }
}
BENCHMARK (BM_CompressorCurve);

/** One frame of a handle drag on the editor's 700 × 180 curve at GUI scale
    1 and 2: the drag step sets the band's frequency and gain, the change
    comes back as a record, the curve designs the band again and repaints
    into a window image of the scaled size. */
static void BM_EqDragFrame (benchmark::State& state)
{
    gui();
    auto root = buildMixerTree();
    auto& strip = *root->channels[21];
    strip.eq->on->setIndex (1);
    const float scale = (float) state.range (0);

    EqCurveView curve (*root);
    curve.setBounds (0, 0, 700, 180);
    curve.setHandleCount (6);
    curve.showStrip (21);

    juce::Image image (juce::Image::ARGB, (int) (700 * scale), (int) (180 * scale), true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (scale));

    auto& band = *strip.eq->bands[2];
    band.type->setIndex (EqSection::peak);
    int step = 0;
    for (auto _ : state)
    {
        step = (step + 1) % 100;
        band.f->setIndex (50 + step);
        band.g->setIndex (20 + step % 80);
        curve.refreshFor ({ ChangeType::localChange, NodeKind::eqBand, strip.id, band.f });
        curve.refreshFor ({ ChangeType::localChange, NodeKind::eqBand, strip.id, band.g });
        curve.paintEntireComponent (g, false);
    }
}
BENCHMARK (BM_EqDragFrame)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond);

/** After a scene load every strip's thumbnails are drawn again: the EQ
    curve (43 × 32) of the 28 strips with an EQ, the gate curve (39 × 32) of
    the 16 input channels and the compressor curve of the 23 strips with
    one, each recomputed from the tree and painted. */
static void BM_ThumbnailsAfterSceneLoad (benchmark::State& state)
{
    gui();
    auto root = buildMixerTree();
    std::vector<std::unique_ptr<juce::Component>> thumbnails;
    std::vector<int> strips;

    for (int s = 0; s < Strip::count; ++s)
    {
        if (root->channels[s]->eq != nullptr)
        {
            auto eq = std::make_unique<EqCurveView> (*root);
            eq->setFillMode (EqCurveView::fillOnly);
            eq->setBounds (0, 0, 43, 32);
            thumbnails.push_back (std::move (eq));
            strips.push_back (s);
        }
        for (int kind : { DynamicsSection::gateKind, DynamicsSection::compressorKind })
            if (DynamicsSection::of (*root, s, kind).exists())
            {
                auto graph = std::make_unique<DynamicsCurveView> (*root, kind);
                graph->setBounds (0, 0, 39, 32);
                thumbnails.push_back (std::move (graph));
                strips.push_back (s);
            }
    }

    juce::Image image (juce::Image::ARGB, 43, 32, true, juce::SoftwareImageType());
    juce::Graphics g (image);

    for (auto _ : state)
        for (size_t i = 0; i < thumbnails.size(); ++i)
        {
            if (auto* eq = dynamic_cast<EqCurveView*> (thumbnails[i].get()))
                eq->showStrip (strips[i]);
            else
                static_cast<DynamicsCurveView*> (thumbnails[i].get())->showStrip (strips[i]);
            thumbnails[i]->paintEntireComponent (g, false);
        }

    state.counters["thumbnails"] = (double) thumbnails.size();
}
BENCHMARK (BM_ThumbnailsAfterSceneLoad)->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
