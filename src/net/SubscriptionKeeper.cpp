/*
 * Keeps a mixer connection alive from one thread that ticks about every 50 ms. A tick renews meter
 * streams, sends the keep-alive or the discovery poll, checks the age of the last meter datagram
 * and hands out background read requests. Most public calls only send a message and set atomic
 * stamps and counters, which later ticks compare with the current time; in the meter and search
 * stamps 0 means off. The subscription lock guards the read-back queue and the walk. An unanswered
 * lost-connection question suspends the ticks.
 */
#include "SubscriptionKeeper.h"

#include "MixerConnection.h"
#include "SyncLists.h"
#include "model/ChangeQueue.h"
#include "model/Parameter.h"
#include "model/QuestionBox.h"

#include <osc/OscOutboundPacketStream.h>

#include <algorithm>

namespace orva
{

namespace
{
    constexpr int retryMs = 5;

    void aliasOf (MeterStream stream, char* out) { std::snprintf (out, 16, "meters/%d", streamNumber (stream)); }
    void pathOf (MeterStream stream, char* out)  { std::snprintf (out, 16, "/meters/%d", streamNumber (stream)); }
    bool isStream (MeterStream stream) noexcept { return streamNumber (stream) < meterStreamCount; }
}

SubscriptionKeeper::SubscriptionKeeper (MixerConnection& c, ChangeQueue& q, const NetworkState& s, QuestionBox& qb)
    : juce::Thread ("OSC subs"), com (c), queue (q), state (s), questions (qb)
{
}

SubscriptionKeeper::~SubscriptionKeeper()
{
    unsubscribeAll();
    stopThread (2000);
}

void SubscriptionKeeper::setActions (Actions newActions)
{
    // Assigned without a lock and called from the heartbeat thread, so the actions have to be in
    // place before that thread starts.
    actions = std::move (newActions);
}

bool SubscriptionKeeper::olderThan (juce::uint32 then, juce::uint32 now, juce::uint32 ms) noexcept
{
    // The counter wraps after 49 days: compare differences, never values, and
    // treat a stamp from the future (set by another thread just now) as fresh.
    const auto age = (juce::int32) (now - then);
    // With then at 0xFFFFFFF0 and now at 0x10 the age is 32. The comparison is strict: at exactly
    // 50 ms a tick is not due yet, at 51 it is.
    return age > (juce::int32) ms;
}

//==============================================================================
void SubscriptionKeeper::post (const char* address, const char* alias, const char* path, int a, int b, int c, int argumentCount)
{
    // Held until the send returns, because the public calls and the heartbeat thread share the one
    // buffer the message lies in.
    const juce::ScopedLock lock (bufferLock);

    try
    {
        osc::OutboundPacketStream stream (buffer, sizeof (buffer));
        stream << osc::BeginMessage (address);
        // argumentCount is 0 for the address alone, 1 for the alias as well and 5 for alias, path
        // and three numbers. So alias may be null only with 0, and path only with 0 or 1.
        if (argumentCount > 0)
            stream << alias;
        if (argumentCount > 1)
            stream << path << (osc::int32) a << (osc::int32) b << (osc::int32) c;
        stream << osc::EndMessage;
        com.sendMessage (stream.Data(), (int) stream.Size());
    }
    catch (const osc::Exception&)
    {
    }
}

void SubscriptionKeeper::subscribe (MeterStream stream, const char* path, int a, int b, int c)
{
    if (! isStream (stream))
        return;

    const auto now = juce::Time::getMillisecondCounter();
    // A counter other than 0 is what marks the stream as subscribed, and upkeep measures the next
    // renewal from the stamp.
    slots[(size_t) stream].counter.store (1);
    slots[(size_t) stream].stamp.store (now);

    // Meters are due from now on: a mixer that went away before it sent the
    // first one must be noticed as lost as well.
    juce::uint32 unarmed = 0;
    lastMeterTime.compare_exchange_strong (unarmed, juce::jmax ((juce::uint32) 1, now));

    char alias[16];
    aliasOf (stream, alias);
    post ("/batchsubscribe", alias, path, a, b, c, 5);
}

// The slots keep no path or arguments, so upkeep and resubscribeAll come through here: a stream
// first subscribed with other values gets the default path and the current channel from then on.
void SubscriptionKeeper::subscribe (MeterStream stream)
{
    char path[16];
    pathOf (stream, path);
    const int channel = state.selectedChannel();
    subscribe (stream, path, channel, channel, state.meterRate (stream == MeterStream::analyser));
}

void SubscriptionKeeper::renew (MeterStream stream)
{
    if (! isStream (stream))
        return;

    slots[(size_t) stream].stamp.store (juce::Time::getMillisecondCounter());

    char alias[16];
    aliasOf (stream, alias);
    post ("/renew", alias, nullptr, 0, 0, 0, 1);
}

void SubscriptionKeeper::unsubscribe (MeterStream stream)
{
    if (! isStream (stream))
        return;

    slots[(size_t) stream].counter.store (0);
    slots[(size_t) stream].stamp.store (0);

    char alias[16];
    aliasOf (stream, alias);
    post ("/unsubscribe", alias, nullptr, 0, 0, 0, 1);
}

void SubscriptionKeeper::unsubscribeAll()
{
    post ("/unsubscribe", nullptr, nullptr, 0, 0, 0, 0);

    // This also forgets which streams were running, so resubscribeAll has nothing to do
    // afterwards.
    for (auto& s : slots)
    {
        s.counter.store (0);
        s.stamp.store (0);
    }
}

void SubscriptionKeeper::resubscribeAll()
{
    for (int i = 0; i < slotCount; ++i)
        if (isSubscribed ((MeterStream) i))
            subscribe ((MeterStream) i);
}

void SubscriptionKeeper::startChangeReports()
{
    const juce::ScopedLock lock (subscriptionLock);
    // Stamped so that the regular keep-alive follows a full interval later instead of doubling
    // this one.
    lastKeepAlive.store (juce::Time::getMillisecondCounter());
    com.sendCommand ("/xremotenfb");
}

bool SubscriptionKeeper::isSubscribed (MeterStream stream) const noexcept
{
    return isStream (stream) && slots[(size_t) stream].counter.load() != 0;
}

juce::uint32 SubscriptionKeeper::renewalCounter (MeterStream stream) const noexcept
{
    return isStream (stream) ? slots[(size_t) stream].counter.load() : 0;
}

void SubscriptionKeeper::meterArrived() noexcept
{
    // 0 means "no meters yet", so a datagram at counter value 0 counts as 1.
    lastMeterTime.store (juce::jmax ((juce::uint32) 1, juce::Time::getMillisecondCounter()));
}

//==============================================================================
void SubscriptionKeeper::run()
{
    // wait returns true when the thread is woken, as stopThread does, so a stop during the first
    // second ends the thread before its first tick.
    if (wait (1000))
        return;

    lastKeepAlive.store (juce::Time::getMillisecondCounter());

    while (! threadShouldExit())
    {
        const auto now = juce::Time::getMillisecondCounter();
        if (olderThan (lastTick.load(), now, tickMs))
            tick (now);

        // Sleeps until the next tick is due; a tick held back by an open
        // question is tried again shortly.
        const auto sinceTick = (int) (juce::int32) (juce::Time::getMillisecondCounter() - lastTick.load());
        // At 20 ms since the last tick this waits 31 ms; the extra millisecond is there because
        // olderThan is strict. While a question is open the stamp stands still, the difference
        // goes negative and the wait stays at 5 ms.
        wait (juce::jlimit (retryMs, (int) tickMs + 1, (int) tickMs + 1 - sinceTick));
    }
}

void SubscriptionKeeper::tick (juce::uint32 now)
{
    // The lost-connection question holds the heartbeat until it is answered,
    // as a modal box would.
    if (questionOpen.load())
        return;

    lastTick.store (now);
    queue.post (ChangeMessage::tick(), false);

    upkeep (now);
    keepAlive (now);
    watchConnection (now);
    searchTimer (now);
    com.rewriteUnanswered();

    // Asked only now because watchConnection may have run the disconnect action in this same tick.
    if (com.isConnected())
        backgroundRefresh (now);
}

void SubscriptionKeeper::upkeep (juce::uint32 now)
{
    for (int i = 0; i < slotCount; ++i)
    {
        auto& slot = slots[(size_t) i];
        if (slot.counter.load() == 0 || ! olderThan (slot.stamp.load(), now, renewMs))
            continue;

        const juce::ScopedLock lock (subscriptionLock);

        // An outside subscribe leaves the counter at 1 and each renewal adds 1: five renewals
        // bring it to 6, and the next time the slot is due 6 > 5 sends the full subscription.
        if (slot.counter.load() > (juce::uint32) renewalsPerSubscription)
            subscribe ((MeterStream) i);
        else
            renew ((MeterStream) i);

        ++slot.counter;
    }
}

void SubscriptionKeeper::keepAlive (juce::uint32 now)
{
    if (! olderThan (lastKeepAlive.load(), now, keepAliveMs))
        return;

    lastKeepAlive.store (now);
    const juce::ScopedLock lock (subscriptionLock);

    if (com.isConnected())
    {
        com.sendCommand ("/xremotenfb");
        return;
    }

    com.sendCommand ("/xinfo");

    // Starts the searching timer; jmax keeps the stamp off 0, which would mean that it is stopped.
    if (state.statusValue() > NetworkState::searching)
        searchTime.store (juce::jmax ((juce::uint32) 1, now));
    else if (state.status != nullptr)
        state.status->announce();
}

void SubscriptionKeeper::watchConnection (juce::uint32 now)
{
    const auto last = lastMeterTime.load();
    if (last == 0 || ! olderThan (last, now, lostAfterMs))
        return;

    // Without a connection there is no loss to report, so the ten seconds simply start again.
    if (com.isConnected())
        connectionLost();
    else
        lastMeterTime.store (now);
}

void SubscriptionKeeper::connectionLost()
{
    if (actions.disconnect)
        actions.disconnect();

    // Set before asking: an answer given at once clears the flag, and setting it afterwards would
    // hold back every later tick.
    questionOpen.store (true);
    questions.ask (QuestionBox::Icon::warning, "       Lost connection!", "         Try to reconnect?",
                   { "Try reconnect", "Cancel" }, [this] (int choice) { answerLost (choice); });
}

void SubscriptionKeeper::answerLost (int choice)
{
    // Choice 0 is "Try reconnect". It takes the other branch too when the status is below
    // disconnected; both branches end in searching.
    if (choice == 0 && state.statusValue() >= NetworkState::disconnected)
    {
        NetworkState::set (state.sync, 0);
        NetworkState::set (state.status, NetworkState::searching);
        lastMeterTime.store (juce::Time::getMillisecondCounter());
    }
    else
    {
        if (actions.stopTransfer && actions.stopTransfer())
            lastMeterTime.store (juce::Time::getMillisecondCounter());

        NetworkState::set (state.status, NetworkState::searching);
    }

    // Cleared last, so that the next tick already finds the new status and stamps.
    questionOpen.store (false);
}

void SubscriptionKeeper::searchTimer (juce::uint32 now)
{
    const auto started = searchTime.load();
    if (started == 0 || ! olderThan (started, now, searchMs))
        return;

    if (state.statusValue() < NetworkState::connected && state.status != nullptr)
        state.status->announce();

    searchTime.store (juce::jmax ((juce::uint32) 1, now));
}

// A path still waiting is not queued twice: A, B waiting plus B, C gives A, B, C. One already
// requested has left the queue and can be queued again.
void SubscriptionKeeper::readBack (const std::vector<std::string>& paths)
{
    const juce::ScopedLock subscriptions (subscriptionLock);
    for (const auto& path : paths)
        if (std::find (readBackPaths.begin(), readBackPaths.end(), path) == readBackPaths.end())
            readBackPaths.push_back (path);
    readingBack = readingBack || ! readBackPaths.empty();
}

int SubscriptionKeeper::readBackWaiting() const
{
    const juce::ScopedLock subscriptions (subscriptionLock);
    return (int) readBackPaths.size();
}

void SubscriptionKeeper::backgroundRefresh (juce::uint32 now)
{
    const juce::ScopedLock subscriptions (subscriptionLock);
    // The walk waits for a transfer to complete; what a recall changed is
    // read back at once either way.
    // Without a walk, the requests outstanding belong to the read-back
    // alone until it is done (a transfer's own are none of its business).
    const bool walking = state.get (state.sync) == 1;
    // An empty queue alone is not the end: requests may still be unanswered and need the ageing
    // below.
    if (readingBack && readBackPaths.empty() && com.pendingCount() == 0)
        readingBack = false;
    if (! walking && ! readingBack)
        return;

    // The subscription lock comes first, then the request lock; taking them the other way round
    // elsewhere could deadlock.
    const juce::ScopedLock request (com.getRequestLock());

    // Only slots that were free when the tick began take new paths: a
    // request given up now leaves its slot to the next tick, as a single
    // request always has.
    int free = state.requestWindow() - com.pendingCount();
    com.ageByTick (backgroundResendEvery, backgroundGiveUp);

    // With a window of 8 and 5 pending, up to 3 paths go out; at 0 or below none do.
    for (; free > 0; --free)
        if (! requestNext (now, walking))
            return;
}

bool SubscriptionKeeper::requestNext (juce::uint32 now, bool walking)
{
    if (! readBackPaths.empty())
    {
        com.requestValue (readBackPaths.front().c_str());
        readBackPaths.pop_front();
        return true;
    }

    const auto& list = SyncLists::mixing();
    const int last = (int) list.size() - 1;
    const int position = refreshPosition.load();
    // nextWalkDue stamps the start of a walk, so it may be asked only at a walk's edge; the order
    // of these tests keeps it from running in the middle of one.
    if (! walking || ((position < 0 || position == last) && ! nextWalkDue (now)))
        return false;

    const int next = position == last ? 0 : position + 1;
    refreshPosition.store (next);
    com.requestValue (list[(size_t) next].c_str());
    return true;
}

// Counts from start to start: a walk of 10 s is followed by 20 s of rest. With a window of 1 the
// 693 paths of the mixing list take at least 693 x 50 ms, about 35 s, so the next walk begins at
// once.
bool SubscriptionKeeper::nextWalkDue (juce::uint32 now)
{
    if (walkStart != 0 && ! olderThan (walkStart, now, walkPeriodMs))
        return false;

    walkStart = juce::jmax ((juce::uint32) 1, now);
    return true;
}

} // namespace orva
