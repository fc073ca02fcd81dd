#pragma once

#include "DatagramReceiver.h"
#include "MeterStore.h"
#include "UdpConnection.h"
#include "model/MixerLink.h"

#include <atomic>
#include <string>

namespace orva
{

class Cnode;
class CmessageQueue;
class OscComListener;

/** The editor's side of the conversation with one mixer.

    Owns the UDP endpoint, builds and sends parameter, node, command and
    request messages into fixed buffers, dispatches received datagrams by the
    connection state, keeps the one outstanding request and recognises its
    answer, and writes received values into the mixer tree for the change
    queue. While connected only the connected mixer's datagrams count; while
    not, discovery and status replies are taken from any host.
*/
class OscCom : public MixerLink,
               public DatagramReceiver
{
public:
    static constexpr int parameterBufferSize = 1500;
    static constexpr int nodeBufferSize = 1500;
    static constexpr int requestBufferSize = 128;
    static constexpr int commandBufferSize = 128;
    static constexpr const char* broadcastAddress = "255.255.255.255";

    /** Opens the endpoint towards the limited broadcast address. */
    OscCom (Cnode& mixerRoot, CmessageQueue& queue, MeterStore& meters,
            int mixerPort = UdpConnection::mixerPort);
    ~OscCom() override;

    void setListener (OscComListener* newListener) noexcept { listener.store (newListener); }
    /** Where received datagrams go before dispatch; null dispatches them on
        the receiving thread. The application puts the message thread here. */
    void setHandOver (DatagramReceiver* handOver) noexcept { handOverTarget.store (handOver); }

    void setConnected (bool shouldBeConnected) noexcept;
    bool isConnected() const noexcept override { return connected.load(); }

    /** Follows the selected mixer: a different address replaces the socket
        (and so the local port); an equal one changes nothing. */
    void setRemoteAddress (const juce::String& ip);
    juce::String getRemoteAddress() const;

    //==============================================================================
    /** The raw six-byte discovery probe. */
    void sendProbe (const juce::String& host);
    /** A message without arguments; goes out connected or not (keep-alive and
        status use it before a connection exists). */
    bool sendCommand (const char* address);
    /** The change queue's path: only tree parameters, only while connected. The
        queue paces these itself. */
    void sendParameter (const Cparam& param) noexcept override;
    /** The same from the caller's thread for one-shot actions, then 1 ms pause. */
    void sendParameterNow (const Cparam& param);
    /** One message with all leading parameters of node, while connected. */
    void sendNode (const Cnode& node);
    /** Ready-made bytes, while connected (subscriptions). */
    bool sendMessage (const void* data, int size);

    //==============================================================================
    /** Asks for a value; the answer under the same address acknowledges it. */
    void requestValue (const char* address);
    /** Asks "/node" for a path; the text answer starting with it acknowledges it. */
    void requestNode (const char* path);
    /** Writes node's values as the outstanding request (the transfer towards
        the mixer): the mixer's answer under the node's address acknowledges
        it. False when nothing was sent. */
    bool requestNodeWrite (const Cnode& node);
    /** The same with a message built earlier for address. */
    bool requestWrite (const char* address, const char* message, int size);
    void resendPending();
    /** Blocks until the outstanding request is answered, timeoutMs pass or
        wakeWaiters is called; true when nothing is pending any more. The
        acknowledgement wakes it at once, so a fast mixer is not held up by
        polling. */
    bool waitForReply (int timeoutMs);
    void wakeWaiters() noexcept { replyEvent.signal(); }
    bool isRequestPending() const;
    int getRetryCounter() const;
    void setRetryCounter (int count);
    /** Forgets the outstanding request unanswered. */
    void abandonRequest();
    juce::CriticalSection& getRequestLock() noexcept { return requestLock; }

    //==============================================================================
    void datagramReceived (const char* data, int size, const juce::String& sender) override;
    /** The dispatcher: whatever thread the hand-over chose. */
    void dispatch (const char* data, int size, const juce::String& sender);

    /** Writes a received packet into the mixer tree (queue thread). */
    void applyPacket (const char* data, int size) noexcept override;

    UdpConnection& getConnection() noexcept { return connection; }
    MeterStore& getMeters() noexcept { return meters; }

private:
    void dispatchConnected (const char* data, int size);
    void dispatchUnconnected (const char* data, int size);
    void dispatchMeters (const char* data, int size);
    void dispatchNodeText (const char* data, int size);
    void dispatchInfo (const char* data, int size);
    void dispatchStatus (const char* data, int size);

    void issueRequest (const char* address, const char* argument);
    void acknowledge (const char* address, int length);
    void acknowledgeText (const char* text);
    void clearRequest();

    Cnode& root;
    CmessageQueue& queue;
    MeterStore& meters;
    std::atomic<OscComListener*> listener { nullptr };
    std::atomic<DatagramReceiver*> handOverTarget { nullptr };
    UdpConnection connection;
    const int port;
    std::atomic<bool> connected { false };

    juce::CriticalSection requestLock;
    bool pending = false;
    int retryCounter = 0;
    int pendingSize = 0;
    std::string pendingAddress, pendingArgument;

    char parameterBuffer[parameterBufferSize];
    char nowBuffer[parameterBufferSize];
    char nodeBuffer[nodeBufferSize];
    char requestBuffer[requestBufferSize];
    // Node writes can be far longer than a value request.
    char nodeRequestBuffer[nodeBufferSize];
    const char* pendingData = requestBuffer;
    juce::WaitableEvent replyEvent;
    char commandBuffer[commandBufferSize];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OscCom)
};

} // namespace orva
