// One received datagram, as the receive thread hands it over: dispatched
// once as from the connected mixer and once while not connected, then the
// queue applies whatever it took into the tree.
#include "FuzzMixer.h"

#include "model/MeterStore.h"
#include "net/MixerConnection.h"

#include <cstddef>
#include <cstdint>

namespace
{
    struct DatagramRig
    {
        DatagramRig()
        {
            mixer.queue.setLink (&com);
            com.setRemoteAddress ("127.0.0.1");
        }

        ~DatagramRig() { mixer.queue.setLink (nullptr); }

        orva::fuzz::FuzzMixer mixer;
        orva::MeterStore meters;
        // An unused port: whatever the tree sends back goes nowhere.
        orva::MixerConnection com { *mixer.root, mixer.queue, meters, 10099 };
    };
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static DatagramRig rig;

    // The receive thread reads at most one datagram's worth.
    if (size > 65507)
        return 0;

    const auto* bytes = reinterpret_cast<const char*> (data);

    rig.com.setConnected (true);
    rig.com.dispatch (bytes, (int) size, "127.0.0.1", 10099);
    rig.mixer.drain();

    rig.com.setConnected (false);
    rig.com.dispatch (bytes, (int) size, "10.0.0.7", 10099);
    rig.com.abandonRequest();
    return 0;
}
