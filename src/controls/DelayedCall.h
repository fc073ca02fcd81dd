#pragma once

#include <juce_events/juce_events.h>

#include <functional>

namespace orva
{

/** Calls a function once, a while after it was asked to, on the message
    thread; the call goes with its holder. juce::Timer::callAfterDelay keeps
    its timer until it fires, so one still pending when the program ends is
    never freed, and its function may outlive what it points to. */
class DelayedCall : private juce::Timer
{
public:
    DelayedCall() = default;
    ~DelayedCall() override;

    /** Calls f after ms milliseconds, in place of any call still pending. */
    void callAfter (int ms, std::function<void()> f);
    /** Forgets a pending call. */
    void cancel();
    bool isPending() const noexcept { return isTimerRunning(); }

private:
    void timerCallback() override;

    std::function<void()> pending;

    JUCE_DECLARE_NON_COPYABLE (DelayedCall)
};

} // namespace orva
