// The EQ curves and dynamics graphs in the sizes the pages use, drawn the way
// the editor draws them, written as PNG snapshots at GUI scale 1 and 2 for
// looking at: graphs_gallery [output directory] (run it inside any X
// session, or xvfb-run).

#include "controls/BareXServer.h"

#include "graphs/DynamicsCurveView.h"
#include "graphs/KeyFilterCurveView.h"
#include "graphs/EqCurveView.h"
#include "graphs/GainEnvelopeView.h"
#include "graphs/EqSection.h"
#include "graphs/TransferCurve.h"
#include "model/Strip.h"
#include "model/StripCompressor.h"
#include "model/StripGate.h"
#include "model/StripEq.h"
#include "model/StripPreamp.h"
#include "model/EditorState.h"
#include "model/Parameter.h"
#include "model/EqBand.h"
#include "model/SideChainFilter.h"
#include "model/LocalTree.h"
#include "model/MixerTree.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdio>
#include <memory>
#include <vector>

using namespace orva;

namespace
{
    // Type is a choice index, while f, g and q are real values. Strip and band go straight into
    // the tree's arrays, so both must exist there.
    void setBand (MixerRoot& root, int strip, int band, int type, float f, float g, float q)
    {
        auto& b = *root.channels[strip]->eq->bands[band];
        b.type->setIndex (type);
        b.f->setReal (f);
        b.g->setReal (g);
        b.q->setReal (q);
    }

    /** A channel with a low-mid cut, presence boost and high shelf; a bus with six bands. */
    void prepare (MixerRoot& root)
    {
        setBand (root, 0, 0, EqSection::lowShelf, 120.0f, 4.0f, 2.0f);
        setBand (root, 0, 1, EqSection::peak, 350.0f, -6.0f, 1.5f);
        setBand (root, 0, 2, EqSection::varQPeak, 3000.0f, 7.5f, 2.5f);
        setBand (root, 0, 3, EqSection::highShelf, 10000.0f, 3.0f, 2.0f);
        // The low cut has its own switch, apart from the EQ's, which is what lets main draw it
        // alone later.
        root.channels[0]->preamp->hpf->setReal (80.0f);
        root.channels[0]->preamp->hpon->setIndex (1);
        root.channels[0]->eq->on->setIndex (1);

        // The three arrays run in step, one entry per band: band 2 is a peak at 800 Hz with -9 dB.
        // It alone gets a q of 8, the others 1.
        const float fs[] = { 60, 200, 800, 2500, 6000, 15000 };
        const float gs[] = { 0, 5, -9, 3, -4, 0 };
        const int types[] = { EqSection::lowCut, EqSection::peak, EqSection::peak, EqSection::varQPeak, EqSection::peak, EqSection::highCut };
        for (int b = 0; b < 6; ++b)
            setBand (root, 21, b, types[b], fs[b], gs[b], b == 2 ? 8.0f : 1.0f);
        root.channels[21]->eq->on->setIndex (1);

        auto& gate = *root.channels[0]->gate;
        gate.on->setIndex (1);
        // With a 1:2 slope, threshold -40 and range 30, the output falls twice as fast as the
        // input until it is 30 dB down. That happens at -70 dB in: -40 - 2 * 30 = -100, which is
        // also -70 - 30.
        gate.mode->setIndex (TransferCurve::expander2);
        gate.thr->setReal (-40.0f);
        gate.range->setReal (30.0f);
        gate.filter->on->setIndex (1);
        gate.filter->type->setIndex (EqSection::sideBand3);
        gate.filter->f->setReal (480.0f);

        auto& dyn = *root.channels[0]->dyn;
        dyn.on->setIndex (1);
        dyn.thr->setReal (-30.0f);
        // Index 6 is the ratio 4.0 in TransferCurve's table.
        dyn.ratio->setIndex (6);
        dyn.knee->setIndex (3);
        dyn.attack->setIndex (16);
        dyn.hold->setIndex (30);
        dyn.release->setIndex (60);
    }

    void write (juce::Component& c, const juce::File& directory, const juce::String& name)
    {
        for (float scale : { 1.0f, 2.0f })
        {
            const auto image = c.createComponentSnapshot (c.getLocalBounds(), true, scale);
            const auto file = directory.getChildFile (name + (scale > 1.0f ? "@2x.png" : ".png"));
            // A JUCE file stream opened on an existing file writes at its end, so without this a
            // second run would append its PNG to the old one.
            file.deleteFile();
            juce::FileOutputStream out (file);
            juce::PNGImageFormat().writeImageToStream (image, out);
        }
        std::printf ("%s\n", directory.getChildFile (name + ".png").getFullPathName().toRawUTF8());
    }

