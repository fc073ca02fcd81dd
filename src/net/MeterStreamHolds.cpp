#include "MeterStreamHolds.h"

#include "SubscriptionKeeper.h"

namespace orva
{

MeterStreamHolds::MeterStreamHolds (SubscriptionKeeper& s, std::function<bool()> isConnected)
    : sub (s), connected (std::move (isConnected))
{
}

void MeterStreamHolds::hold (MeterStream stream, const void* holder)
{
    if (streamNumber (stream) >= meterStreamCount || holder == nullptr)
        return;

    holders[(size_t) streamNumber (stream)].insert (holder);
    if (connected != nullptr && connected())
        sub.subscribe (stream);
}

void MeterStreamHolds::release (MeterStream stream, const void* holder)
{
    if (streamNumber (stream) >= meterStreamCount)
        return;

    auto& set = holders[(size_t) streamNumber (stream)];
    if (set.erase (holder) == 0 || ! set.empty())
        return;

    if (connected != nullptr && connected())
        sub.unsubscribe (stream);
}

bool MeterStreamHolds::isHeld (MeterStream stream) const
{
    return streamNumber (stream) < meterStreamCount && ! holders[(size_t) streamNumber (stream)].empty();
}

} // namespace orva
