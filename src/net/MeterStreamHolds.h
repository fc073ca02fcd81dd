#pragma once

#include "model/MeterStream.h"

#include <array>
#include <functional>
#include <set>

namespace orva
{

class SubscriptionKeeper;

/** Several views may show the same meter stream (the analyser window and
    the analyser behind an EQ curve): the mixer is asked for it while any of
    them holds it, and told to stop only when the last lets go. On the
    message thread only. */
class MeterStreamHolds
{
public:
    MeterStreamHolds (SubscriptionKeeper& sub, std::function<bool()> isConnected);

    /** Takes the stream for holder, or takes it again: the mixer is asked
        afresh with the current selected channel (while connected). */
    void hold (MeterStream stream, const void* holder);
    /** Lets the stream go for holder; the mixer stops it once nobody holds it. */
    void release (MeterStream stream, const void* holder);

    bool isHeld (MeterStream stream) const;

private:
    SubscriptionKeeper& sub;
    std::function<bool()> connected;
    std::array<std::set<const void*>, meterStreamCount> holders;
};

} // namespace orva
