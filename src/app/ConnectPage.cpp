/*
 * Shows the connection page and turns its clicks and entries into calls on ConnectionManager. The
 * manager holds the state: after a button, a row click or Return, and whenever the manager calls
 * onChanged, refreshAll reads its controls, status and selected row and sets the widgets from
 * them. recordArrived hands each change record to the manager and refreshes for those from the
 * local tree or the preferences. The manager must outlive the page, whose destructor still writes
 * to it.
 */
#include "ConnectPage.h"

#include "DefaultLookAndFeel.h"
#include "EditorApplication.h"
#include "controls/Palette.h"
#include "model/Parameter.h"
#include "model/NodeKind.h"
#include "net/ConnectionManager.h"
#include "net/DiscoveryScan.h"

namespace orva
{

namespace
{
    using LF = DefaultLookAndFeel;

    // These are ids, not positions, so cellText still finds the right text after the user has
    // dragged a column elsewhere. They start at 1 because JUCE does not accept 0 as a column id.
    enum Column { colNo = 1, colModel, colIp, colName, colFw };

    // Item ids of the model list, where JUCE reserves 0 for no selection. The manager counts the
    // models as 0 and 1: refreshAll turns 1 into 5 and anything else into 4, and comboBoxChanged
    // turns 5 back into 1 and anything else into 0.
    constexpr int heronItem = 4, kestrelItem = 5;

    const char* const addressCharacters = "0123456789.";
    const char* const nameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz\n1234567890.:_-,!#$%&'()*+[]?";

    void styleLabel (juce::Label& label, const juce::String& text, juce::Colour colour = juce::Colour (Palette::text))
    {
        label.setText (text, juce::dontSendNotification);
        label.setFont (LF::arial (13.0f));
        label.setColour (juce::Label::textColourId, colour);
        label.setJustificationType (juce::Justification::centredLeft);
    }

