#pragma once

#include "DatagramReceiver.h"

#include <atomic>
#include <memory>

namespace orva
{

/** The editor's one UDP endpoint towards a mixer.

    A broadcast-capable socket bound to a port the system chooses and shared
    with no other socket; requests and
    replies share it because the mixer answers to the sender's port. Its
    receive thread waits on the socket and hands each datagram over at once.
*/
class UdpConnection : private juce::Thread
{
public:
    static constexpr int mixerPort = 10024;
    static constexpr int datagramLimit = 1500;

    explicit UdpConnection (DatagramReceiver& receiver);
    ~UdpConnection() override;

    /** Does nothing while a socket is open; otherwise binds a new one and starts
        receiving. Sends then go to host:port. */
    bool openSocket (const juce::String& host, int port = mixerPort);
    /** Stops the receive thread and deletes the socket. */
    void closeSocket();

    /** Writes to the remote host under the send lock; true when all was written. */
    bool sendBytes (const void* data, int size);
    bool sendBytesTo (const juce::String& host, int port, const void* data, int size);

    bool isOpen() const;
    int getLocalPort() const;
    juce::String getRemoteHost() const;
    int getRemotePort() const;
    /** Counts the sockets opened so far; tells tests whether one was replaced. */
    int getSocketGeneration() const noexcept { return generation.load(); }

    void setPostEnabled (bool enabled) noexcept { postEnabled.store (enabled); }

    /** Held around every write and around replacing the socket. */
    juce::CriticalSection& getSendLock() noexcept { return sendLock; }

private:
    void run() override;
    void receiveOne (juce::DatagramSocket& s, juce::HeapBlock<char>& buffer);

    DatagramReceiver& receiver;
    std::unique_ptr<juce::DatagramSocket> socket;
    std::atomic<bool> postEnabled { true };
    std::atomic<int> generation { 0 };
    int remotePort = mixerPort;
    juce::String remoteHost { "255.255.255.255" };
    mutable juce::CriticalSection sendLock;
    int wakePipe[2] { -1, -1 }; // closeSocket writes a byte to end the receive thread's wait

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UdpConnection)
};

} // namespace orva
