#pragma once

#include "controls/TextSwitch.h"

#include <functional>
#include <memory>
#include <vector>

namespace orva
{

class QuestionBox;

/** The window selector that the main section's "Utility" button shows in a
    call-out box: one button per utility window that has no button of its
    own (the page table's rows say which). A click opens the window, or
    closes it when it is open. */
class UtilitySelect : public juce::Component,
                      public juce::Button::Listener
{
public:
    static constexpr int width = 90, rowHeight = 32;

    /** One button: the window's title and its entry in /-localprefs/windows. */
    struct Item
    {
        const char* text;
        int window;
        /** The warning's title when pressed offline; null: it works offline. */
        const char* offlineWarning = nullptr;
    };

    struct Links
    {
        /** Opens a window of /-localprefs/windows, or closes it when open. */
        std::function<void (int entry)> toggleWindow;
        std::function<bool()> isConnected;
        QuestionBox* questions = nullptr;
    };

    UtilitySelect (std::vector<Item> items, Links links);
    ~UtilitySelect() override;

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    std::vector<Item> items;
    Links links;
    std::vector<std::unique_ptr<TextSwitch>> rows;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UtilitySelect)
};

} // namespace orva