    void styleEditor (juce::TextEditor& editor, int maxLength, const char* allowed)
    {
        editor.setInputRestrictions (maxLength, allowed);
        editor.setFont (LF::arial (14.0f));
        editor.setJustification (juce::Justification::centredLeft);
        editor.setSelectAllWhenFocused (true);
        // Escape must reach the window, which closes on it.
        editor.setEscapeAndReturnKeysConsumed (false);
    }
}

ConnectPage::ConnectPage (ConnectionManager& c, const Parameter* v, Parameter* name)
    : connection (c), version (v), mixerName (name)
{
    setSize (Layout::width, Layout::height);
    setUpTable();
    setUpButtons();
    setUpLabels();

    // Set only after the widgets are ready, because refreshAll touches nearly all of them. The
    // manager has a single callback, so a second page on the same manager would take it over.
    connection.onChanged = [this] { refreshAll(); };
    refreshAll();
}

ConnectPage::~ConnectPage()
{
    // The callback captured this page and would otherwise be called on a deleted object.
    connection.onChanged = nullptr;
}

void ConnectPage::setUpTable()
{
    auto& header = table.getHeader();
    // Naming the flags replaces JUCE's default set. Sorting is left out, so a click on a header
    // does not reorder the rows, and row numbers keep matching those of the manager's device list.
    const int flags = juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable
                    | juce::TableHeaderComponent::draggable;
    // The three numbers are the starting, smallest and largest width: this column starts at 25 and
    // can be dragged between 15 and 30.
    header.addColumn ("No", colNo, 25, 15, 30, flags);
    header.addColumn ("Model", colModel, 50, 30, 70, flags);
    header.addColumn ("IP", colIp, 100, 50, 120, flags);
    header.addColumn ("Name", colName, 110, 70, 160, flags);
    header.addColumn ("FW", colFw, 50, 30, 180, flags);
    header.setStretchToFitActive (false);

    table.setHeaderHeight (Layout::headerHeight);
    table.setRowHeight (Layout::rowHeight);
    table.setColour (juce::ListBox::backgroundColourId, juce::Colour (Palette::panelDarkest));
    table.setColour (juce::ListBox::outlineColourId, juce::Colour (Palette::outline));
    table.setOutlineThickness (1);
    addAndMakeVisible (table);
}

void ConnectPage::setUpButtons()
{
    // All buttons report to buttonClicked, which tells them apart by address, so a new button
    // needs an entry here and a branch there.
    for (auto* b : { &connectButton, &rescanButton, &manualIpButton, &mixerToPcButton, &pcToMixerButton,
                     &synchronizeButton, &renameButton, &initializeButton, &updateButton })
    {
        addAndMakeVisible (b);
        b->addListener (this);
    }

    // The toggles show state that the manager owns: a click asks, the change
    // record answers.
    for (auto* b : { &connectButton, &mixerToPcButton, &pcToMixerButton, &synchronizeButton })
        b->setClickingTogglesState (false);

    // Fifteen characters hold the longest dotted address, 255.255.255.255. The filter limits only
    // the characters, so an incomplete entry such as 10.0 can still reach the manager.
    styleEditor (addressEditor, 15, addressCharacters);
    addressEditor.setTooltip ("\"xxx.xxx.xxx.xxx\"");
    addressEditor.addListener (this);
    addAndMakeVisible (addressEditor);

    styleEditor (nameEditor, 24, nameCharacters);
    nameEditor.addListener (this);
    addAndMakeVisible (nameEditor);

    modelList.addItem ("Heron", heronItem);
    modelList.addItem ("Kestrel", kestrelItem);
    modelList.setColour (juce::ComboBox::backgroundColourId, juce::Colour (Palette::black));
    modelList.setColour (juce::ComboBox::textColourId, juce::Colour (Palette::text));
    modelList.setColour (juce::ComboBox::outlineColourId, juce::Colour (Palette::outline));
    modelList.setColour (juce::ComboBox::arrowColourId, juce::Colour (Palette::accent));
    modelList.addListener (this);
    addAndMakeVisible (modelList);
}

void ConnectPage::setUpLabels()
{
    styleLabel (selectLabel, "Select Mixer from list");
    styleLabel (statusLabel, "Status:");
    styleLabel (statusText, {}, juce::Colour (Palette::accent));
    styleLabel (syncLabel, "Sync Direction");
    styleLabel (offlineLabel, "Offline Mixer Model:");
    styleLabel (initLabel, "Init Mixer Settings:");
    styleLabel (firmwareLabel, "Current FW Version: ");
    styleLabel (versionLabel, juce::String ("Version ") + EditorApplication::versionText,
                juce::Colour (Palette::inactiveLight));
    styleLabel (computerLabel, "This Computer");
    styleLabel (addressesLabel, "IP Address(es)");

    for (auto* l : { &selectLabel, &statusLabel, &statusText, &syncLabel, &offlineLabel, &initLabel,
                     &firmwareLabel, &versionLabel, &computerLabel, &addressesLabel })
        addAndMakeVisible (l);

    // A fixed number of labels is made once; showOwnAddresses then fills or hides them, so the
    // number of addresses found does not matter here.
    for (int i = 0; i < ownAddressCount; ++i)
    {
        auto* l = ownAddresses.add (new juce::Label());
        styleLabel (*l, "0.0.0.0", juce::Colour (Palette::accent));
        addAndMakeVisible (l);
    }
    showOwnAddresses();
}

void ConnectPage::showOwnAddresses()
{
    const auto addresses = DiscoveryScan::ownAddresses (ownAddressCount);
    for (int i = 0; i < ownAddresses.size(); ++i)
    {
        // Labels without an address are emptied and hidden, except the first: with two addresses,
        // labels 0 and 1 show and the rest disappear. With none, the first stays visible and shows
        // 0.0.0.0.
        ownAddresses[i]->setText (i < addresses.size() ? addresses[i] : juce::String(), juce::dontSendNotification);
        ownAddresses[i]->setVisible (i == 0 || i < addresses.size());
    }
    if (addresses.isEmpty())
        ownAddresses[0]->setText ("0.0.0.0", juce::dontSendNotification);
}

//==============================================================================
void ConnectPage::resized()
{
    // The positions are fixed and do not follow the size of the page. The numbers written out here
    // have to be kept in step with the rectangles from Layout.
    selectLabel.setBounds (8, 2, 250, 20);
    table.setBounds (Layout::table());

    statusLabel.setBounds (8, 220, 50, 22);
    statusText.setBounds (58, 220, 312, 22);
    offlineLabel.setBounds (8, 248, 130, 22);
    modelList.setBounds (Layout::modelList());
    firmwareLabel.setBounds (8, 274, 260, 22);
    versionLabel.setBounds (270, 274, 100, 22);
    computerLabel.setBounds (8, 298, 100, 16);
    addressesLabel.setBounds (8, 314, 100, 16);
    for (int i = 0; i < ownAddresses.size(); ++i)
        ownAddresses[i]->setBounds (110 + 96 * i, 306, 96, 18);

    connectButton.setBounds (Layout::connect());
    rescanButton.setBounds (Layout::rescan());
    manualIpButton.setBounds (Layout::manualIp());
    addressEditor.setBounds (Layout::address());
    syncLabel.setBounds (380, 90, 204, 18);
    mixerToPcButton.setBounds (Layout::mixerToPc());
    pcToMixerButton.setBounds (Layout::pcToMixer());
    synchronizeButton.setBounds (Layout::synchronize());
    nameEditor.setBounds (Layout::nameBox());
    renameButton.setBounds (Layout::rename());
    initLabel.setBounds (380, 208, 106, 24);
    initializeButton.setBounds (Layout::initialize());
    updateButton.setBounds (Layout::updateFw());
}

void ConnectPage::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panel));
    g.setColour (juce::Colour (Palette::outline));
    g.drawVerticalLine (375, 24.0f, 270.0f);
}

