/*
 * Shows the snapshot slots in a table, with a name field, the recall scope as toggle buttons, and
 * save, load and delete. Selecting a row copies the slot's scope string into local scope
 * parameters, to which the buttons are bound; a click on a button goes the other way and writes
 * the string back through writeScope. Save, load and delete ask first and then write a slot number
 * to the mixer. Changes from the mixer come in through snapshotChanged and scopeChanged. Rows
 * count from 0, the mixer's slots from 1.
 */
#include "SnapshotControl.h"

#include "controls/NameFont.h"
#include "controls/BoundControlList.h"
#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "model/EditorPreferences.h"
#include "model/EditorState.h"
#include "model/MixerRoot.h"
#include "model/Parameter.h"
#include "model/QuestionBox.h"
#include "model/SnapshotEntry.h"
#include "model/SnapshotPageState.h"
#include "model/SnapshotStore.h"

#include <algorithm>

namespace orva
{

namespace
{
    // The order is that of the scope string: label s belongs to character s. Texts repeat, so only
    // the index tells them apart: "FX 1" stands at 17, 27 and 51.
    constexpr const char* labels[SnapshotControl::scopeCount] = {
        "Ch 01", "Ch 02", "Ch 03", "Ch 04", "Ch 05", "Ch 06", "Ch 07", "Ch 08",
        "Ch 09", "Ch 10", "Ch 11", "Ch 12", "Ch 13", "Ch 14", "Ch 15", "Ch 16",
        "Aux", "FX 1", "FX 2", "FX 3", "FX 4", "Bus 1", "Bus 2", "Bus 3", "Bus 4", "Bus 5", "Bus 6",
        "FX 1", "FX 2", "FX 3", "FX 4", "Main LR",
        "DCA 1", "DCA 2", "DCA 3", "DCA 4", "FX 1 Slot", "FX 2 Slot", "FX 3 Slot", "FX 4 Slot",
        "Source", "Input", "Config", "EQ", "Dyn",
        "Bus 1", "Bus 2", "Bus 3", "Bus 4", "Bus 5", "Bus 6", "FX 1", "FX 2", "FX 3", "FX 4",
        "Fdr/Pan", "Mute", "In/Out", "Config"
    };

    constexpr int buttonWidth = 80, buttonHeight = 26, step = 18;
    constexpr int allX = 382;
    // The tops match the first button row of each group in scopePosition, so that the toggle for
    // the whole group lines up with it.
    constexpr int groupTops[SnapshotControl::groupCount] = { 70, 290, 450 };
    constexpr int rowHeight = 22, numberColumn = 1, nameColumn = 2;

    /** Where scope button s stands (x, y). */
    juce::Point<int> scopePosition (int s)
    {
        // The tests run upwards, so each needs just its upper end: 23 passes the first two and
        // lands at x 620, y 70 + 2 * 18 = 106.
        if (s <= 9)  return { 420, 70 + s * step };
        if (s <= 20) return { 520, 70 + (s - 10) * step };
        if (s <= 31) return { 620, 70 + (s - 21) * step };
        if (s <= 35) return { 520, 450 + (s - 32) * step };
        if (s <= 39) return { 620, 450 + (s - 36) * step };
        if (s <= 44) return { 420, 290 + (s - 40) * step };
        // The sends start one step lower than the rest of their group, at 308 instead of 290, to
        // leave room for their "Sends:" heading.
        if (s <= 50) return { 520, 308 + (s - 45) * step };
        if (s <= 54) return { 620, 308 + (s - 51) * step };
        if (s <= 56) return { 420, 380 + (s - 55) * step };
        return { 420, 450 + (s - 57) * step };
    }
}

SnapshotControl::SnapshotControl (MixerRoot& m, EditorState& l, QuestionBox& q, std::function<bool()> isConnectedNow)
    : mixer (m), local (l), questions (q), connected (std::move (isConnectedNow))
{
    auto& header = table.getHeader();
    header.addColumn ("No", numberColumn, 30, 30, 30, juce::TableHeaderComponent::notResizableOrSortable);
    header.addColumn ("Snapshot", nameColumn, 300, 30, 400, juce::TableHeaderComponent::notResizableOrSortable);
    table.setRowHeight (rowHeight);
    table.setColour (juce::ListBox::backgroundColourId, juce::Colour (Palette::panelDarkest));
    table.setColour (juce::ListBox::outlineColourId, juce::Colour (Palette::inactiveLight));
    table.setOutlineThickness (1);
    addAndMakeVisible (table);

    nameEditor.setInputRestrictions (nameLength, nameCharacters);
    nameEditor.setFont (ControlLookAndFeel::arial (14.0f));
    addAndMakeVisible (nameEditor);

    for (int s = 0; s < scopeCount; ++s)
    {
        auto& b = scopes[(size_t) s];
        b.setButtonText (labels[s]);
        b.bind (local.scenes->scope[s]);
        // Only the user's own toggle rewrites the slot's scope: showing a
        // slot must send the mixer nothing.
        b.setClickAction ([this, s] {
            // The toggle comes first because writeScope reads the parameters back. With no row
            // selected, writeScope does nothing and the click changes just the local parameter.
            local.scenes->scope[s]->toggle();
            writeScope (selectedRow);
        });
        addAndMakeVisible (b);
    }

    for (int g = 0; g < groupCount; ++g)
    {
        all[(size_t) g].onClick = [this, g] { setGroup (g, all[(size_t) g].getToggleState()); };
        addAndMakeVisible (all[(size_t) g]);
    }

    saveButton.onClick = [this] { save(); };
    loadButton.onClick = [this] { load(); };
    deleteButton.onClick = [this] { remove(); };
    for (auto* b : { &saveButton, &loadButton, &deleteButton })
    {
        b->setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::text));
        addAndMakeVisible (b);
    }

    compact.setButtonText ("<>");
    compact.setTooltip ("Compact");
    compact.bind (mixer.localPrefs->snapcompact);
    addAndMakeVisible (compact);

    setSize (716, 536);
    // Comes last, when all children exist: it hides the scope buttons if the compact layout is
    // set, and lays everything out.
    compactChanged();
}

