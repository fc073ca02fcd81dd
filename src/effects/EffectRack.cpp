/*
 * Shows a table whose row number is the effect type's index, with no mapping between them, so the
 * row count, the cell painting and the click handlers must all keep to the order of EffectTypes.
 * The rack is the model of its own child table: the table asks it for rows and cells and reports
 * clicks back. Both kinds of click end in choose, which writes the row to the slot's type
 * parameter. The highlighted row is the table's own selection, set once from the parameter at
 * construction and afterwards moved by the table itself.
 */
#include "EffectRack.h"

#include "EffectArt.h"
#include "model/EffectTypes.h"
#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "model/Parameter.h"

namespace orva
{

namespace
{
    enum Column { effectColumn = 1, nameColumn = 2 };
}

EffectRack::EffectRack (Parameter& slotType)
    : type (slotType)
{
    table.getHeader().addColumn ("Effect", effectColumn, EffectArt::pictureWidth);
    table.getHeader().addColumn ("Name", nameColumn, 184);
    table.setHeaderHeight (0);
    table.setRowHeight (rowHeight);
    table.setColour (juce::ListBox::backgroundColourId, juce::Colour (Palette::panelLight));
    table.setColour (juce::ListBox::outlineColourId, juce::Colour (Palette::transparent));
    addAndMakeVisible (table);
    setSize (450, 750);
    // Comes after setSize, which lays out the table through resized, so that the table has its
    // real height when it scrolls the current type into view. Selecting here writes nothing back,
    // because only the click handlers call choose.
    table.selectRow (type.getIndex());
}

EffectRack::~EffectRack()
{
    // The table is a member and outlives this body, so it must let go of its model before the rack
    // is gone.
    table.setModel (nullptr);
}

int EffectRack::getNumRows()
{
    return EffectTypes::typeCount;
}

void EffectRack::paintRowBackground (juce::Graphics& g, int, int width, int height, bool)
{
    g.setColour (juce::Colour (Palette::panelDarkest));
    // The bottom pixel line stays unpainted and shows the table's lighter background as a divider:
    // of a 68 pixel row, 67 are filled.
    g.fillRect (0, 0, width, height - 1);
}

void EffectRack::paintCell (juce::Graphics& g, int row, int column, int width, int height, bool selected)
{
    if (column == effectColumn)
        EffectArt::paintPicture (g, row, { 0, 0, EffectArt::pictureWidth, EffectArt::pictureHeight });
    else
    {
        g.setColour (juce::Colour (Palette::rackName));
        g.setFont (ControlLookAndFeel::arial (16.0f));
        g.drawText (EffectTypes::displayName (row), 6, 6, 178, 30, juce::Justification::centredLeft, true);
    }

    if (selected)
    {
        // One outline round the whole row: each cell draws its part of it.
        g.setColour (juce::Colour (Palette::accent));
        g.fillRect (0, 0, width, 2);
        g.fillRect (0, height - 2, width, 2);
        // The picture cell draws the left edge and the name cell the right one, so no line appears
        // where they meet.
        g.fillRect (column == effectColumn ? 0 : width - 2, 0, 2, height);
    }
}

void EffectRack::choose (int row)
{
    // The setter clamps and sends only a change.
    type.setIndex (row);
}

void EffectRack::cellClicked (int row, int, const juce::MouseEvent&)
{
    choose (row);
}

void EffectRack::cellDoubleClicked (int row, int, const juce::MouseEvent&)
{
    // The click before it has usually chosen this row already, and a repeat changes nothing.
    // Outside a call-out box there is no parent to find, and the row is simply chosen.
    choose (row);
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

void EffectRack::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelLight));
}

void EffectRack::resized()
{
    table.setBounds (getLocalBounds().reduced (2));
}

} // namespace orva