//==============================================================================
void ConnectPage::refreshAll()
{
    // The widgets below are set with dontSendNotification. Otherwise showing the manager's state
    // would look like user input: selecting the offline model, for example, would run
    // comboBoxChanged and report a choice nobody made.
    const auto c = connection.controls();

    connectButton.setEnabled (c.connectEnabled);
    connectButton.setToggleState (c.connectOn, juce::dontSendNotification);
    updateButton.setEnabled (c.updateEnabled);
    synchronizeButton.setEnabled (c.synchronizeEnabled);
    synchronizeButton.setToggleState (c.synchronizeOn, juce::dontSendNotification);
    renameButton.setEnabled (c.renameEnabled);
    nameEditor.setEnabled (c.renameEnabled);
    rescanButton.setEnabled (c.rescanEnabled);
    modelList.setEnabled (c.modelListEnabled);
    mixerToPcButton.setToggleState (c.mixerToPcOn, juce::dontSendNotification);
    pcToMixerButton.setToggleState (c.pcToMixerOn, juce::dontSendNotification);
    modelList.setSelectedId (c.modelListEntry == 1 ? kestrelItem : heronItem, juce::dontSendNotification);

    statusText.setText (connection.statusText(), juce::dontSendNotification);
    // The version parameter may be null, which leaves the text after the colon empty. Parameter
    // texts are UTF-8 and must be converted as such.
    const auto firmware = version != nullptr ? juce::String::fromUTF8 (version->textValue()) : juce::String();
    firmwareLabel.setText ("Current FW Version: " + firmware, juce::dontSendNotification);

    // The table has to learn the new number of rows first, since it ignores the selection of a row
    // it does not know yet.
    table.updateContent();
    const int row = connection.selectedRow();
    if (row >= 0)
        table.selectRow (row, true, true);
    else
        table.deselectAllRows();

    repaint();
}

void ConnectPage::recordArrived (const ChangeMessage& message)
{
    // The manager goes first, so that a refresh further down shows its state after this change.
    connection.handleChange (message);

    // A name arriving from elsewhere must not replace what the user is typing, so a focused box is
    // left alone. The false keeps the new text from being reported as an edit.
    if (mixerName != nullptr && message.parameter() == mixerName && ! nameEditor.hasKeyboardFocus (true))
        nameEditor.setText (juce::String::fromUTF8 (mixerName->textValue()), false);

    // The connection's state lives in the local tree and the editor's
    // preferences.
    if (message.nodeKind() == NodeKind::localGroup || message.nodeKind() == NodeKind::localPrefs)
        refreshAll();
}

//==============================================================================
int ConnectPage::getNumRows()
{
    return connection.devices().size();
}

void ConnectPage::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool)
{
    // The table passes its own selection as the last argument, which is ignored: the highlight
    // follows the manager's row, as does the text colour in paintCell.
    const bool selected = row == connection.selectedRow();
    if (selected)
    {
        g.fillAll (juce::Colour (Palette::panelLight));
        g.setColour (juce::Colour (Palette::accent));
        g.drawHorizontalLine (0, 0.0f, (float) width);
        g.drawHorizontalLine (height - 1, 0.0f, (float) width);
    }
    else
    {
        g.setColour (juce::Colour (Palette::inactiveLight));
        g.drawHorizontalLine (height - 1, 0.0f, (float) width);
    }
}

