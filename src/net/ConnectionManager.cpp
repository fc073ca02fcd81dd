/*
 * Takes a mixer from its discovery answer to a running transfer. A discovery answer adds a row and
 * sets status to disconnected; connecting raises the connect flag and sends "/status", and the
 * matching answer leads through the firmware check to the accepted connection and the question of
 * direction. That progress is kept in the shared NetworkState parameters, from which the page's
 * buttons are derived, and the chosen mixer is held as a row number plus a copy of its row. What
 * follows a question runs in its callback, so connection and list may have changed by then.
 * Disconnecting brings status, connect and sync back to their resting values.
 */
#include "ConnectionManager.h"

#include "DiscoveryScan.h"
#include "FirmwareUpdater.h"
#include "Ipv4Address.h"
#include "MeterFeed.h"
#include "MixerConnection.h"
#include "SubscriptionKeeper.h"
#include "SyncLists.h"
#include "TransferThread.h"
#include "model/MixerActions.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerPreferences.h"
#include "model/MixerRoot.h"
#include "model/QuestionBox.h"
#include "model/SnapshotStore.h"

namespace orva
{

using Icon = QuestionBox::Icon;

ConnectionManager::ConnectionManager (MixerConnection& c, SubscriptionKeeper& s, TransferThread& t, MeterFeed& m, FirmwareUpdater& f,
                                      const NetworkState& st, QuestionBox& q)
    : com (c), sub (s), transfer (t), meters (m), firmware (f), state (st), questions (q)
{
    // The callback holds a bare this, so the destructor has to take it out again; the transfer
    // thread object must outlive this one for that.
    transfer.onFinished = [this] { transferFinished(); };
}

ConnectionManager::~ConnectionManager()
{
    transfer.onFinished = nullptr;
}

void ConnectionManager::changed()
{
    if (onChanged)
        onChanged();
}

//==============================================================================
void ConnectionManager::scan()
{
    DiscoveryScan::scan (com);
}

void ConnectionManager::rescan()
{
    if (com.isConnected())
        disconnect();

    deviceList.clear();
    // The row number points into the list just cleared, and the copy would still let checkFirmware
    // match the old mixer, so both go with it. The page is told before the scan, whose probes are
    // spaced out in time.
    selected = -1;
    selectedCopy = {};
    changed();
    scan();
}

void ConnectionManager::addDevice (const juce::String& ip, const juce::String& name, const juce::String& model,
                                   const juce::String& fw)
{
    // A mixer that answers again replaces its entry and counts as not new, so the reconnect offer
    // comes once per filling of the list; rescan() empties the list and makes it possible again.
    const bool isNew = deviceList.add (ip, name, model, fw);

    // Compared exactly, unlike the tags: the stored address is what the user
    // connected to last time.
    if (! com.isConnected() && isNew && state.statusValue() < NetworkState::connected
        && ip == juce::String (state.lastMixerAddress()))
        offerReconnect (ip, name, model);

    changed();
}

void ConnectionManager::offerReconnect (const juce::String& ip, const juce::String& name, const juce::String& model)
{
    // Answers are the index of the button in the list: 0 is "Connect", 1 is "Cancel".
    questions.ask (Icon::question, ("Connect to " + model).toStdString(),
                   ("NAME: " + name + ", IP: " + ip).toStdString(), { "Connect", "Cancel" },
                   [this, ip] (int choice)
                   {
                       if (choice == 0)
                       {
                           if (com.isConnected())
                               disconnect();
                           // Other mixers may have answered while the offer was read.
                           selectRow (deviceList.find (ip));
                           // connectPressed() starts a connection only from disconnected; in any
                           // other status it would call disconnect() instead.
                           NetworkState::set (state.status, NetworkState::disconnected);
                           connectPressed();
                       }
                       else
                       {
                           state.setLastMixerAddress ("");
                       }
                   });
}

// A row out of range leaves the earlier selection and address untouched. Otherwise the row is
// copied, so later steps read the copy rather than the list, and the send address moves at once,
// before any connection exists.
void ConnectionManager::selectRow (int row)
{
    if (row < 0 || row >= deviceList.size())
        return;

    selected = row;
    selectedCopy = deviceList.row (row);
    com.setRemoteAddress (selectedCopy.ip);
    changed();
}

// While connected, a click on another row changes nothing until the question is answered.
// Connected on row 0 with a click on row 2, "Disconnect" ends the connection and then selects 2,
// while "Cancel" selects 0 again. Disconnecting comes first so that it runs with the old mixer's
// address still set.
void ConnectionManager::rowClicked (int row)
{
    if (com.isConnected() && row != selected)
    {
        questions.ask (Icon::question, "Select new device", "Disconnect active device?", { "Disconnect", "Cancel" },
                       [this, row, previous = selected] (int choice)
                       {
                           if (choice == 0)
                           {
                               disconnect();
                               selectRow (row);
                           }
                           else
                           {
                               selectRow (previous);
                           }
                           if (state.status != nullptr)
                               state.status->announce();
                       });
        return;
    }

    if (! com.isConnected() && row != selected)
        selectRow (row);

    if (state.status != nullptr)
        state.status->announce();
}

void ConnectionManager::rowDoubleClicked (int row)
{
    // Without this, connectPressed() would find a live connection and merely end it. Afterwards
    // status is disconnected, which is what it needs to start a new one.
    if (com.isConnected())
        disconnect();

    selectRow (row);
    connectPressed();

    if (state.status != nullptr)
        state.status->announce();
}

void ConnectionManager::connectPressed()
{
    if (com.isConnected())
    {
        disconnect();
        return;
    }

    if (state.statusValue() == NetworkState::disconnected)
    {
        // Name, firmware and model come from the discovery row, before the mixer has answered;
        // acceptConnection() later takes the model from xmodel. Setting connect to 1 is what lets
        // statusAnswered() act on the reply to "/status".
        NetworkState::setText (state.xname, selectedCopy.name.toRawUTF8());
        NetworkState::setText (state.version, selectedCopy.firmware.toRawUTF8());
        NetworkState::setText (state.xmodel, selectedCopy.model.toRawUTF8());
        NetworkState::set (state.connect, 1);
    }
    else
    {
        // From searching, this press only moves status to disconnected and leaves connect at 0, so
        // the reply to the "/status" below is not acted on; the next press connects.
        disconnect();
    }

    com.sendCommand ("/status");
    changed();
}

bool ConnectionManager::isCompatibleFirmware (const juce::String& v)
{
    // Positions past the end read as 0, which is below every digit, so a text that is too short
    // fails the test instead of being read out of bounds. "1.09" passes on its fourth character,
    // "1.08" fails there, and "1.10" passes on the third alone.
    auto at = [&v] (int i) { return i < v.length() ? v[i] : (juce::juce_wchar) 0; };
    return at (0) >= '1' && at (2) >= '0' && (at (2) > '0' || at (3) >= '9');
}

void ConnectionManager::checkFirmware (const juce::String& reportedIp, const juce::String& name)
{
    // Rows hold the plain form of the address a mixer reports; the same
    // mixer may write it with zero-padded parts here too.
    const auto ip = Ipv4Address::canonical (reportedIp);
    // Both address and name must match the selected row, so a status answer from another mixer
    // cannot complete the connection. Text that is no address becomes empty and is dropped too.
    if (ip.isEmpty() || ip != selectedCopy.ip || name != selectedCopy.name)
        return;

    // The status answer carries no firmware here, so the version judged is the one from discovery.
    if (! isCompatibleFirmware (selectedCopy.firmware))
    {
        questions.warn (Icon::warning, "Incompatible Mixer Firmware!", "Please update to latest version");
        return;
    }

    NetworkState::setText (state.xname, name.toRawUTF8());
    // acceptConnection() takes its address from this parameter, so it must be set before the call.
    NetworkState::setText (state.ipaddr, ip.toRawUTF8());
    acceptConnection();
}

void ConnectionManager::acceptConnection()
{
    const juce::String ip (NetworkState::text (state.ipaddr));
    com.setRemoteAddress (ip);
    state.setLastMixerAddress (ip.toRawUTF8());

    if (state.mixer != nullptr)
        state.mixer->setModelFromName (NetworkState::text (state.xmodel));

    com.setConnected (true);
    com.setRetryCounter (0);
    // The snapshot list and the preferences are read once, at the start of
    // the transfer; a change made after that is heard only as a report.
    sub.startChangeReports();
    NetworkState::set (state.status, NetworkState::connected);
    changed();
    // No transfer is running yet: it starts from the answer to this question, while change reports
    // are already on.
    askDirection();
}

void ConnectionManager::askDirection()
{
    std::string message = "Do you want to transfer current settings?";

    // Whichever way the user chooses, the edits are checked with the mixer:
    // one it lost is sent again, one it changed too is put to the user.
    if (const auto kept = com.getUnconfirmedEdits().unconfirmedPaths(); ! kept.empty())
        message += "\n\n" + std::to_string (kept.size()) + " edit(s) made here did not reach the mixer before the "
                   "connection was lost, the first " + kept.front()
                   + ". They are kept and sent again; where the mixer changed as well, you are asked.";

    questions.ask (Icon::question, "Synchronize (recommended)", message,
                   { "Mixer -> PC", "PC -> Mixer", "Cancel" }, [this] (int choice) { answerDirection (choice); });
}

// Every final answer launches the transfer thread; a cancel launches it too, with syncDir set to
// noTransfer. "PC -> Mixer" overwrites the mixer's values, so it is confirmed by a second
// question, and cancelling that one also ends in noTransfer.
void ConnectionManager::answerDirection (int choice)
{
    if (choice == 0)
    {
        NetworkState::set (state.syncDir, NetworkState::mixerToEditor);
        NetworkState::set (state.sync, 0);
        launchTransfer();
        return;
    }

    if (choice != 1)
    {
        NetworkState::set (state.syncDir, NetworkState::noTransfer);
        launchTransfer();
        return;
    }

    questions.ask (Icon::warning, "Synchronize from PC", "Mixer parameters will be set to current Edit settings!",
                   { "Continue", "Cancel" },
                   [this] (int second)
                   {
                       if (second == 0)
                       {
                           NetworkState::set (state.syncDir, NetworkState::editorToMixer);
                           NetworkState::set (state.sync, 0);
                       }
                       else
                       {
                           NetworkState::set (state.syncDir, NetworkState::noTransfer);
                       }
                       launchTransfer();
                   });
}

void ConnectionManager::launchTransfer()
{
    transfer.launch();
}

void ConnectionManager::transferFinished()
{
    // On the transfer thread; the question box shows it on the message
    // thread. A mixer half written must not pass for one in step, whether a
    // lossy link, a lost connection or "Cancel" ended the writes.
    if (state.get (state.syncDir) != NetworkState::editorToMixer)
        return;

    const auto tally = transfer.getTally();
    if (! tally.complete())
        questions.warn (Icon::warning, "PC -> Mixer incomplete",
                        tally.describe() + ". \"Synchronize\" writes them all again.");
}

void ConnectionManager::disconnect()
{
    // Unsubscribing comes while the connection still counts as connected.
    sub.unsubscribeAll();
    com.setConnected (false);
    sub.clearLostReference();
    meters.clearMeters();
    NetworkState::set (state.status, NetworkState::disconnected);
    // With connect back at 0, a status answer that arrives late does not reconnect. The list, the
    // selection and syncDir stay as they are, so the same row can be connected again.
    NetworkState::set (state.connect, 0);
    NetworkState::set (state.sync, 0);
    changed();
}

//==============================================================================
void ConnectionManager::manualAddress (const juce::String& text)
{
    const auto ip = Ipv4Address::canonical (text);
    if (ip.isEmpty())
    {
        questions.warn (Icon::warning, "Invalid IP address",
                        ("\"" + text + "\" is no address such as 192.168.1.20").toStdString());
        return;
    }

    com.setRemoteAddress (ip);
}

void ConnectionManager::synchronizePressed()
{
    if (state.statusValue() != NetworkState::connected)
        return;

    // No question is asked here: the transfer goes in whatever direction syncDir already holds,
    // from the last answer or from setSyncDirection().
    NetworkState::set (state.sync, 0);
    launchTransfer();
}

void ConnectionManager::setSyncDirection (int direction)
{
    // Only stores the choice; nothing is transferred until a launch. 0 means mixer to editor,
    // every other value the reverse.
    NetworkState::set (state.syncDir, direction == 0 ? NetworkState::mixerToEditor : NetworkState::editorToMixer);
}

void ConnectionManager::initializePressed()
{
    questions.ask (Icon::question, "Initialize ALL settings? ", "", { "Ok", "Cancel" },
                   [this] (int choice)
                   {
                       if (choice != 0)
                           return;

                       // The connection is tested when the answer comes, not when the question is
                       // put, since it may have ended in between.
                       if (! com.isConnected())
                       {
                           if (offlineReset)
                               offlineReset();
                           return;
                       }

                       if (state.mixer != nullptr && state.mixer->action != nullptr)
                       {
                           state.mixer->action->initall->setIndex (1);
                           com.sendParameterNow (*state.mixer->action->initall);
                       }

                       // Blocks the thread that delivers the answer for half a second, so the
                       // transfer starts no sooner than that after the command. Status is read
                       // after the pause, so a connection found lost by then starts none.
                       juce::Thread::sleep (500);

                       if (state.statusValue() == NetworkState::connected)
                       {
                           NetworkState::set (state.sync, 0);
                           launchTransfer();
                       }
                   });
}

void ConnectionManager::renameMixer (const juce::String& newName)
{
    // The length passed is in bytes, not characters: "Küche" has 5 characters but 6 bytes in
    // UTF-8.
    if (state.mixer != nullptr && state.mixer->prefs != nullptr)
        state.mixer->prefs->name->setText (newName.toRawUTF8(), (int) newName.getNumBytesAsUTF8());

    // The entry is found by the address last connected to, not by the selected row.
    deviceList.rename (state.lastMixerAddress(), newName);
    changed();
}

void ConnectionManager::offlineModelChosen (int entry)
{
    if (com.isConnected() || state.mixer == nullptr || state.mixer->localPrefs == nullptr)
        return;

    // Entry 0 is stored as index 1 and any other entry as 3. controls() turns 3 back into entry 1,
    // so the two places must change together.
    state.mixer->localPrefs->xmodel->setIndex (entry == 0 ? 1 : 3);
}

void ConnectionManager::updateFirmware (const juce::String& chosenPath, int port)
{
    if (selected < 0)
        return;

    if (chosenPath.isEmpty())
    {
        questions.warn (Icon::warning, "Failed to open update file...", "This wasn't a valid file...");
        return;
    }

    // The chosen extension is replaced, so picking "fw.bin" launches "fw.update" from the same
    // folder, and only if that file exists. The target is the selected row's address; no
    // connection is required.
    const auto file = juce::File (chosenPath).withFileExtension (".update");
    if (file.existsAsFile())
        firmware.launch (selectedCopy.ip, file, port);
}

//==============================================================================
void ConnectionManager::handleChange (const ChangeMessage& message)
{
    auto* p = message.parameter();
    if (p == nullptr)
        return;

    // p is not null from here on, so a state parameter that is null cannot match. The value tested
    // is the current one, not one carried by the message.
    if (p == state.status && state.statusValue() == NetworkState::searching)
    {
        NetworkState::setText (state.xname, "-");
        NetworkState::setText (state.xmodel, "-");
        NetworkState::setText (state.version, "-");
        rescan();
    }

    // controls() reads these three, so a change to one of them has to reach the page.
    if (p == state.status || p == state.sync || p == state.syncDir)
        changed();
}

void ConnectionManager::recallSent (int slot)
{
    // The mixer reports only some of what a recall changed, and over a
    // lossy link not even that: the editor would show the old values until
    // the walk came by again, half a minute or more later.
    auto* snap = state.mixer != nullptr ? state.mixer->snap : nullptr;
    // Slots count from 1 and the items from 0: slot 1 reads items[0], and slot
    // SnapshotEntry::count the last one. The range test keeps the index inside the array.
    if (snap != nullptr && slot >= 1 && slot <= SnapshotEntry::count)
        sub.readBack (SyncLists::recalledBy (snap->items[slot - 1]->scope->textValue()));
}

juce::String ConnectionManager::statusText (int status, const juce::String& ip)
{
    switch (status)
    {
        case NetworkState::searching:    return "searching devices";
        case NetworkState::disconnected: return "disconnected";
        case NetworkState::connected:    return "connected [" + ip + "]";
        default:                         return "connection error";
    }
}

juce::String ConnectionManager::statusText() const
{
    return statusText (state.statusValue(), NetworkState::text (state.ipaddr));
}

ConnectionManager::Controls ConnectionManager::controls() const
{
    const int s = state.statusValue();
    const bool row = selected >= 0;

    Controls c;
    // Connecting and updating both act on the selected row, so they need one. connectOn follows
    // status rather than the connect flag, so the button does not show as on between the press and
    // the mixer's answer.
    c.connectEnabled = s > 0 && row;
    c.connectOn = s == NetworkState::connected;
    c.updateEnabled = s > 0 && row;
    c.synchronizeEnabled = c.renameEnabled = s == NetworkState::connected;
    c.rescanEnabled = c.modelListEnabled = s < NetworkState::connected;
    c.synchronizeOn = state.get (state.sync) > 0;
    c.mixerToPcOn = state.get (state.syncDir) == NetworkState::mixerToEditor;
    c.pcToMixerOn = state.get (state.syncDir) == NetworkState::editorToMixer;
    // && binds tighter than ?:, so the whole chain is the condition: entry 1 needs both pointers
    // and index 3, and everything else shows entry 0.
    c.modelListEntry = state.mixer != nullptr && state.mixer->localPrefs != nullptr
                               && state.mixer->localPrefs->xmodel->getIndex() == 3 ? 1 : 0;
    return c;
}

//==============================================================================
void ConnectionManager::deviceAnswered (const juce::String& ip, const juce::String& name, const juce::String& model,
                                        const juce::String& fw)
{
    // The editor sends to the address a mixer reports for itself; anything
    // but a plain address would go to the resolver on every send, which can
    // stall for seconds.
    const auto address = Ipv4Address::canonical (ip);
    if (address.isEmpty())
        return;

    // The plain form goes into the list because checkFirmware() compares it with the plain form of
    // the status answer, and addDevice() compares it exactly with the remembered address, which
    // acceptConnection() stores.
    addDevice (address, name, model, fw);
    NetworkState::set (state.status, NetworkState::disconnected);
    sub.stopSearching();
}

void ConnectionManager::statusAnswered (const juce::String& ip, const juce::String& name)
{
    if (state.get (state.connect) > 0)
        checkFirmware (ip, name);
}

void ConnectionManager::meterUpdated (int slot)
{
    meters.meterReceived (slot);
}

void ConnectionManager::meterAlive()
{
    sub.meterArrived();
}

} // namespace orva
