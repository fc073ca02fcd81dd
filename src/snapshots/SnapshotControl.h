#pragma once

#include "controls/NameEditor.h"
#include "controls/TextSwitch.h"
#include "controls/TickBox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <string>

namespace orva
{

class BoundControlList;
class EditorState;
class MixerRoot;
class QuestionBox;

/** The mixer's 64 snapshots: a table of the slots, the name to save under,
    the recall scope of the selected slot (59 switches in three groups), and
    "Save", "Load" and "Delete", which write the mixer's own /-snap commands.
    The mixer does the work and reports the result. */
class SnapshotControl : public juce::Component,
                        public juce::TableListBoxModel
{
public:
    static constexpr int scopeCount = 59, groupCount = 3, nameLength = 31;
    static constexpr const char* nameCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz\n1234567890.:_-,!#$%&'()*+[]?";

    SnapshotControl (MixerRoot& mixer, EditorState& local, QuestionBox& questions, std::function<bool()> isConnected);
    ~SnapshotControl() override;

    /** The scope switches and the compact switch join the page's bound controls. */
    void addControlsTo (BoundControlList& controls);

    /** The label of scope position s ("Ch 01" .. "Config"). */
    static const char* scopeLabel (int s) noexcept;
    /** The group (0 Channel, 1 Parameter, 2 Global Selection) of position s. */
    static int groupOf (int s) noexcept;

    void selectSlot (int row);
    int getSelectedRow() const noexcept { return selectedRow; }
    void save();
    void load();
    void remove();
    /** Passes when at least one scope switch is on; warns otherwise. */
    bool scopeCheck();

    /** A change of the mixer's snapshot store or of the compact switch. */
    void snapshotChanged (const void* parameter);
    void compactChanged();
    /** A change of a scope switch: a group's "All" is lit while every
        switch of its group is on, and dark otherwise. */
    void scopeChanged (const void* parameter);
    void refreshAllToggles();

    juce::TableListBox& getTable() noexcept { return table; }
    NameEditor& getNameEditor() noexcept { return nameEditor; }
    TickBox& getScopeSwitch (int s) noexcept { return scopes[(size_t) s]; }
    juce::ToggleButton& getAllToggle (int group) noexcept { return all[(size_t) group]; }
    juce::Button& getSaveButton() noexcept { return saveButton; }
    juce::Button& getLoadButton() noexcept { return loadButton; }
    juce::Button& getDeleteButton() noexcept { return deleteButton; }
    TextSwitch& getCompactSwitch() noexcept { return compact; }

    // TableListBoxModel
    int getNumRows() override;
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics&, int row, int column, int width, int height, bool selected) override;
    void selectedRowsChanged (int lastRowSelected) override;
    void cellDoubleClicked (int row, int column, const juce::MouseEvent&) override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    std::string slotName (int row) const;
    bool slotHasName (int row) const { return ! slotName (row).empty(); }
    void showScope (int row);
    void writeScope (int row);
    void setGroup (int group, bool on);
    bool isConnected() const { return connected && connected(); }
    bool isCompact() const;

    MixerRoot& mixer;
    EditorState& local;
    QuestionBox& questions;
    std::function<bool()> connected;

    juce::TableListBox table { "snapshot table", this };
    NameEditor nameEditor { "snapshot name" };
    std::array<TickBox, scopeCount> scopes;
    std::array<juce::ToggleButton, groupCount> all;
    juce::TextButton saveButton { "Save" }, loadButton { "Load" }, deleteButton { "Delete" };
    TextSwitch compact;

    int selectedRow = -1, lastLoaded = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SnapshotControl)
};

} // namespace orva