void ConnectPage::paintCell (juce::Graphics& g, int row, int column, int width, int height, bool)
{
    const bool selected = row == connection.selectedRow();
    g.setColour (juce::Colour (selected ? Palette::accent : Palette::text));
    g.setFont (LF::arial (13.0f));
    // The text ends short of the separator: in a cell 50 wide it covers x 3 to 47 and the line is
    // drawn at 49. Text that does not fit ends in an ellipsis.
    g.drawText (cellText (row, column), 3, 0, width - 5, height, juce::Justification::centredLeft, true);

    g.setColour (juce::Colour (Palette::inactiveLight));
    g.fillRect (width - 1, 0, 1, height);
}

juce::String ConnectPage::cellText (int row, int column) const
{
    // Fetched anew for each cell painted, so the page keeps no copy of the device list that could
    // go stale.
    const auto r = connection.devices().row (row);
    switch (column)
    {
        case colNo:    return juce::String (r.number);
        case colModel: return r.model;
        case colIp:    return r.ip;
        case colName:  return r.name;
        case colFw:    return r.firmware;
        default:       return {};
    }
}

void ConnectPage::cellClicked (int row, int, const juce::MouseEvent&)
{
    // The table has already selected the clicked row by itself; the refresh then sets the
    // selection to the row the manager settled on.
    connection.rowClicked (row);
    refreshAll();
}

void ConnectPage::cellDoubleClicked (int row, int, const juce::MouseEvent&)
{
    // JUCE reports a double click after cellClicked, so the manager has seen rowClicked for this
    // row before.
    connection.rowDoubleClicked (row);
    refreshAll();
}

//==============================================================================
void ConnectPage::buttonClicked (juce::Button* b)
{
    // The sync direction is 0 for mixer to PC and 1 for PC to mixer. Rename and the manual address
    // take the text of their boxes, just as Return in those boxes does.
    if (b == &connectButton)
        connection.connectPressed();
    else if (b == &rescanButton)
        connection.rescan();
    else if (b == &manualIpButton)
        connection.manualAddress (addressEditor.getText());
    else if (b == &mixerToPcButton)
        connection.setSyncDirection (0);
    else if (b == &pcToMixerButton)
        connection.setSyncDirection (1);
    else if (b == &synchronizeButton)
        connection.synchronizePressed();
    else if (b == &renameButton)
        connection.renameMixer (nameEditor.getText());
    else if (b == &initializeButton)
        connection.initializePressed();
    else if (b == &updateButton)
        chooseFirmwareFile();

    // Runs for every button, also when the manager turned the request down, so the toggles show
    // its state and not the click. After the update button it runs while the file dialog is still
    // open.
    refreshAll();
}

void ConnectPage::textEditorReturnKeyPressed (juce::TextEditor& editor)
{
    if (&editor == &addressEditor)
        connection.manualAddress (addressEditor.getText());
    else if (&editor == &nameEditor)
        connection.renameMixer (nameEditor.getText());
    refreshAll();
}

void ConnectPage::textEditorFocusLost (juce::TextEditor& editor)
{
    // Leaving the box commits nothing; the caret only goes back to the start.
    editor.setCaretPosition (0);
}

void ConnectPage::comboBoxChanged (juce::ComboBox* box)
{
    if (box == &modelList)
        connection.offlineModelChosen (modelList.getSelectedId() == kestrelItem ? 1 : 0);
}

void ConnectPage::chooseFirmwareFile()
{
    // Without a selected device there is nothing to update, so no dialog opens.
    if (connection.selectedRow() < 0)
        return;

    // launchAsync returns at once, so the chooser is kept in a member to live until the dialog
    // closes. Opening another one replaces it.
    chooser = std::make_unique<juce::FileChooser> ("Please select update file...",
                                                   juce::File::getSpecialLocation (juce::File::userHomeDirectory),
                                                   "*.update");
    // Becomes null when the page is deleted, which can happen while the dialog is open.
    juce::Component::SafePointer<ConnectPage> self (this);
    chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                          [self] (const juce::FileChooser& fc) {
                              if (self == nullptr)
                                  return;
                              // A cancelled dialog yields an empty File, which is passed on as an
                              // empty path, so the manager is called in either case.
                              const auto result = fc.getResult();
                              self->connection.updateFirmware (result == juce::File() ? juce::String()
                                                                                       : result.getFullPathName());
                          });
}

} // namespace orva
