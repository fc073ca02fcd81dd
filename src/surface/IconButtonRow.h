#pragma once

#include "SectionIcons.h"
#include "controls/ImageSwitch.h"

#include <array>

namespace orva
{

/** A row of four icon buttons over their captions, in the main section's
    four button columns; what a button does is the deriving row's. */
class IconButtonRow : public juce::Component,
                      public juce::Button::Listener
{
public:
    static constexpr int width = 166, height = 50, count = 4;

    struct Item
    {
        SectionIcons::Icon icon;
        const char* caption;
    };

    explicit IconButtonRow (const std::array<Item, count>& items);
    ~IconButtonRow() override;

    ImageSwitch& getButton (int i) noexcept { return buttons[(size_t) i]; }

    void paint (juce::Graphics&) override;
    void resized() override;

protected:
    std::array<ImageSwitch, count> buttons;

private:
    std::array<Item, count> items;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IconButtonRow)
};

} // namespace orva
