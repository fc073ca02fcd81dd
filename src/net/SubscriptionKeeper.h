#pragma once

#include "NetworkState.h"
#include "model/MeterStream.h"

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace orva
{

class ChangeQueue;
class MixerConnection;
class QuestionBox;

/** The connection's heartbeat thread ("OSC subs").

    Every 50 ms it posts a tick, renews the meter subscriptions (a full
    "/batchsubscribe" after five "/renew"s, as the mixer forgets a stream ten
    seconds after its last word), keeps "/xremotenfb" alive while connected
    or polls "/xinfo" while not, watches the meter traffic to notice a lost
    connection, runs the searching timer and, once a transfer has completed,
    walks the mixing list again to re-read the mixer's values, keeping the
    same window of requests in flight as the transfer.
*/
class SubscriptionKeeper : public juce::Thread
{
public:
    static constexpr int slotCount = meterStreamCount;
    static constexpr juce::uint32 tickMs = 50;
    static constexpr juce::uint32 renewMs = 2000;
    static constexpr juce::uint32 keepAliveMs = 2000;
    static constexpr juce::uint32 lostAfterMs = 10000;
    static constexpr juce::uint32 searchMs = 1000;
    static constexpr int renewalsPerSubscription = 5;
    static constexpr int backgroundGiveUp = 100;
    static constexpr int backgroundResendEvery = 20;
    /** A walk of the mixing list starts at most this often. One request at
        a time takes longer than this for a walk and so walks on without a
        pause; a window finishes sooner and leaves the mixer alone until then. */
    static constexpr juce::uint32 walkPeriodMs = 30000;

    /** What the thread does to the rest of the connection. */
    struct Actions
    {
        /** Drops the connection (the connection manager's disconnect). */
        std::function<void()> disconnect;
        /** Stops a running transfer; true when one was running. */
        std::function<bool()> stopTransfer;
    };

    SubscriptionKeeper (MixerConnection& com, ChangeQueue& queue, const NetworkState& state, QuestionBox& questions);
    /** Unsubscribes everything and stops the thread. */
    ~SubscriptionKeeper() override;

    void setActions (Actions newActions);

    //==============================================================================
    /** Also arms the lost-connection watch when it is not armed yet. */
    void subscribe (MeterStream stream, const char* path, int a, int b, int c);
    /** With the current selected channel and update rate. */
    void subscribe (MeterStream stream);
    void renew (MeterStream stream);
    void unsubscribe (MeterStream stream);
    void unsubscribeAll();
    void resubscribeAll();

    /** A connection was just accepted: asks the mixer for its change reports
        at once, before anything is read from it, so that nothing another
        client changes after the read goes unheard until the next keep-alive. */
    void startChangeReports();

    bool isSubscribed (MeterStream stream) const noexcept;
    juce::uint32 renewalCounter (MeterStream stream) const noexcept;

    //==============================================================================
    /** A meter datagram arrived: the connection is alive. */
    void meterArrived() noexcept;
    /** Disarms the lost-connection watch until the next meter datagram. */
    void clearLostReference() noexcept { lastMeterTime.store (0); }
    /** The dispatcher stops the searching timer on each discovery reply. */
    void stopSearching() noexcept { searchTime.store (0); }
    bool isSearching() const noexcept { return searchTime.load() != 0; }

    /** Reads these paths again before the walk goes on (and also while no
        walk runs): the values a snapshot recall changed on the mixer. */
    void readBack (const std::vector<std::string>& paths);
    /** Paths still to be read back. */
    int readBackWaiting() const;

    /** Position of the last background request in the mixing list; -1 before the first. */
    int backgroundPosition() const noexcept { return refreshPosition.load(); }

    juce::CriticalSection& getSubscriptionLock() noexcept { return subscriptionLock; }

    /** One pass of the loop's work at the given time; the thread calls it every 50 ms. */
    void tick (juce::uint32 now);

private:
    void run() override;
    void post (const char* address, const char* alias, const char* path, int a, int b, int c, int argumentCount);
    void upkeep (juce::uint32 now);
    void keepAlive (juce::uint32 now);
    void watchConnection (juce::uint32 now);
    void connectionLost();
    void answerLost (int choice);
    void searchTimer (juce::uint32 now);
    void backgroundRefresh (juce::uint32 now);
    bool nextWalkDue (juce::uint32 now);
    /** Requests the next path to read back or of the walk; false when none is due. */
    bool requestNext (juce::uint32 now, bool walking);
    static bool olderThan (juce::uint32 then, juce::uint32 now, juce::uint32 ms) noexcept;

    struct Slot
    {
        std::atomic<juce::uint32> counter { 0 };
        std::atomic<juce::uint32> stamp { 0 };
    };

    MixerConnection& com;
    ChangeQueue& queue;
    NetworkState state;
    QuestionBox& questions;
    Actions actions;

    std::atomic<juce::uint32> lastMeterTime { 0 }, lastKeepAlive { 0 }, searchTime { 0 }, lastTick { 0 };
    std::atomic<bool> questionOpen { false };
    std::atomic<int> refreshPosition { -1 };
    juce::uint32 walkStart = 0; // 0: no walk yet (background refresh only, under the subscription lock)
    std::deque<std::string> readBackPaths; // under the subscription lock
    bool readingBack = false;              // until its last answer came (same lock)
    std::array<Slot, slotCount> slots;

    mutable juce::CriticalSection subscriptionLock;
    juce::CriticalSection bufferLock;
    char buffer[1500];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SubscriptionKeeper)
};

} // namespace orva