SnapshotControl::~SnapshotControl() = default;

void SnapshotControl::addControlsTo (BoundControlList& controls)
{
    // The group toggles are left out, as they have no parameter of their own; refreshAllToggles
    // derives them from the scope parameters.
    for (auto& s : scopes)
        controls.add (s);
    controls.add (compact);
}

const char* SnapshotControl::scopeLabel (int s) noexcept
{
    return s >= 0 && s < scopeCount ? labels[s] : "";
}

int SnapshotControl::groupOf (int s) noexcept
{
    if (s < 32)
        return 0;
    if ((s >= 40 && s <= 56))
        return 1;
    // The third group is not one range: it holds 32 to 39 as well as 57 and 58.
    return 2;
}

//==============================================================================
std::string SnapshotControl::slotName (int row) const
{
    return row >= 0 && row < SnapshotEntry::count ? mixer.snap->items[row]->name->textCopy() : std::string();
}

void SnapshotControl::selectSlot (int row)
{
    // A mixer index of 0 arrives here as row -1 and leaves the selection as it is.
    if (row >= 0 && row < SnapshotEntry::count)
        table.selectRow (row);
}

void SnapshotControl::showScope (int row)
{
    // The row is not checked here, so callers must pass a valid one. Positions beyond the end of a
    // short scope string are shown as off.
    const auto scope = mixer.snap->items[row]->scope->textCopy();
    for (int s = 0; s < scopeCount; ++s)
        local.scenes->scope[s]->setIndex ((size_t) s < scope.size() && scope[(size_t) s] == '+' ? 1 : 0);
}

void SnapshotControl::writeScope (int row)
{
    if (row < 0 || row >= SnapshotEntry::count)
        return;

    // The parameters are joined in index order, giving one character for each scope position.
    std::string scope;
    for (auto* p : local.scenes->scope)
        scope += isOn (p) ? '+' : '-';
    mixer.snap->items[row]->scope->parseValue (scope.data(), (int) scope.size());
}

void SnapshotControl::setGroup (int group, bool on)
{
    for (int s = 0; s < scopeCount; ++s)
        if (groupOf (s) == group)
            local.scenes->scope[s]->setIndex (on ? 1 : 0);
    // Written once after the loop, so that switching the 17 parameters of the middle group sends
    // one new scope string and not 17.
    writeScope (selectedRow);
}

bool SnapshotControl::scopeCheck()
{
    // One position of any group is enough to pass, even where the recall then reaches nothing,
    // such as a strip without a parameter group.
    if (std::any_of (std::begin (local.scenes->scope), std::end (local.scenes->scope),
                     [] (const Parameter* p) { return isOn (p); }))
        return true;

    questions.warn (QuestionBox::Icon::warning, "    Snapshot Recall Scope!", "Please select at least one");
    return false;
}

