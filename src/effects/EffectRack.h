#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class Parameter;

/** The "Effects rack": every effect type with its picture and name, shown
    in a call-out box for one slot. A click chooses the row's type for the
    slot, a double click chooses it and closes the box. */
class EffectRack : public juce::Component,
                      public juce::TableListBoxModel
{
public:
    static constexpr int rowHeight = 68;

    explicit EffectRack (Parameter& slotType);
    ~EffectRack() override;

    int getNumRows() override;
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics&, int row, int column, int width, int height, bool selected) override;
    void cellClicked (int row, int column, const juce::MouseEvent&) override;
    void cellDoubleClicked (int row, int column, const juce::MouseEvent&) override;

    juce::TableListBox& getTable() noexcept { return table; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void choose (int row);

    Parameter& type;
    juce::TableListBox table { "Effects rack", this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectRack)
};

} // namespace orva
