#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** The main window's scrolling area: scrolling lays the main content out
    again, so that the main section stays at the visible right edge. */
class MainContentViewport : public juce::Viewport
{
public:
    explicit MainContentViewport (juce::Component& owner) noexcept : owner (owner) {}

    void visibleAreaChanged (const juce::Rectangle<int>&) override { owner.resized(); }

private:
    juce::Component& owner;
};

} // namespace orva
