#include "DelayedCall.h"

namespace orva
{

DelayedCall::~DelayedCall()
{
    stopTimer();
}

void DelayedCall::callAfter (int ms, std::function<void()> f)
{
    pending = std::move (f);
    startTimer (ms);
}

void DelayedCall::cancel()
{
    stopTimer();
    pending = nullptr;
}

void DelayedCall::timerCallback()
{
    stopTimer();
    // Taken out first: the call may ask for the next one.
    auto call = std::move (pending);
    pending = nullptr;
    if (call)
        call();
}

} // namespace orva
