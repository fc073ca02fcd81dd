#pragma once

#include "controls/ClickArea.h"
#include "controls/ValueBox.h"

namespace orva
{

class StripConfig;

/** The small pop-up in which a strip or DCA gets its name and colour.

    The name is typed (at most the 12 characters the mixer's name fields
    show, from a fixed set) or picked from a list of common names; a click on
    one of the sixteen colour rows sets the colour and closes the pop-up.
    Everything goes through the config node's setters, so the strips learn of
    it from the change records like any other change.
*/
class NameColourSelector : public juce::Component,
                           public juce::Button::Listener,
                           public juce::ComboBox::Listener,
                           private juce::Timer
{
public:
    static constexpr int width = 120, height = 328;
    static constexpr int nameLength = 12;
    static constexpr int rowHeight = 16, firstRowY = 60;
    static constexpr const char* allowedPunctuation = ".:_-,!#$%&'()*+[]?";
    static constexpr const char* windowName = "Name and colour";

    explicit NameColourSelector (StripConfig& config);
    ~NameColourSelector() override;

    /** Opens a selector for config in a call-out box pointing at target. */
    static void showFor (StripConfig& config, juce::Component& target);

    /** The list's entries after "- select -": common names, then first names. */
    static const juce::StringArray& presetNames();
    /** The colour row under a y position of the selector, 0..15. */
    static int colourAt (int y) noexcept;

    StripConfig& getConfig() noexcept { return config; }
    ValueBox& getNameBox() noexcept { return nameBox; }
    juce::ComboBox& getPresetList() noexcept { return presets; }
    /** Why the last typed characters were refused; empty when none were. */
    juce::String getRefusal() const { return refusal.getText(); }

    void comboBoxChanged (juce::ComboBox*) override;
    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;

private:
    class NameFilter;
    void showRefusal (const juce::String& reason);
    void timerCallback() override;

    StripConfig& config;
    const int colourAtOpening;
    ValueBox nameBox;
    juce::ComboBox presets;
    ClickArea colourList;
    juce::Label refusal;
    std::unique_ptr<NameFilter> filter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NameColourSelector)
};

} // namespace orva
