#pragma once

#include "BoundControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

namespace orva
{

class Parameter;

/** A row or column of radio buttons for one parameter: the button at the
    parameter's index is on, and a click sets the parameter to the clicked
    button's position. */
class RadioButtonRow : public juce::Component,
                public juce::Button::Listener,
                public BoundControl
{
public:
    static constexpr int columnButtonHeight = 18;

    RadioButtonRow (const juce::StringArray& labels, bool asColumn, int radioGroupId = 1);
    ~RadioButtonRow() override;

    /** The height of each button of a column (columnButtonHeight unless set). */
    void setColumnButtonHeight (int pixels);

    /** Extra space after the buttons at these positions (-1 for none). */
    void setGaps (int firstAfter, int secondAfter, int gapPixels);

    void bind (Parameter* param) override;
    void refresh() override;
    Parameter* getParameter() const noexcept override { return parameter; }

    /** Called with the chosen position after the parameter was set. */
    std::function<void (int)> onChoose;

    int getNumButtons() const noexcept { return (int) buttons.size(); }
    juce::ToggleButton& getButton (int i) { return *buttons[(size_t) i]; }

    void resized() override;
    void buttonClicked (juce::Button*) override;

private:
    int gapBefore (int i) const noexcept;

    std::vector<std::unique_ptr<juce::ToggleButton>> buttons;
    const bool column;
    int gapAfter[2] { -1, -1 };
    int gapSize = 0;
    int buttonHeight = columnButtonHeight;
    Parameter* parameter = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RadioButtonRow)
};

} // namespace orva
