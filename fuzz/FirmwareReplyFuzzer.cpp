// The mixer's replies during a firmware update. The input is a script of
// replies: each starts with a byte whose low three bits give its length (up
// to 7 bytes, so short, exact and long replies all occur) and whose high bit
// sends it from a stranger's port instead of the mixer's. Each datagram the
// updater sends is answered with the next reply; when the script ends the
// update is cancelled, as the progress window's button would.
#include "model/Clocal.h"
#include "model/Croot.h"
#include "model/LocalTree.h"
#include "model/MixerTree.h"
#include "net/FirmwareUpdater.h"
#include "net/NetworkState.h"

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{
    struct FirmwareRig
    {
        FirmwareRig()
        {
            mixerSide.bindToPort (0, "127.0.0.1");
            stranger.bindToPort (0, "127.0.0.1");
            // Just above the size below which a file cannot be firmware.
            juce::MemoryBlock image ((size_t) orva::FirmwareUpdater::minimumSize + 1024, true);
            image.fillWith (0x5a);
            file.replaceWithData (image.getData(), image.getSize());
            updater.setFailureHoldMs (0);
        }

        ~FirmwareRig()
        {
            updater.cancel();
            updater.stopThread (10000);
            file.deleteFile();
        }

        std::unique_ptr<orva::Croot> mixer = orva::buildMixerTree();
        std::unique_ptr<orva::Clocal> local = orva::buildLocalTree (mixer.get());
        orva::NetworkState state = orva::NetworkState::of (*mixer, *local);
        orva::FirmwareUpdater updater { state };
        juce::DatagramSocket mixerSide { false }, stranger { false };
        juce::File file = juce::File::createTempFile ("orva-firmware-fuzz");
    };

    /** Answers one datagram from the updater; false when the script is used up. */
    bool answer (FirmwareRig& rig, const uint8_t* data, size_t size, size_t& position)
    {
        if (rig.mixerSide.waitUntilReady (true, 20) <= 0)
            return true;

        char received[orva::FirmwareUpdater::datagramSize];
        juce::String host;
        int fromPort = 0;
        if (rig.mixerSide.read (received, (int) sizeof (received), false, host, fromPort) <= 0)
            return true;

        if (position >= size)
            return false;

        const uint8_t head = data[position++];
        const auto length = (size_t) juce::jmin ((size_t) (head & 7), size - position);
        auto& from = (head & 0x80) != 0 ? rig.stranger : rig.mixerSide;
        from.write ("127.0.0.1", fromPort, data + position, (int) length);
        position += length;
        return true;
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static FirmwareRig rig;

    if (size > 256)
        return 0;

    if (! rig.updater.launch ("127.0.0.1", rig.file, rig.mixerSide.getBoundPort()))
        return 0;

    size_t position = 0;
    while (rig.updater.isThreadRunning())
        if (! answer (rig, data, size, position))
            rig.updater.cancel();

    rig.updater.stopThread (10000);
    return 0;
}
