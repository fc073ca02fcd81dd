/*
 * Declares a page that serves as its own table model and can listen to its buttons, text editors
 * and combo box. The table gets its row count and painting from the public model overrides, while
 * clicks, edits, choices and change messages arrive through private ones. The manager, the version
 * and the mixer name are held by reference or plain pointer, so they must stay valid for as long
 * as the page uses them.
 */
#pragma once

#include "controls/Page.h"

namespace orva
{

class ConnectionManager;
class Parameter;

/** The "Connection" tab of the setup window: the mixers that answered, the
    buttons to connect, synchronise, initialise, rename and update them, the
    offline model and this computer's addresses.

    A thin view: everything it does goes to the ConnectionManager, and it
    redraws from what the manager reports.
*/
class ConnectPage : public Page,
                    public juce::TableListBoxModel,
                    private juce::Button::Listener,
                    private juce::TextEditor::Listener,
                    private juce::ComboBox::Listener
{
public:
    /** Layout at GUI scale 1.0; tests click on these. */
    struct Layout
    {
        static constexpr int width = 594, height = 334;
        static juce::Rectangle<int> table() { return { 8, 24, 362, 190 }; }
        // The header takes 22 of the table's 190 pixels; the remaining 168 hold eight full rows of
        // 20 and part of a ninth before scrolling is needed.
        static constexpr int headerHeight = 22, rowHeight = 20;
        // The controls beside the table share two columns, x 380 to 480 and 486 to 584, and
        // synchronize() spans both with its 204 pixels. Moving one column means changing each
        // rectangle in it.
        static juce::Rectangle<int> connect() { return { 380, 24, 100, 28 }; }
        static juce::Rectangle<int> rescan() { return { 486, 24, 98, 28 }; }
        static juce::Rectangle<int> manualIp() { return { 380, 60, 100, 24 }; }
        static juce::Rectangle<int> address() { return { 486, 60, 98, 24 }; }
        static juce::Rectangle<int> mixerToPc() { return { 380, 110, 100, 24 }; }
        static juce::Rectangle<int> pcToMixer() { return { 486, 110, 98, 24 }; }
        static juce::Rectangle<int> synchronize() { return { 380, 142, 204, 26 }; }
        static juce::Rectangle<int> nameBox() { return { 380, 176, 100, 24 }; }
        static juce::Rectangle<int> rename() { return { 486, 176, 98, 24 }; }
        static juce::Rectangle<int> initialize() { return { 486, 208, 98, 24 }; }
        static juce::Rectangle<int> updateFw() { return { 486, 240, 98, 24 }; }
        static juce::Rectangle<int> modelList() { return { 140, 248, 110, 22 }; }
    };

    static constexpr int ownAddressCount = 5;

    /** version is the connected mixer's firmware text; mixerName /-prefs/name. */
    ConnectPage (ConnectionManager& connection, const Parameter* version, Parameter* mixerName);
    ~ConnectPage() override;

    /** Re-reads everything the manager reports. */
    void refreshAll() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    //==============================================================================
    int getNumRows() override;
    // JUCE may pass a row at or past getNumRows() here to fill the space below the last row, so
    // the row must be checked before it is used as an index.
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool selected) override;
    // The column is the id given to the table header, not its position on screen, so it stays the
    // same when columns are moved.
    void paintCell (juce::Graphics&, int row, int column, int width, int height, bool selected) override;
    void cellClicked (int row, int column, const juce::MouseEvent&) override;
    void cellDoubleClicked (int row, int column, const juce::MouseEvent&) override;

private:
    void recordArrived (const ChangeMessage& message) override;
    void buttonClicked (juce::Button*) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;
    void comboBoxChanged (juce::ComboBox*) override;

    void setUpTable();
    void setUpButtons();
    void setUpLabels();
    void chooseFirmwareFile();
    void showOwnAddresses();
    juce::String cellText (int row, int column) const;

    ConnectionManager& connection;
    // Const because the page only reads the firmware text, whereas the mixer name below can also
    // be changed through its pointer.
    const Parameter* version;
    Parameter* mixerName;

    // Takes the page as its model while the page is still being constructed. Being a member, the
    // table is destroyed before the base classes it calls back into.
    juce::TableListBox table { "devices", this };
    juce::TextButton connectButton { "Connect" }, rescanButton { "Rescan" }, manualIpButton { "Manual IP" },
        mixerToPcButton { "Mixer -> PC" }, pcToMixerButton { "PC -> Mixer" }, synchronizeButton { "Synchronize" },
        renameButton { "Rename Mixer" }, initializeButton { "Initialize" }, updateButton { "Update FW" };
    juce::TextEditor addressEditor, nameEditor;
    juce::ComboBox modelList;
    juce::Label selectLabel, statusLabel, statusText, syncLabel, offlineLabel, initLabel, firmwareLabel,
        versionLabel, computerLabel, addressesLabel;
    juce::OwnedArray<juce::Label> ownAddresses;
    // A member rather than a local, because a JUCE file chooser launched asynchronously must
    // outlive the function that opened it.
    std::unique_ptr<juce::FileChooser> chooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConnectPage)
};

} // namespace orva
