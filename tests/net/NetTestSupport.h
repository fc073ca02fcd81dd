#pragma once

#include "model/ChangeQueue.h"
#include "model/TreeNode.h"
#include "model/Parameter.h"
#include "net/MixerConnection.h"
#include "net/MixerConnectionListener.h"

#include <osc/OscOutboundPacketStream.h>
#include <osc/OscReceivedElements.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orva::test
{

/** Swallows what the queue forwards to the GUI. */
struct NullSink : ChangeSink
{
    void post (const ChangeMessage&, bool) override {}
};

/** A root whose changes go into a queue. */
struct SinkRoot : TreeNode
{
    explicit SinkRoot (const char* rootName) : TreeNode (rootName, 0, 0) {}
    ChangeSink* changeSink() const noexcept override { return sink; }
    ChangeSink* sink = nullptr;
};

/** A small corner of a mixer tree and an editor-local node. */
struct SmallTree
{
    SmallTree()
    {
        static const char* const onOff[] = { "OFF", "ON" };
        auto* ch = mixer.appendChild (new TreeNode ("ch", 0, 0));
        auto* ch01 = ch->appendChild (new TreeNode (1, "%02d", 1, 0));
        auto* mix = ch01->appendChild (new TreeNode ("mix", 16, 0));
        on = mix->appendChild (Parameter::enumeration ("on", 1, onOff));
        fader = mix->appendChild (Parameter::real ("fader", 2, 0, 0, 1024, "#f"));
        st = mix->appendChild (Parameter::enumeration ("st", 3, onOff));
        pan = mix->appendChild (Parameter::real ("pan", 4, -100, 100, 101, "%+f"));
        auto* config = ch01->appendChild (new TreeNode ("config", 6, 0));
        name = config->appendChild (Parameter::text ("name", 1, 12));
        mixer.buildPaths();

        auto* network = local.appendChild (new TreeNode ("network", 40, 0));
        localStatus = network->appendChild (Parameter::integer ("status", 1, 0, 3));
        local.buildPaths();
    }

    SinkRoot mixer { "/" };
    SinkRoot local { "local" };
    Parameter *on, *fader, *st, *pan, *name, *localStatus;
};

struct RecordingListener : MixerConnectionListener
{
    void deviceAnswered (const juce::String& ip, const juce::String& n, const juce::String& model,
                         const juce::String& firmware) override
    {
        std::lock_guard<std::mutex> l (mutex);
        devices.push_back ((ip + "|" + n + "|" + model + "|" + firmware).toStdString());
    }
    void statusAnswered (const juce::String& ip, const juce::String& n) override
    {
        std::lock_guard<std::mutex> l (mutex);
        statuses.push_back ((ip + "|" + n).toStdString());
    }
    void meterUpdated (int slot) override { std::lock_guard<std::mutex> l (mutex); updated.push_back (slot); }
    void meterAlive() override { ++alive; }

    std::vector<std::string> deviceList() { std::lock_guard<std::mutex> l (mutex); return devices; }
    std::vector<std::string> statusList() { std::lock_guard<std::mutex> l (mutex); return statuses; }
    std::vector<int> updatedList() { std::lock_guard<std::mutex> l (mutex); return updated; }

    std::mutex mutex;
    std::vector<std::string> devices, statuses;
    std::vector<int> updated;
    std::atomic<int> alive { 0 };
};

/** Waits for a condition, driving the queue meanwhile; false on timeout. */
inline bool waitUntil (const std::function<bool()>& condition, ChangeQueue* queue = nullptr,
                       int timeoutMs = 3000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds (timeoutMs);
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (queue != nullptr)
            while (queue->processOne()) {}
        if (condition())
            return true;
        std::this_thread::sleep_for (std::chrono::milliseconds (1));
    }
    return false;
}

/** Lets the receive thread hand over whatever is in flight, and the queue apply it. */
inline void settle (ChangeQueue& queue, int ms = 100)
{
    waitUntil ([] { return false; }, &queue, ms);
}

/** One OSC message built with oscpack. */
template <typename... Args>
std::string oscMessage (const char* address, const Args&... args)
{
    char buffer[1500];
    osc::OutboundPacketStream stream (buffer, sizeof (buffer));
    stream << osc::BeginMessage (address);
    (stream << ... << args);
    stream << osc::EndMessage;
    return std::string (stream.Data(), stream.Size());
}

/** A UDP socket on loopback that plays a mixer (or a stranger) by hand. */
struct PeerSocket
{
    explicit PeerSocket (const char* address = "127.0.0.1") : socket (false)
    {
        // A port of its own: with address reuse, which JUCE turns on, the
        // system may hand out one that another such socket holds.
        socket.setEnablePortReuse (false);
        EXPECT_TRUE (socket.bindToPort (0, address));
    }

    int port() const { return socket.getBoundPort(); }

    void sendTo (int toPort, const std::string& bytes)
    {
        socket.write ("127.0.0.1", toPort, bytes.data(), (int) bytes.size());
    }

    /** The next datagram, or an empty string after timeoutMs. */
    std::string receive (int timeoutMs = 1000)
    {
        if (socket.waitUntilReady (true, timeoutMs) <= 0)
            return {};
        char buffer[2048];
        juce::String host;
        int fromPort = 0;
        const int n = socket.read (buffer, sizeof (buffer), false, host, fromPort);
        lastPort = fromPort;
        return n > 0 ? std::string (buffer, (size_t) n) : std::string();
    }

    juce::DatagramSocket socket;
    int lastPort = 0;
};

/** The ports a simulator names in its start-up line: with "--port 0" and
    "--firmware-port 0" the system chose them as it bound them, so no other
    socket can have taken them meanwhile. False until the line is whole. */
inline bool simulatorPorts (const std::string& output, int& port, int& firmwarePort)
{
    const auto at = output.find (" on port ");
    return at != std::string::npos && output.find ('\n', at) != std::string::npos
           && std::sscanf (output.c_str() + at, " on port %d, firmware port %d", &port, &firmwarePort) == 2;
}

/** An OSC string: the text, its terminating zero, zeros up to a multiple of four. */
inline std::string padded (std::string s)
{
    s.push_back ('\0');
    while (s.size() % 4 != 0)
        s.push_back ('\0');
    return s;
}

} // namespace orva::test
