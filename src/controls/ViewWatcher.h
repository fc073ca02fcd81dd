#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace orva
{

/** Tells a component when it comes into view or leaves it: when its own
    visibility or that of a parent (a tab page's holder, say) changes. A
    minimised window counts as in view, so that a restored window needs no
    call of its own. */
class ViewWatcher final : private juce::ComponentMovementWatcher
{
public:
    ViewWatcher (juce::Component& watched, std::function<void()> onChange);

    /** Whether the component and all of its parents are visible. */
    bool isInView() const noexcept;

private:
    void componentMovedOrResized (bool, bool) override {}
    void componentPeerChanged() override {}
    void componentVisibilityChanged() override;
    using juce::ComponentMovementWatcher::componentMovedOrResized;
    using juce::ComponentMovementWatcher::componentVisibilityChanged;

    juce::Component& component;
    std::function<void()> changed;
};

} // namespace orva
