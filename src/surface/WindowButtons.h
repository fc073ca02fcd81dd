#pragma once

#include "controls/ImageSwitch.h"

#include <array>
#include <functional>

namespace orva
{

class EditorPreferences;

/** The main section's top row: "Setup" and "In/Out" open and close their
    windows and light while open, "Utility" offers the other windows and
    "Resize" the GUI scale, lit while the scale is not 1. */
class WindowButtons : public juce::Component,
                      public juce::Button::Listener
{
public:
    static constexpr int width = 166, height = 50;
    enum Button { setup, inOut, utility, resize, count };

    struct Links
    {
        /** Opens a closed utility window, closes an open one. */
        std::function<void (int entry)> toggleWindow;
        /** The window selector and GUI scale selector at a button. */
        std::function<void (juce::Component& at)> showUtilitySelector, showScaleSelector;
    };

    WindowButtons (EditorPreferences& prefs, Links links);
    ~WindowButtons() override;

    void refresh();

    ImageSwitch& getButton (int i) noexcept { return buttons[(size_t) i]; }

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** The left edges of the section's four button columns. */
    static constexpr int columns[] = { 5, 45, 85, 125 };

private:
    EditorPreferences& prefs;
    Links links;
    std::array<ImageSwitch, count> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WindowButtons)
};

} // namespace orva
