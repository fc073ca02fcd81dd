#pragma once

#include "DatagramReceiver.h"
#include "OscMessages.h"
#include "model/MeterStore.h"
#include "UdpConnection.h"
#include "UnconfirmedEdits.h"
#include "model/MixerLink.h"

#include <atomic>
#include <string>
#include <vector>

namespace orva
{

class TreeNode;
class ChangeQueue;
class MixerConnectionListener;
class QuestionBox;

/** The editor's side of the conversation with one mixer.

    Owns the UDP endpoint, builds and sends parameter, node, command and
    request messages into fixed buffers, dispatches received datagrams by the
    connection state, keeps the outstanding requests and recognises their
    answers, and writes received values into the mixer tree for the change
    queue. While connected only datagrams from the connected mixer's address
    and port count; while not, discovery and status replies are taken from
    any host. What the mixer reports is applied as the mixer's and never sent
    back to it. Edits that a
    silence of the mixer may have swallowed are checked when it is heard
    again (UnconfirmedEdits).
*/
class MixerConnection : public MixerLink,
               public DatagramReceiver,
               private OscMessages::ValueFilter
{
public:
    static constexpr int parameterBufferSize = 1500;
    static constexpr int nodeBufferSize = 1500;
    static constexpr int requestBufferSize = 128;
    static constexpr int commandBufferSize = 128;
    static constexpr const char* broadcastAddress = "255.255.255.255";

    /** Opens the endpoint towards the limited broadcast address. */
    MixerConnection (TreeNode& mixerRoot, ChangeQueue& queue, MeterStore& meters,
            int mixerPort = UdpConnection::mixerPort);
    ~MixerConnection() override;

    void setListener (MixerConnectionListener* newListener) noexcept { listener.store (newListener); }
    /** Where received datagrams go before dispatch; null dispatches them on
        the receiving thread. The application puts the message thread here. */
    void setHandOver (DatagramReceiver* handOver) noexcept { handOverTarget.store (handOver); }

    /** Where an edit made while the mixer was silent, that the mixer changed
        as well meanwhile, is put to the user; without one the mixer's value
        is taken, as it always was. Answers may come on any thread. */
    void setQuestions (QuestionBox* box) noexcept { questions.store (box); }
    const UnconfirmedEdits& getUnconfirmedEdits() const noexcept { return unconfirmed; }

    void setConnected (bool shouldBeConnected) noexcept;
    bool isConnected() const noexcept override { return connected.load(); }

    /** Follows the selected mixer: a different address replaces the socket
        (and so the local port); an equal one changes nothing. */
    void setRemoteAddress (const juce::String& ip);
    juce::String getRemoteAddress() const;

    //==============================================================================
    /** The raw six-byte discovery probe, then a 20 ms pause that spaces a
        scan's probes; a single probe to a known mixer needs no pause. */
    void sendProbe (const juce::String& host, bool paced = true);
    /** A message without arguments; goes out connected or not (keep-alive and
        status use it before a connection exists). */
    bool sendCommand (const char* address);
    /** The change queue's path: only tree parameters, only while connected. The
        queue paces these itself. */
    void sendParameter (const Parameter& param) noexcept override;
    /** The same for a load's, a paste's or a preset's write: written again
        until the mixer answers it with the value, or given up. */
    void sendParameter (const Parameter& param, const WriteBatches& batches) noexcept override;
    /** Writes again what the batches still wait for, as it falls due: the
        heartbeat calls this every tick, and so does every datagram heard. */
    void rewriteUnanswered();
    /** The same from the caller's thread for one-shot actions, then 1 ms pause. */
    void sendParameterNow (const Parameter& param);
    /** One message with all leading parameters of node, while connected. */
    void sendNode (const TreeNode& node);
    /** Ready-made bytes, while connected (subscriptions). */
    bool sendMessage (const void* data, int size);

    //==============================================================================
    /** Asks for a value; the answer under the same address acknowledges it.
        Several requests may be outstanding at once: each answer is matched to
        its request by the address it carries. Asking again for an address
        that is still outstanding starts that request afresh. */
    void requestValue (const char* address);
    /** Asks "/node" for a path; the text answer starting with it acknowledges it. */
    void requestNode (const char* path);
    /** Writes node's values as an outstanding request (the transfer towards
        the mixer): the mixer's answer under the node's address acknowledges
        it. False when nothing was sent. */
    bool requestNodeWrite (const TreeNode& node);
    /** The same with a message built earlier for address. */
    bool requestWrite (const char* address, const char* message, int size);

    /** Sends every outstanding request again. */
    void resendPending();
    /** The transfer's schedule: sends again the oldest outstanding request
        that has gone out only once, or whose last send is resendAfterMs old,
        and counts it as a retry. False when none is due; msUntilDue then says
        when the next one will be (-1 when nothing is outstanding). */
    bool resendFirstDue (int resendAfterMs, int& msUntilDue);
    /** The background refresh's schedule, called once per tick: a request is
        given up once its counter exceeds giveUpAfter, otherwise sent again
        when its counter is a multiple of resendEvery; then the counter counts
        the tick. */
    void ageByTick (int resendEvery, int giveUpAfter);

    /** Blocks until every outstanding request is answered or timeoutMs
        pass; true when nothing is pending any more. */
    bool waitForReply (int timeoutMs);
    /** Blocks until an answer acknowledges a request, timeoutMs pass or
        wakeWaiters is called. Either way the caller looks again. */
    void waitForAnyReply (int timeoutMs);
    void wakeWaiters() noexcept { replyEvent.signal(); }
    /** Whether answers already acknowledged may still wait in the change
        queue to be applied (they are queued before they acknowledge). */
    bool answersWaiting() const noexcept;

    bool isRequestPending() const { return pendingCount() > 0; }
    int pendingCount() const;
    /** The addresses of the outstanding requests, oldest first. */
    std::vector<std::string> pendingAddresses() const;
    /** The retry counter of the oldest outstanding request; 0 without one. */
    int getRetryCounter() const;
    /** Sets the retry counter of every outstanding request. */
    void setRetryCounter (int count);
    /** Forgets every outstanding request unanswered. */
    void abandonRequest();
    /** From now on notes the address of every request the mixer answers,
        until takeAnswered(): a transfer counts what the mixer confirmed,
        not what is no longer outstanding (a dropped connection forgets
        its requests unanswered). */
    void noteAnswers();
    /** The addresses answered since noteAnswers(); stops noting. */
    std::vector<std::string> takeAnswered();
    juce::CriticalSection& getRequestLock() noexcept { return requestLock; }

    //==============================================================================
    void datagramReceived (const char* data, int size, const juce::String& sender, int senderPort) override;
    /** The dispatcher: whatever thread the hand-over chose. */
    void dispatch (const char* data, int size, const juce::String& sender, int senderPort);
    /** Whether a datagram from there is the selected mixer's own. */
    bool isFromMixer (const juce::String& sender, int senderPort) const;
    /** Datagrams refused on arrival while connected because they came from
        another address or port than the mixer's. */
    int getStrangerCount() const noexcept { return strangers.load(); }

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

    /** The mixer was heard: after a silence, asks it for every edit that
        may have been lost. */
    void checkUnconfirmedEdits();
    bool accept (Parameter& param, int index, const char* text) noexcept override;
    void askAboutConflict (Parameter& param);
    void conflictAnswered (Parameter& param, bool keepEditorsValue, juce::uint32 askedIn);

    /** One outstanding request and its resend schedule. */
    struct Request
    {
        std::string address, argument, bytes;
        int retries = 0;
        int sends = 0;
        juce::uint32 lastSent = 0;
    };

    /** Builds and sends param's value; false when it went nowhere. */
    bool writeParameter (const Parameter& param, char* buffer) noexcept;
    void tellOfRecall (const Parameter& param) noexcept;

    void issueRequest (const char* address, const char* argument);
    void addRequest (std::string address, std::string argument, const char* data, int size);
    void send (Request& r);
    void acknowledge (const char* address, int length);
    void acknowledgeText (const char* text);
    void answered (size_t index);

    TreeNode& root;
    ChangeQueue& queue;
    MeterStore& meters;
    std::atomic<MixerConnectionListener*> listener { nullptr };
    std::atomic<DatagramReceiver*> handOverTarget { nullptr };
    UdpConnection connection;
    const int port;
    std::atomic<bool> connected { false };
    std::atomic<int> strangers { 0 };
    std::atomic<juce::uint32> generation { 0 }; // counts connections, for late answers
    UnconfirmedEdits unconfirmed;
    juce::String editsMadeOn; // the mixer the unconfirmed edits were sent to
    std::atomic<QuestionBox*> questions { nullptr };

    juce::CriticalSection requestLock;
    std::vector<Request> requests;  // oldest first
    bool notingAnswers = false;
    std::vector<std::string> answeredAddresses;

    char parameterBuffer[parameterBufferSize];
    char nowBuffer[parameterBufferSize];
    char rewriteBuffer[parameterBufferSize];
    juce::CriticalSection rewriteLock;
    static constexpr juce::uint32 rewriteLookMs = 10;
    juce::uint32 lastRewriteLook = 0; // under the rewrite lock
    char nodeBuffer[nodeBufferSize];
    char requestBuffer[requestBufferSize];
    juce::WaitableEvent replyEvent;
    char commandBuffer[commandBufferSize];
    char checkBuffer[commandBufferSize];

    // Made once here: answers to questions come on the message thread, and
    // the references handed to them are copied on the queue thread.
    juce::WeakReference<MixerConnection> self;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MixerConnection)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MixerConnection)
};

} // namespace orva
