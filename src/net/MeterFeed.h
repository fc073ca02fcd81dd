#pragma once

#include "model/MeterStore.h"

namespace orva
{

class ChangeSink;
class ChangeQueue;

/** Announces meter values: each accepted datagram goes straight to the GUI
    as a meter record (meters are too frequent for the change queue), while
    clearing them goes through the queue so that it is ordered after the
    disconnection that caused it. */
class MeterFeed
{
public:
    MeterFeed (MeterStore& store, ChangeQueue& queue) noexcept;

    /** Where meter records go on arrival: the main component's hand-over. */
    void setReceiver (ChangeSink* gui) noexcept { receiver = gui; }

    /** The dispatcher stored new values for this slot. */
    void meterReceived (int slot);
    /** Zeroes every stream and lets every meter fall to the bottom. */
    void clearMeters();

    MeterStore& getStore() noexcept { return store; }

private:
    MeterStore& store;
    ChangeQueue& queue;
    ChangeSink* receiver = nullptr;
};

} // namespace orva
