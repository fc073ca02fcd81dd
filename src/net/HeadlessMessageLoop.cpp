#include "HeadlessMessageLoop.h"

#include "MixerConnection.h"

#include <memory>
#include <string>

namespace orva
{

HeadlessMessageLoop::HeadlessMessageLoop() : juce::Thread ("headless message loop")
{
    startThread();
}

HeadlessMessageLoop::~HeadlessMessageLoop()
{
    signalThreadShouldExit();
    wakeUp.notify_all();
    stopThread (4000);
}

void HeadlessMessageLoop::setRecordHandler (std::function<void (const ChangeMessage&)> handler)
{
    // Swapped on the loop itself, so no record job can meet a half-changed handler.
    callAndWait ([this, h = std::move (handler)]() mutable { recordHandler = std::move (h); });
}

void HeadlessMessageLoop::call (std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> l (lock);
        jobs.push_back (std::move (job));
    }
    wakeUp.notify_one();
}

void HeadlessMessageLoop::callAndWait (std::function<void()> job)
{
    // Waiting here would block the very thread that has to run the job.
    if (isLoopThread())
    {
        job();
        return;
    }

    juce::WaitableEvent done;
    call ([&job, &done] { job(); done.signal(); });
    done.wait (-1);
}

void HeadlessMessageLoop::datagramReceived (const char* data, int size, const juce::String& sender, int senderPort)
{
    call ([this, bytes = std::string (data, (size_t) size), sender, senderPort]
          {
              if (dispatcher != nullptr)
                  dispatcher->dispatch (bytes.data(), (int) bytes.size(), sender, senderPort);
          });
}

void HeadlessMessageLoop::post (const ChangeMessage& message, bool)
{
    call ([this, message]
          {
              if (recordHandler)
                  recordHandler (message);
          });
}

void HeadlessMessageLoop::run()
{
    while (! threadShouldExit())
    {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> l (lock);
            // The 50 ms limit bounds the delay if a stop's notification is missed.
            wakeUp.wait_for (l, std::chrono::milliseconds (50), [this] { return ! jobs.empty() || threadShouldExit(); });
            if (jobs.empty())
                continue;
            job = std::move (jobs.front());
            jobs.pop_front();
        }
        // Run without the lock, so that a job may queue further jobs.
        job();
    }
}

} // namespace orva
