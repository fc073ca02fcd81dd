#pragma once

#include "DatagramReceiver.h"
#include "model/ChangeMessage.h"

#include <juce_core/juce_core.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace orva
{

class MixerConnection;

/** A stand-in for the message thread where there is no GUI (the command-line
    tool, tests): one thread that dispatches received datagrams and handles
    forwarded change records in arrival order, as the message thread does in
    the application, so that the connection logic meets the same threading
    with or without a display. */
class HeadlessMessageLoop : private juce::Thread,
                            public DatagramReceiver,
                            public ChangeSink
{
public:
    HeadlessMessageLoop();
    ~HeadlessMessageLoop() override;

    /** Datagrams handed over are dispatched by com on this loop. */
    void setDispatcher (MixerConnection* com) noexcept { dispatcher = com; }
    /** Change records posted here are handed to this on the loop. */
    void setRecordHandler (std::function<void (const ChangeMessage&)> handler);

    void call (std::function<void()> job);
    /** Runs job on the loop and waits for it; runs it at once on the loop itself. */
    void callAndWait (std::function<void()> job);
    /** Waits until everything queued so far has run. */
    void sync() { callAndWait ([] {}); }

    bool isLoopThread() const noexcept { return getCurrentThreadId() == getThreadId(); }

    void datagramReceived (const char* data, int size, const juce::String& sender, int senderPort) override;
    void post (const ChangeMessage& message, bool dedupe) override;

private:
    void run() override;

    MixerConnection* dispatcher = nullptr;
    std::function<void (const ChangeMessage&)> recordHandler;
    std::mutex lock;
    std::condition_variable wakeUp;
    std::deque<std::function<void()>> jobs;
};

} // namespace orva
