/*
 * Draws a 41 by 40 graphic EQ graph into an image and reads pixels back to check bar heights, the
 * centre line and the border. The fixture flattens the strip's bands, shows it and empties the
 * record sink, so each test starts from a flat picture. Band changes collect in the sink until
 * deliverTo hands them to the graph, so a test must deliver before it takes its snapshot.
 */
#include "GraphsTestSupport.h"

#include "controls/Palette.h"
#include "graphs/GeqGraph.h"
#include "model/Strip.h"
#include "model/StripGraphicEq.h"
#include "model/Parameter.h"

using namespace orva;
using namespace orva::test;

namespace
{
    constexpr int bus2 = 22;

    class GeqGraphPicture : public EditorFixture
    {
    protected:
        GeqGraphPicture()
        {
            for (auto* b : root->channels[bus2]->geq->bands)
                b->setReal (0.0f);
            graph.setBounds (0, 0, 41, 40);
            graph.showStrip (bus2);
            // Flattening the bands may leave records behind; dropped here, they can't add to a
            // test's deliverTo count.
            sink.records.clear();
        }

        Parameter& band (int b) { return *root->channels[bus2]->geq->bands[b]; }
        /** Bar pixels in the column of band b. */
        int barPixels (int b) { return countInColumn (snapshot (graph), (41 - StripGraphicEq::bandCount) / 2 + b, juce::Colour (Palette::lowCutCurve), 4); }

        GeqGraph graph { *root };
    };
}

TEST_F (GeqGraphPicture, OnePixelPerWholeDecibelAboveOrBelowTheCentreLine)
{
    band (0).setReal (-15.0f);
    band (1).setReal (0.5f);
    band (2).setReal (6.5f);
    EXPECT_EQ (deliverTo (graph), 3);

    const auto image = snapshot (graph);
    const int x0 = (41 - StripGraphicEq::bandCount) / 2;
    EXPECT_EQ (barPixels (0), 15);
    // At -15 dB the bar reaches down from the middle row, 20, so row 34 is still inside it.
    EXPECT_TRUE (isNear (image.getPixelAt (x0, 20 + 14), juce::Colour (Palette::lowCutCurve), 4)) << "below the line";
    EXPECT_EQ (barPixels (1), 0) << "half a dB truncates to nothing";
    EXPECT_EQ (barPixels (2), 6);
    EXPECT_TRUE (isNear (image.getPixelAt (x0 + 2, 20 - 6), juce::Colour (Palette::lowCutCurve), 4)) << "above the line";
    EXPECT_TRUE (isNear (image.getPixelAt (20, 20), juce::Colour (Palette::text), 4)) << "the centre line";
    EXPECT_TRUE (isNear (image.getPixelAt (0, 5), juce::Colour (Palette::outline), 4)) << "a narrow graph has a border";

    // Records of another strip's graphic EQ leave it alone.
    root->channels[bus2 + 1]->geq->bands[0]->setReal (3.0f);
    // The delivery above emptied the sink, so the other strip's change is all this one can count.
    EXPECT_EQ (deliverTo (graph), 0);
}
