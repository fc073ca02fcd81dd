#pragma once

#include "BoundControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace orva
{

class Parameter;

/** A selector bound to one parameter. Its items are in parameter order:
    item k stands for the parameter's k-th position.

    A choice reaches the selector's listeners asynchronously: until it has,
    a refresh leaves the chosen item standing, so that a record arriving in
    between does not swallow the user's choice. */
class ValueSelector : public juce::ComboBox,
                  public juce::ComboBox::Listener,
                  public BoundControl
{
public:
    explicit ValueSelector (const juce::String& componentName = "ValueSelector");
    ~ValueSelector() override;

    /** Fills the items with the parameter's display texts: an Enumeration's
        words, or each position's text. */
    void addParameterWords (const Parameter& param);

    /** What a choice does instead of setting the parameter to it (a choice
        that asks first, or that a rule of several parameters carries out):
        it is handed the chosen value. The selector keeps showing the chosen
        item until the next refresh. */
    void setChooser (std::function<void (int value)> chooser);

    void bind (Parameter* param) override;
    void refresh() override;
    Parameter* getParameter() const noexcept override { return parameter; }

    void comboBoxChanged (juce::ComboBox*) override;

private:
    void showValue();

    Parameter* parameter = nullptr;
    std::function<void (int)> chooser;
    int shownItem = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueSelector)
};

} // namespace orva
