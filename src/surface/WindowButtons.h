#pragma once

#include "IconButtonRow.h"

#include <functional>

namespace orva
{

class EditorPreferences;

/** The main section's top row: "Setup" and "In/Out" open and close their
    windows and light while open, "Utility" offers the other windows and
    "Resize" the GUI scale, lit while the scale is not 1. */
class WindowButtons : public IconButtonRow
{
public:
    enum Button { setup, inOut, utility, resize };

    struct Links
    {
        /** Opens a closed utility window, closes an open one. */
        std::function<void (int entry)> toggleWindow;
        /** The window selector and GUI scale selector at a button. */
        std::function<void (juce::Component& at)> showUtilitySelector, showScaleSelector;
    };

    WindowButtons (EditorPreferences& prefs, Links links);

    void refresh();

    void buttonClicked (juce::Button*) override;

private:
    EditorPreferences& prefs;
    Links links;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WindowButtons)
};

} // namespace orva
