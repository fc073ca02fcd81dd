#pragma once

#include "BoundControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class Cparam;

/** A selector bound to one parameter. Its items are in parameter order:
    item k stands for the parameter's k-th position. */
class xCombobox : public juce::ComboBox,
                  public juce::ComboBox::Listener,
                  public BoundControl
{
public:
    explicit xCombobox (const juce::String& componentName = "xCombobox");
    ~xCombobox() override;

    /** Fills the items with the parameter's display texts: an Enumeration's
        words, or each position's text. */
    void addParameterWords (const Cparam& param);

    void bind (Cparam* param) override;
    void refresh() override;
    Cparam* getParameter() const noexcept override { return parameter; }

    void comboBoxChanged (juce::ComboBox*) override;

private:
    Cparam* parameter = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (xCombobox)
};

} // namespace orva