//==============================================================================
void SnapshotControl::save()
{
    if (selectedRow < 0)
        return;

    // Row and name are fixed before the question, since the answer comes later, when the selection
    // or the text may have changed.
    const int row = selectedRow;
    const auto name = nameEditor.getText().toStdString();
    juce::Component::SafePointer<SnapshotControl> self (this);
    questions.ask (QuestionBox::Icon::question, "Save snapshot: ", std::to_string (row + 1) + ": " + name,
                   { "OK", "Cancel" }, [self, row, name] (int answer) {
                       // By the time of the answer the control may be gone or the connection lost,
                       // so both are tested again; answer 0 is "OK".
                       if (self == nullptr || answer != 0 || ! self->isConnected())
                           return;
                       auto& snap = *self->mixer.snap;
                       if (snap.save->getIndex() != 0)
                           return;
                       // Name and scope go out ahead of the save command, because the mixer takes
                       // the name from /-snap/name when it carries the command out.
                       snap.name->setText (name.data(), (int) name.size());
                       // The scope shown is the one the slot is saved with.
                       self->writeScope (row);
                       snap.save->setIndex (row + 1);
                   });
}

void SnapshotControl::load()
{
    const int row = selectedRow;
    // The name is tested before the scope, so that the scope warning does not come up for a slot
    // without a name.
    if (row < 0 || ! slotHasName (row) || ! scopeCheck())
        return;

    juce::Component::SafePointer<SnapshotControl> self (this);
    questions.ask (QuestionBox::Icon::question, "Load snapshot: ", std::to_string (row + 1) + ": " + slotName (row),
                   { "OK", "Cancel" }, [self, row] (int answer) {
                       if (self == nullptr || answer != 0 || ! self->isConnected())
                           return;
                       // A recall is started only while the load parameter reads 0; otherwise the
                       // answer is dropped and lastLoaded stays.
                       if (self->mixer.snap->load->getIndex() == 0)
                       {
                           self->mixer.snap->recall (row + 1, self->questions);
                           self->lastLoaded = row;
                       }
                   });
}

void SnapshotControl::remove()
{
    const int row = selectedRow;
    if (row < 0 || ! slotHasName (row))
        return;

    juce::Component::SafePointer<SnapshotControl> self (this);
    questions.ask (QuestionBox::Icon::question, "Delete snapshot? ", slotName (row), { "OK", "Cancel" },
                   [self, row] (int answer) {
                       if (self == nullptr || answer != 0 || ! self->isConnected())
                           return;
                       if (self->mixer.snap->remove->getIndex() != 0)
                           return;
                       // Slots count from 1 here, so row 0 is sent as 1 and cannot be mistaken for
                       // the idle value 0.
                       self->mixer.snap->remove->setIndex (row + 1);
                       if (self->lastLoaded == row)
                           self->lastLoaded = -1;
                   });
}

//==============================================================================
void SnapshotControl::snapshotChanged (const void* parameter)
{
    auto& snap = *mixer.snap;
    if (parameter == snap.index)
        selectSlot (snap.index->getIndex() - 1);
    else if (parameter == snap.name)
        nameEditor.setText (juce::String::fromUTF8 (snap.name->textCopy().c_str()), false);
    // Runs for the other snapshot parameters too, so that a slot renamed by anyone shows its new
    // name in the table.
    table.updateContent();
    table.repaint();
}

void SnapshotControl::scopeChanged (const void* parameter)
{
    // Gets changes of unrelated parameters as well, so the pointer is looked up among the scope
    // parameters first.
    if (std::find (std::begin (local.scenes->scope), std::end (local.scenes->scope), parameter)
        != std::end (local.scenes->scope))
        refreshAllToggles();
}

void SnapshotControl::refreshAllToggles()
{
    std::array<bool, groupCount> every;
    // Each group starts as fully on, and a single parameter that is off clears it.
    every.fill (true);
    for (int s = 0; s < scopeCount; ++s)
        if (! isOn (local.scenes->scope[s]))
            every[(size_t) groupOf (s)] = false;
    // A notification would count as a click and run setGroup: one button switched off would then
    // turn off its whole group and rewrite the slot's scope.
    for (int g = 0; g < groupCount; ++g)
        all[(size_t) g].setToggleState (every[(size_t) g], juce::dontSendNotification);
}

bool SnapshotControl::isCompact() const
{
    return isOn (mixer.localPrefs->snapcompact);
}

void SnapshotControl::compactChanged()
{
    // Hiding the buttons leaves the scope parameters alone, so a save from the compact layout
    // still writes the full scope.
    const bool full = ! isCompact();
    for (auto& s : scopes)
        s.setVisible (full);
    for (auto& a : all)
        a.setVisible (full);
    // Called directly because the table and the buttons below it move even when the control keeps
    // its size.
    resized();
    repaint();
}

