#pragma once

#include "controls/TextSwitch.h"

#include <functional>

namespace orva
{

class QuestionBox;

/** The window selector that the main section's "Utility" button shows in a
    call-out box: one button per utility window that has no button of its
    own. A click opens the window, or closes it when it is open. */
class UtilitySelect : public juce::Component,
                      public juce::Button::Listener
{
public:
    static constexpr int rowCount = 7;
    static constexpr int width = 90, height = 3 + 32 * rowCount;

    struct Links
    {
        /** Opens a window of /-localprefs/windows, or closes it when open. */
        std::function<void (int entry)> toggleWindow;
        std::function<bool()> isConnected;
        QuestionBox* questions = nullptr;
    };

    explicit UtilitySelect (Links links);
    ~UtilitySelect() override;

    static const char* rowText (int row) noexcept;
    static int windowOf (int row) noexcept;

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    Links links;
    TextSwitch rows[rowCount];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UtilitySelect)
};

} // namespace orva
