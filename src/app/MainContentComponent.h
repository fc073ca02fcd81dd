#pragma once

#include "MainContentViewport.h"
#include "model/ChangeMessage.h"
#include "model/MessageForwarder.h"
#include "net/MeterStore.h"
#include "net/NetworkState.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orva
{

class AnsweringQuestions;
class Clocal;
class CmessageQueue;
class ConnectionManager;
class ConnectPage;
class Croot;
class DatagramHandOver;
class DefaultLookAndFeel;
class DemoMixer;
class EditorCommands;
class FaderSection;
class FirmwareUpdater;
class GuiQuestionBox;
class InitFile;
class MainWindow;
class MeterFeed;
class OfflineEmulation;
class OscCom;
class OscSub;
class ProgressWindow;
class SetupModule;
class TransferThread;
class WindowSet;

/** Owns every long-lived object of the program, routes every change record
    to the pages in a fixed order, and is the first target of the keyboard
    commands. It keeps no logic of its own beyond that routing. */
class MainContentComponent : public juce::Component,
                             public juce::ChangeListener,
                             public juce::MessageListener,
                             public juce::ApplicationCommandTarget
{
public:
    static constexpr int designWidth = 1154, designHeight = 712;

    explicit MainContentComponent (MainWindow& owner);
    ~MainContentComponent() override;

    //==============================================================================
    /** The deferred part of start-up: windows open at the last exit, the
        command-line's mixer address or demo, and the search for mixers. */
    void startUp();
    /** The close button's part of shut-down: closes the utility windows
        without forgetting that they were open. */
    void closeWindowsKeepingState();
    /** Writes the init file (the main window's state is already in it). */
    void writeInitFile();

    Croot& getMixer() noexcept { return *mixer; }
    Clocal& getLocal() noexcept { return *local; }
    WindowSet& getWindows() noexcept { return *windows; }

    /** "ORVA Edit [...]" for the current connection. */
    juce::String windowTitle() const;

    //==============================================================================
    void handleMessage (const juce::Message&) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands (juce::Array<juce::CommandID>&) override;
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo&) override;
    bool perform (const InvocationInfo&) override;

private:
    void buildTrees();
    void createConnection();
    void createPages();
    void fanOut (const ChangeMessage& m);
    void copyNetworkSettings();
    void warnIfSettingsCannotBeSaved();
    void startDemo();
    void connectToDemo();
    void createSurface();

    MainWindow& owner;
    juce::OwnedArray<juce::LookAndFeel> lookAndFeels;

    std::unique_ptr<Croot> mixer;
    std::unique_ptr<Clocal> local;
    NetworkState network;

    MessageForwarder forwarder { *this };
    std::unique_ptr<CmessageQueue> queue;
    std::unique_ptr<OfflineEmulation> offline;
    MeterStore meterStore;
    std::unique_ptr<MeterFeed> meterFeed;
    std::unique_ptr<GuiQuestionBox> userQuestions;
    std::unique_ptr<AnsweringQuestions> questions;
    std::unique_ptr<OscCom> com;
    std::unique_ptr<DatagramHandOver> handOver;
    std::unique_ptr<OscSub> sub;
    std::unique_ptr<TransferThread> transfer;
    std::unique_ptr<FirmwareUpdater> firmware;
    std::unique_ptr<ConnectionManager> connection;
    std::unique_ptr<InitFile> initFile;

    std::unique_ptr<FaderSection> faderSection;
    std::unique_ptr<WindowSet> windows;
    std::unique_ptr<ConnectPage> connectPage;
    std::unique_ptr<SetupModule> setupModule;
    std::unique_ptr<EditorCommands> commands;
    std::unique_ptr<ProgressWindow> transferProgress, firmwareProgress;
    std::unique_ptr<DemoMixer> demo;
    bool demoConnecting = false;
    bool painted = false;

    MainContentViewport viewport { *this };
    juce::TooltipWindow tooltipWindow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainContentComponent)
};

} // namespace orva
