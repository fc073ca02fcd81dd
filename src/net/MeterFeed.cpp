/*
 * Turns slots of the meter store into change records, one on arrival or all of them when cleared.
 */
#include "MeterFeed.h"

#include "model/ChangeQueue.h"

namespace orva
{

MeterFeed::MeterFeed (MeterStore& s, ChangeQueue& q) noexcept : store (s), queue (q) {}

void MeterFeed::meterReceived (int slot)
{
    if (receiver != nullptr && slot >= 0 && slot < MeterStore::slotCount)
        receiver->post (ChangeMessage::meters ((MeterStream) slot, store.values ((MeterStream) slot)), false);
}

void MeterFeed::clearMeters()
{
    // Cleared before the records are built, so that they are made from the emptied store.
    store.clear();

    for (int slot = 0; slot < MeterStore::slotCount; ++slot)
        queue.post (ChangeMessage::meters ((MeterStream) slot, store.values ((MeterStream) slot)), false);
}

} // namespace orva