    /** Sizes a curve, shows a strip on it and writes it. */
    template <class Curve>
    void show (Curve& c, int strip, int width, int height, const juce::File& directory, const juce::String& name)
    {
        // The snapshot covers the local bounds, so the size has to be set before write is called.
        c.setBounds (0, 0, width, height);
        c.showStrip (strip);
        write (c, directory, name);
    }
}

int main (int argc, char** argv)
{
    orva::test::internWindowManagerAtoms();
    // Declared ahead of the trees and views, so JUCE is running before the first component exists
    // and shuts down after the last is gone.
    juce::ScopedJuceInitialiser_GUI gui;

    // getChildFile also accepts an absolute path and then ignores the working directory, so both
    // forms of argument work.
    const juce::File directory (argc > 1 ? juce::File::getCurrentWorkingDirectory().getChildFile (argv[1])
                                         : juce::File::getCurrentWorkingDirectory());
    directory.createDirectory();

    // The views hold on to this tree by reference, so it is declared before them and outlives
    // them.
    auto root = buildMixerTree();
    auto local = buildLocalTree (root.get());
    prepare (*root);

    // The EQ editor's curve, with the band colours of the editor.
    const juce::uint32 bandColours[] = { 0xff00ccc9, 0xff23727f, 0xffec008c, 0xffffa800, 0xffa6f3f7, 0xffed1c24 };
    for (int strip : { 0, 21 })
    {
        // A new view for each strip, so no handle settings carry over from the channel to the bus.
        EqCurveView large (*root, local->chan);
        large.setBounds (0, 0, 700, 180);
        for (int b = 0; b < 6; ++b)
            large.setHandleColour (b, juce::Colour (bandColours[b]));
        large.showStrip (strip);
        // Five handles match the four bands and the low cut that prepare sets on the channel, six
        // the bands of the bus.
        large.setHandleCount (strip == 0 ? 5 : 6);
        write (large, directory, strip == 0 ? "eq-large-channel" : "eq-large-bus");
    }

    // The low cut alone while the EQ is off.
    root->channels[0]->eq->on->setIndex (0);
    {
        // The block ends this view before the EQ is switched back on.
        EqCurveView large (*root, local->chan);
        large.setBounds (0, 0, 700, 180);
        large.showStrip (0);
        large.setHandleCount (5);
        write (large, directory, "eq-large-lowcut-only");
    }
    // The thumbnail and the dynamics pictures below use strip 0 too, and the thumbnail needs its
    // EQ curve back.
    root->channels[0]->eq->on->setIndex (1);

    // Thumbnails: the mixer strip's (fill only) and the details page's.
    EqCurveView thumb (*root);
    thumb.setBounds (0, 0, 43, 32);
    thumb.setFillMode (EqCurveView::fillOnly);
    thumb.showStrip (0);
    write (thumb, directory, "eq-thumbnail");

    EqCurveView details (*root);
    details.setBounds (0, 0, 100, 73);
    details.setFillColour (EqResponse::eqPass, juce::Colour (0xff63a9ff).withAlpha (0.5f));
    details.showStrip (21);
    write (details, directory, "eq-details");

    // The same kind number picks the gate (0) or the compressor (1) in all three view classes, and
    // the file names follow it.
    for (int kind : { 0, 1 })
    {
        const juce::String section = kind == 0 ? "gate" : "compressor";

        DynamicsCurveView graph (*root, kind);
        show (graph, 0, 110, 76, directory, section + "-transfer");

        DynamicsCurveView small (*root, kind);
        small.setLooks ({ juce::Colour (0xff63a9ff), 2.2f }, { juce::Colour (0xff808080), 1.0f });
        show (small, 0, 39, 32, directory, section + "-thumbnail");

        GainEnvelopeView envelope (*root, kind);
        show (envelope, 0, 156, 76, directory, section + "-envelope");

        // prepare sets a key filter for the gate alone, so the compressor's picture shows the
        // settings the tree was built with.
        KeyFilterCurveView filter (*root, kind);
        show (filter, 0, 156, 76, directory, section + "-key-filter");
    }

    return 0;
}
