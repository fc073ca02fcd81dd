#pragma once

#include "WindowDescription.h"

namespace orva
{

class WindowSet;

/** A top-level window that shows one long-lived page. The window exists only
    while open; it never owns its content, and it remembers where it was in
    its state entry when it is deleted. */
class UtilityWindow : public juce::DocumentWindow
{
public:
    UtilityWindow (WindowSet& owner, const WindowDescription& spec, juce::Component& content);
    ~UtilityWindow() override;

    const WindowDescription& getDescription() const noexcept { return spec; }

    /** Shows the pin's state on the title bar's pin button. */
    void showPin (bool pinned);

    void closeButtonPressed() override;
    void maximiseButtonPressed() override;
    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;
    /** A window sized by its content follows it, and stays on the screen as it grows. */
    void childBoundsChanged (juce::Component* child) override;

    /** Moves the window onto the screen where it lies partly beyond it (a
        place kept at another GUI scale, a content that grew), keeping its size. */
    void keepOnScreen();

private:
    WindowSet& owner;
    const WindowDescription spec;
    bool pinned = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UtilityWindow)
};

} // namespace orva
