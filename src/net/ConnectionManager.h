#pragma once

#include "DeviceList.h"
#include "NetworkState.h"
#include "MixerConnectionListener.h"

#include <functional>

namespace orva
{

class FirmwareUpdater;
class MeterFeed;
class MixerConnection;
class SubscriptionKeeper;
class QuestionBox;
class TransferThread;
struct ChangeMessage;
class Parameter;

/** The logic of the connection page: the list of mixers that answered
    discovery, the scan, selecting and connecting, the firmware check, the
    reconnect offer, the transfer direction question, disconnecting, and the
    reactions of every other control on the page.

    It is the OSC dispatcher's listener for discovery, status and meter
    traffic. Everything here runs on the message thread (in the application)
    or on a HeadlessMessageLoop (tools and tests); the page component only
    draws what controls() and devices() say and forwards clicks.
*/
class ConnectionManager : public MixerConnectionListener
{
public:
    /** What the page's buttons show. */
    struct Controls
    {
        bool connectEnabled = false, connectOn = false, updateEnabled = false;
        bool synchronizeEnabled = false, synchronizeOn = false, renameEnabled = false;
        bool rescanEnabled = true, modelListEnabled = true;
        bool mixerToPcOn = false, pcToMixerOn = false;
        int modelListEntry = 0;
    };

    ConnectionManager (MixerConnection& com, SubscriptionKeeper& sub, TransferThread& transfer, MeterFeed& meters,
                       FirmwareUpdater& firmware, const NetworkState& state, QuestionBox& questions);
    ~ConnectionManager() override;

    //==============================================================================
    void scan();
    void rescan();
    void addDevice (const juce::String& ip, const juce::String& name, const juce::String& model,
                    const juce::String& firmware);
    void selectRow (int row);
    /** A click on a row of the table. */
    void rowClicked (int row);
    void rowDoubleClicked (int row);
    void connectPressed();
    void checkFirmware (const juce::String& ip, const juce::String& name);
    void acceptConnection();
    void askDirection();
    void disconnect();

    /** "Manual IP" or Return in the address editor: text that is no IPv4
        address is refused with a warning and the address stays. */
    void manualAddress (const juce::String& text);
    void synchronizePressed();
    void setSyncDirection (int direction);
    void initializePressed();
    void renameMixer (const juce::String& newName);
    /** Entry 0 ("Heron") or 1 ("Kestrel") of the offline model list. */
    void offlineModelChosen (int entry);
    /** The file the chooser returned; its extension becomes ".update". */
    void updateFirmware (const juce::String& chosenPath, int port = 10018);

    /** The page's reaction to a forwarded change record. */
    void handleChange (const ChangeMessage& message);

    //==============================================================================
    static bool isCompatibleFirmware (const juce::String& version);
    static juce::String statusText (int status, const juce::String& ip);
    juce::String statusText() const;
    Controls controls() const;

    DeviceList& devices() noexcept { return deviceList; }
    int selectedRow() const noexcept { return selected; }
    DeviceList::Row selectedDevice() const { return selectedCopy; }

    /** What "Initialize" does offline: reset to defaults and rewrite the init file. */
    void setOfflineReset (std::function<void()> reset) { offlineReset = std::move (reset); }
    /** Called after anything the page shows has changed (the component repaints). */
    std::function<void()> onChanged;

    //==============================================================================
    void deviceAnswered (const juce::String& ip, const juce::String& name, const juce::String& model,
                         const juce::String& firmware) override;
    void statusAnswered (const juce::String& ip, const juce::String& name) override;
    void meterUpdated (int slot) override;
    void meterAlive() override;
    /** What the recalled snapshot's scope may have changed is read again. */
    void recallSent (int slot) override;

private:
    void changed();
    void offerReconnect (const juce::String& ip, const juce::String& name, const juce::String& model);
    void answerDirection (int choice);
    void launchTransfer();
    /** Tells the user what a "PC -> Mixer" transfer left unwritten. */
    void transferFinished();

    MixerConnection& com;
    SubscriptionKeeper& sub;
    TransferThread& transfer;
    MeterFeed& meters;
    FirmwareUpdater& firmware;
    NetworkState state;
    QuestionBox& questions;

    DeviceList deviceList;
    int selected = -1;
    DeviceList::Row selectedCopy;
    std::function<void()> offlineReset;
};

} // namespace orva
