// Meter datagrams: the blob parse in the dispatcher and the store behind it.
// The input is a whole datagram, and its first byte also picks a slot for a
// direct store of the rest, so the store's own checks are fuzzed too.
#include "FuzzMixer.h"

#include "model/MeterStore.h"
#include "net/MixerConnection.h"

#include <cstddef>
#include <cstdint>

namespace
{
    struct MeterRig
    {
        MeterRig()
        {
            com.setRemoteAddress ("127.0.0.1");
            com.setConnected (true);
        }

        orva::fuzz::FuzzMixer mixer;
        orva::MeterStore meters;
        orva::MixerConnection com { *mixer.root, mixer.queue, meters, 10099 };
    };
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static MeterRig rig;

    if (size == 0 || size > 65507)
        return 0;

    rig.com.dispatch (reinterpret_cast<const char*> (data), (int) size, "127.0.0.1", 10099);
    rig.mixer.drain();

    const int slot = (int) (int8_t) data[0];
    const int count = (int) (size - 1) / 2;
    rig.meters.receive (slot, data + 1, count);

    for (int s = 0; s < orva::MeterStore::slotCount; ++s)
        for (int i = 0; i < orva::MeterStore::expectedCount (s); ++i)
            (void) rig.meters.value ((orva::MeterStream) s, i);

    return 0;
}
