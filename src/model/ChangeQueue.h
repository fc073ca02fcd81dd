#pragma once

#include "ChangeMessage.h"
#include "MixerLink.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace orva
{

class TreeNode;
class MixerLink;
class TextJob;

/** The single queue through which every change flows.

    Setters post fixed-size records into a ring; the queue thread takes them,
    sends local changes to the mixer, applies packets the mixer sent and text
    jobs, emulates the mixer while offline and forwards every announcement to
    the GUI. Posting never allocates, except the copy of a received packet.
*/
class ChangeQueue : public juce::Thread,
                      public juce::ChangeBroadcaster,
                      public ChangeSink
{
public:
    static constexpr int slotCount = 20480;
    static constexpr int dedupeDepth = 4;

    /** forwardTo receives every announcement on the queue thread (the GUI
        hand-over posts it on to the message thread). */
    explicit ChangeQueue (ChangeSink& forwardTo);
    ~ChangeQueue() override;

    void setLink (MixerLink* link) noexcept { mixerLink.store (link); }
    MixerLink* getLink() const noexcept { return mixerLink.load(); }
    bool isConnected() const noexcept override;

    /** Runs on every local change while no mixer is connected. */
    void setOfflineReaction (std::function<void (const ChangeMessage&)> reaction);

    //==============================================================================
    void post (const ChangeMessage& message, bool dedupe) override;
    bool take (ChangeMessage& out) noexcept;

    /** Posts a copy of a received packet; the queue thread applies it. */
    void postPacket (const char* data, int size);
    /** Posts a text job that applies text line by line from start; with a
        batch, its writes are counted there and it can be cancelled. The
        mixer's own text (fromMixer) is applied as the mixer's changes. */
    void startJob (TreeNode& start, std::string text, std::shared_ptr<WriteBatch> batch = nullptr,
                   bool fromMixer = false);

    /** Hears every text job started with a batch, on the thread that
        started it (a progress window watches the batch from then on). */
    void setJobWatcher (std::function<void (const std::shared_ptr<WriteBatch>&)> watcher);

    /** True while records or text jobs wait to be handled. */
    bool isBusy() const noexcept;

    //==============================================================================
    void run() override;

    /** One turn of the loop; returns false when it found nothing to do. Public
        so that tests can drive the queue without its thread. */
    bool processOne();

private:
    void handle (ChangeMessage message);
    /** The pace of sending and of text job lines. */
    static void pause() noexcept;
    void applyJobLine (TextJob* job);
    void discard (const ChangeMessage& message) noexcept;
    bool tryPut (const ChangeMessage& message, bool dedupe, bool& dropped) noexcept;
    bool takeLocked (ChangeMessage& out) noexcept;
    /** Notes a local change made inside a WriteBatch scope. */
    void noteBatchWrite (const ChangeMessage& message);
    WriteBatches takeBatchWrites (const Parameter& param);
    void sendOrSettle (const Parameter& param, bool connected);

    ChangeSink& forward;
    std::atomic<MixerLink*> mixerLink { nullptr };
    std::function<void (const ChangeMessage&)> offlineReaction;
    std::mutex watcherLock;
    std::function<void (const std::shared_ptr<WriteBatch>&)> jobWatcher;

    mutable std::mutex ringLock;
    std::vector<ChangeMessage> ring;
    int writePosition = 0, readPosition = 0;
    bool handling = false; // a taken record is being applied (guarded by ringLock)
    // Records the queue thread posts to itself while the ring is full: it
    // cannot wait for room that only it can make.
    std::vector<ChangeMessage> overflow;

    // The batches whose writes wait in the ring, by parameter: records have
    // no room for them, and a deduplicated record stands for all its copies.
    std::mutex batchLock;
    std::unordered_map<const Parameter*, WriteBatches> batchWrites;

    TextJob* pendingJob = nullptr;
    std::atomic<int> jobsInFlight { 0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChangeQueue)
};

} // namespace orva
