#pragma once

#include "BoundControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class Parameter;

/** A selector bound to one parameter. Its items are in parameter order:
    item k stands for the parameter's k-th position. */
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

    void bind (Parameter* param) override;
    void refresh() override;
    Parameter* getParameter() const noexcept override { return parameter; }

    void comboBoxChanged (juce::ComboBox*) override;

private:
    Parameter* parameter = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueSelector)
};

} // namespace orva
