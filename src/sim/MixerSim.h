#pragma once

#include "SimMeters.h"
#include "SimNetwork.h"
#include "SimRecorder.h"
#include "SimOptions.h"
#include "SimSnapshots.h"
#include "SimSocket.h"
#include "model/ChangeMessage.h"

#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace orva
{

class TreeNode;
class Parameter;
class MixerRoot;

/** A mixer on the network: answers discovery, status, reads, writes and
    "/node", reports every change to the clients that keep "/xremotenfb"
    alive, streams meters, and acts on snapshots, actions, the recorder and
    the USB listing. One thread runs it; run() returns when stop() is called. */
class MixerSim : private ChangeSink
{
public:
    static constexpr juce::uint32 remoteLifetimeMs = 10000;

    explicit MixerSim (const SimOptions& options);
    ~MixerSim() override;

    /** The OSC port bound (the system's choice for port 0). */
    int boundPort() const { return socket.boundPort(); }
    /** Binds the port; false with a message when it cannot. */
    bool open (std::string& error);
    void run();
    void stop() noexcept { stopRequested.store (true); }

    /** The mixer's own reactions (links, mute groups, solo) to a local change;
        runs on every change the simulator makes or receives. */
    void setReaction (std::function<void (const ChangeMessage&)> reaction);

    bool saveState (std::string& error) const;
    /** Loads the state file, when one is given and exists. One that cannot
        be read (no regular file, larger than 4 MiB) leaves the defaults, and
        problem says why. */
    bool loadState (std::string& problem);

    MixerRoot& getRoot() noexcept { return *root; }

private:
    using Datagram = SimSocket::Datagram;

    void post (const ChangeMessage& message, bool dedupe) override;
    void handle (const Datagram& d);
    bool handleCommand (const Datagram& d, const char* address, const char* tags, const std::vector<std::string>& strings,
                        const std::vector<int>& ints);
    void handleParameterMessage (const Datagram& d, const char* address, bool hasArguments);
    void reply (const Datagram& to, const char* data, int size);
    void replyStrings (const Datagram& to, const char* address, std::vector<std::string> strings);
    void drainChanges();
    void reportChange (const TreeNode& node);
    void act (const Parameter& param);
    void snapshotAction (const Parameter& param, int slot);
    void setIndexAt (const char* address, int index);
    void setTextAt (const char* address, const std::string& text);
    int indexAt (const char* address) const;
    std::string textAt (const char* address) const;
    std::string ownAddress() const;
    void trace (const char* address, const std::vector<std::string>& strings);

    SimOptions options;
    std::unique_ptr<MixerRoot> root;
    std::string defaults;
    SimSocket socket;
    SimMeters meters;
    SimNetwork network { *root };
    SimRecorder recorder;
    std::atomic<bool> stopRequested { false };
    juce::uint32 startTime = 0;

    std::function<void (const ChangeMessage&)> reaction;
    std::mutex changeLock;
    std::vector<ChangeMessage> changes;

    std::map<std::string, std::pair<Datagram, juce::uint32>> remoteClients;
    SimSnapshots snapshots;
    std::FILE* traceOut = nullptr;
};

} // namespace orva