//==============================================================================
int SnapshotControl::getNumRows()
{
    return SnapshotEntry::count;
}

void SnapshotControl::paintRowBackground (juce::Graphics& g, int, int, int, bool selected)
{
    g.fillAll (juce::Colour (selected ? Palette::accent : Palette::panelDarkest));
}

void SnapshotControl::paintCell (juce::Graphics& g, int row, int column, int width, int height, bool selected)
{
    g.setColour (juce::Colour (selected ? Palette::black : Palette::text));
    const juce::String text = column == numberColumn ? juce::String (row + 1)
                                                     : juce::String::fromUTF8 (slotName (row).c_str());
    g.setFont (NameFont::forText (text, ControlLookAndFeel::arial (14.0f)));
    g.drawText (text, 4, 0, width - 6, height, juce::Justification::centredLeft, true);
    g.setColour (juce::Colour (Palette::inactiveLight));
    g.drawHorizontalLine (height - 1, 0.0f, (float) width);
    g.drawVerticalLine (width - 1, 0.0f, (float) height);
}

void SnapshotControl::selectedRowsChanged (int lastRowSelected)
{
    // Stored even when it is -1, so that save, load and delete refuse to act after the selection
    // is cleared. The name and scope last shown then stay visible.
    selectedRow = lastRowSelected;
    if (selectedRow < 0)
        return;

    showScope (selectedRow);
    nameEditor.setText (juce::String::fromUTF8 (slotName (selectedRow).c_str()), false);
}

void SnapshotControl::cellDoubleClicked (int row, int, const juce::MouseEvent&)
{
    selectSlot (row);
    // Selecting a row that is already selected reports no change, so this call makes sure that
    // scopeCheck below sees the slot's own scope and not the one last shown.
    selectedRowsChanged (row);

    // A double click recalls at once, without a question.
    if (mixer.snap->load->getIndex() == 0 && slotHasName (row) && scopeCheck() && isConnected())
    {
        mixer.snap->recall (row + 1, questions);
        lastLoaded = row;
    }
}

//==============================================================================
void SnapshotControl::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelDarkest));
    g.setColour (juce::Colour (Palette::text));
    g.setFont (ControlLookAndFeel::arialBold (14.0f));
    g.drawText ("Snapshot Name", 66, 6, 160, 20, juce::Justification::centredLeft);
    // The headings below belong to the scope buttons, which the compact layout hides.
    if (isCompact())
        return;

    g.drawText ("Snapshot Specific Recall Scope", 430, 6, 260, 20, juce::Justification::centredLeft);
    g.setFont (ControlLookAndFeel::arialBold (14.0f).italicised());
    g.drawText ("Channel Selection", 460, 32, 160, 20, juce::Justification::centred);
    g.drawText ("Parameter Selection", 460, 272, 160, 20, juce::Justification::centred);
    g.drawText ("Global Settings", 460, 432, 160, 20, juce::Justification::centred);

    g.setFont (ControlLookAndFeel::arial (13.0f));
    g.drawText ("Inputs:", 420, 52, 100, 20, juce::Justification::centredLeft);
    g.drawText ("Inputs:", 520, 52, 100, 20, juce::Justification::centredLeft);
    g.drawText ("Master:", 620, 52, 100, 20, juce::Justification::centredLeft);
    g.drawText ("Sends:", 520, 292, 100, 20, juce::Justification::centredLeft);
    g.drawText ("Sends:", 620, 292, 100, 20, juce::Justification::centredLeft);
}

void SnapshotControl::resized()
{
    const bool small = isCompact();
    compact.setBounds (15, 12, 36, 36);
    nameEditor.setBounds (64, 24, 282, 24);
    // Both layouts leave 6 pixels between table and buttons: 60 + 440 = 500 against 506, and 60 +
    // 222 = 282 against 288.
    table.setBounds (15, 60, 350, small ? 222 : 440);
    const int buttonsY = small ? 288 : 506;
    saveButton.setBounds (45, buttonsY, 60, 26);
    loadButton.setBounds (125, buttonsY, 60, 26);
    deleteButton.setBounds (285, buttonsY, 60, 26);

    for (int g = 0; g < groupCount; ++g)
        all[(size_t) g].setBounds (allX, groupTops[g], 28, 20);
    // The scope buttons are placed in the compact layout too, although they are hidden there.
    for (int s = 0; s < scopeCount; ++s)
    {
        const auto p = scopePosition (s);
        scopes[(size_t) s].setBounds (p.x, p.y, buttonWidth, buttonHeight);
    }
}

} // namespace orva
