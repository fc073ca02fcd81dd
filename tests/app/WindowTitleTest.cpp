#include "app/DefaultLookAndFeel.h"
#include "controls/Palette.h"
#include "support/Contrast.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace orva::test
{

namespace
{
    /** The columns of a title's ink, in runs: one run per glyph (or a few
        touching ones), each with its height in rows. */
    struct Ink
    {
        struct Run { int left, right, top, bottom; };
        std::vector<Run> runs;

        int tallest() const
        {
            int h = 0;
            for (auto& r : runs)
                h = std::max (h, r.bottom - r.top);
            return h;
        }
    };

    bool isTitleInk (juce::Colour c)
    {
        // The accent-coloured text on the grey bar: clearly blue.
        return (int) c.getBlue() > (int) c.getRed() + 60;
    }

    Ink inkOf (const juce::Image& image, juce::Rectangle<int> area)
    {
        Ink ink;
        bool inRun = false;
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            int top = -1, bottom = -1;
            for (int y = area.getY(); y < area.getBottom(); ++y)
                if (isTitleInk (image.getPixelAt (x, y)))
                {
                    if (top < 0)
                        top = y;
                    bottom = y + 1;
                }
            if (top < 0)
            {
                inRun = false;
                continue;
            }
            if (! inRun)
                ink.runs.push_back ({ x, x + 1, top, bottom });
            auto& r = ink.runs.back();
            r.right = x + 1;
            r.top = std::min (r.top, top);
            r.bottom = std::max (r.bottom, bottom);
            inRun = true;
        }
        return ink;
    }

    /** A utility window's frame as the editor makes it, off the desktop. */
    struct TitledWindow
    {
        TitledWindow (const juce::String& title, int width)
            : window (title, juce::Colour (Palette::panelLight), juce::DocumentWindow::allButtons, false)
        {
            window.setLookAndFeel (&lookAndFeel);
            window.setColour (juce::DocumentWindow::textColourId, juce::Colour (Palette::accent));
            window.setUsingNativeTitleBar (false);
            window.setSize (width, 200);
        }
        ~TitledWindow() { window.setLookAndFeel (nullptr); }

        /** The title bar left of its buttons, at a scale. */
        juce::Rectangle<int> titleArea (float scale)
        {
            const int buttonsLeft = window.getMinimiseButton()->getX();
            return { 0, 0, (int) (buttonsLeft * scale), (int) (window.getTitleBarHeight() * scale) };
        }

        juce::Image snapshot (float scale)
        {
            return window.createComponentSnapshot (window.getLocalBounds(), true, scale);
        }

        /** The title's ink left of the title-bar buttons, at a scale. */
        Ink titleInk (float scale) { return inkOf (snapshot (scale), titleArea (scale)); }

        DefaultLookAndFeel lookAndFeel;
        juce::DocumentWindow window;
    };
}

// A narrow utility window (a user set of two strips, the meter window) shows
// its whole title, smaller, not cut to "Us..." or "Met...": the title has no
// more glyphs than in a wide window, and its last one is a letter or digit,
// not a dot of an ellipsis.
TEST (WindowTitle, ANarrowWindowShowsItsWholeTitle)
{
    juce::ScopedJuceInitialiser_GUI gui;

    struct Case { const char* title; int width; };
    for (const auto& c : { Case { "User 1 ", 125 }, Case { "Meter", 130 }, Case { "DCA Spill", 125 } })
    {
        for (float scale : { 1.0f, 2.0f })
        {
            SCOPED_TRACE (juce::String (c.title) + " at scale " + juce::String (scale));
            const auto wide = TitledWindow (c.title, 500).titleInk (scale);
            const auto narrow = TitledWindow (c.title, c.width).titleInk (scale);
            ASSERT_FALSE (wide.runs.empty());
            ASSERT_FALSE (narrow.runs.empty()) << "no title drawn";

            // Small glyphs may touch, an ellipsis adds two runs.
            EXPECT_LE (narrow.runs.size(), wide.runs.size());
            const auto& last = narrow.runs.back();
            EXPECT_GE (last.bottom - last.top, narrow.tallest() * 2 / 5) << "ends in a dot";
        }
    }
}

// The light-blue title reads on the bar of every utility window's background.
TEST (WindowTitle, TheTitleStandsOutFromItsBar)
{
    juce::ScopedJuceInitialiser_GUI gui;
    for (auto background : { Palette::panelLight, Palette::panelGroove })
        for (float scale : { 1.0f, 2.0f })
        {
            TitledWindow w ("Snapshots", 400);
            w.window.setBackgroundColour (juce::Colour (background));
            EXPECT_GE (textContrast (w.snapshot (scale), w.titleArea (scale)), 4.5)
                << std::hex << background << " at scale " << scale;
        }
}

} // namespace orva::test
