#pragma once

#include "CliOptions.h"

#include "model/ChangeQueue.h"
#include "net/DatagramReceiver.h"
#include "net/FirmwareUpdater.h"
#include "net/HeadlessMessageLoop.h"
#include "model/MeterStore.h"
#include "net/NetworkState.h"
#include "net/MixerConnection.h"
#include "net/MixerConnectionListener.h"
#include "net/TransferThread.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace orva
{

class EffectSlot;
class EditorState;
class TreeNode;
class Parameter;
class MixerRoot;

/** One run of orva-cli: the editor's connection side without a GUI, driven
    by one command.

    The trees have no change sink: the tool's own edits are never sent through
    the change queue, only as the node writes it waits for, while the queue
    still applies whatever the mixer answers.
*/
class CliSession : private MixerConnectionListener
{
public:
    enum ExitCode { ok = 0, badUsage = 1, noMixer = 2, unknownAddress = 3, unreadableValue = 4,
                    fileError = 5, firmwareRefused = 6, partlyLoaded = 7 };

    CliSession (const CliOptions& options, std::FILE* out, std::FILE* err);
    ~CliSession() override;

    int run();

    /** Ends a running watch (from a signal handler: only sets a flag). */
    static void interrupt() noexcept { interrupted.store (true); }

private:
    struct Device { juce::String ip, name, model, firmware; };

    int discover();
    int get();
    int set();
    int saveScene();
    int loadScene();
    int watch();
    int firmware();

    bool findMixer (Device& found);
    bool connect();
    bool request (const char* path);
    /** Reads the type of the effect slot that node belongs to, if any. */
    bool learnSlotType (const TreeNode& node);
    /** What is wrong with the line for address on a fresh tree, with one
        effect slot of that type if given; empty when it reads whole. */
    std::string problemOnScratch (const std::string& address, const std::string& line, const EffectSlot* shapedLike) const;
    bool writeNode (const TreeNode& node);
    /** Reads or writes these nodes as the transfer does; true when every
        one was answered. */
    bool transferNodes (int direction, const std::vector<std::string>& paths);
    bool waitForAnswer();
    void drain();
    TreeNode* lookUp (const std::string& address);
    std::string lineFor (const TreeNode& node) const;
    /** line, a file line for node, with the values of its secret parameters
        (the WLAN and access point keys) masked unless --show-secrets. */
    std::string withSecretsMasked (const TreeNode& node, const std::string& line) const;
    bool isSecret (const Parameter& p) const noexcept;
    /** Whether a line for node carries a secret that is not to be shown. */
    bool showsSecret (const TreeNode& node) const;
    /** The values a set command was given: its words, or for a single "-"
        one line of standard input, read without echo from a terminal. */
    bool readValueWords();
    /** The values of a set command as a file line carries them. */
    std::string valuesFor (const TreeNode& node) const;
    /** Every parameter a line for node sets, in the order it reads them. */
    static std::vector<const Parameter*> parametersOf (const TreeNode& node);
    int fail (int code, const std::string& message);

    void deviceAnswered (const juce::String& ip, const juce::String& name, const juce::String& model,
                         const juce::String& firmware) override;
    void statusAnswered (const juce::String&, const juce::String&) override {}
    void meterUpdated (int) override {}
    void meterAlive() override {}

    CliOptions options;
    std::string valueWords;
    std::FILE* out;
    std::FILE* err;

    HeadlessMessageLoop loop;
    std::unique_ptr<MixerRoot> mixer;
    std::unique_ptr<EditorState> local;
    ChangeQueue queue { loop };
    MeterStore store;
    std::unique_ptr<MixerConnection> com;
    NetworkState state;
    std::unique_ptr<TransferThread> transfer;
    std::unique_ptr<FirmwareUpdater> updater;

    std::mutex deviceLock;
    std::vector<Device> devices;
    juce::WaitableEvent deviceAnswer, transferEnded;

    static std::atomic<bool> interrupted;
};

} // namespace orva
