#pragma once

#include "app/XSession.h"
#include "controls/ControlTestSupport.h"
#include "model/EditorState.h"
#include "model/LocalTree.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <memory>

namespace orva::test
{

/** The X server the test program started; its DISPLAY is the process's. */
extern XSession* xSession;

/** A mixer tree and a local tree whose records are collected. */
class EditorFixture : public ControlFixture
{
protected:
    EditorFixture()
        : local (buildLocalTree (root.get()))
    {
        local->setChangeSink (&sink);
    }

    ~EditorFixture() override { local->setChangeSink (nullptr); }

    /** Hands every record collected so far to a component's refreshFor, as
        the main content component does, and forgets them. Returns how many
        it took. */
    template <class Component>
    int deliverTo (Component& c)
    {
        int taken = 0;
        for (const auto& r : sink.records)
            if (c.refreshFor (r))
                ++taken;
        sink.records.clear();
        return taken;
    }

    std::unique_ptr<EditorState> local;
};

/** A snapshot of a component at GUI scale 1. */
inline juce::Image snapshot (juce::Component& c)
{
    return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f);
}

/** True when two colours differ by at most `tolerance` in every channel. */
inline bool isNear (juce::Colour a, juce::Colour b, int tolerance = 12)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
        && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}

/** Pixels of a column (x) in that colour. */
inline int countInColumn (const juce::Image& image, int x, juce::Colour colour, int tolerance = 12)
{
    int n = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        if (isNear (image.getPixelAt (x, y), colour, tolerance))
            ++n;
    return n;
}

} // namespace orva::test
