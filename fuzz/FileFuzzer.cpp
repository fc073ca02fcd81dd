// Every file the editor loads, read from disk as the loaders read it: the
// first byte picks scene, routing scene, channel preset, effect preset or
// init file; the rest is the file.
#include "FuzzMixer.h"

#include "model/Strip.h"
#include "model/EffectSlot.h"
#include "scenes/InitFile.h"
#include "scenes/SceneFiles.h"

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>

namespace
{
    // Members are built in the order they are declared: the mixer comes first because the loaders
    // refer to its tree and queue, and directory stands before init, which is given it.
    struct FileRig
    {
        FileRig()  { directory.createDirectory(); }
        ~FileRig() { directory.deleteRecursively(); }

        orva::fuzz::FuzzMixer mixer;
        orva::SceneFiles files { *mixer.root, mixer.queue };
        juce::File directory = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                   .getNonexistentChildFile ("orva-file-fuzz", "", false);
        orva::InitFile init { *mixer.root, directory };
    };

    void load (FileRig& rig, uint8_t which, const juce::File& file)
    {
        auto& root = *rig.mixer.root;

        switch (which % 5)
        {
            case 0:  rig.files.loadScene (file); break;
            case 1:  rig.files.loadRoutingScene (file, [] (const char*, int) { return true; }); break;
            // Dividing by 5 reuses the rest of the byte as an index: 17 gives 17 % 5 = 2, a
            // channel preset, and 17 / 5 = 3, taken modulo Strip::count.
            case 2:  rig.files.loadChannelPreset (file, *root.channels[(which / 5) % orva::Strip::count]); break;
            case 3:  rig.files.loadEffectPreset (file, (which / 5) % orva::EffectSlot::count); break;
            default: rig.init.readInitFile(); break;
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static FileRig rig;

    if (size == 0)
        return 0;

    const uint8_t which = data[0];
    // readInitFile takes no path, so its input has to be written where the init object looks for
    // it; the other loaders are handed the file.
    const auto file = (which % 5 == 4) ? rig.init.getFile() : rig.directory.getChildFile ("fuzzed.scn");

    // A one-byte input writes an empty file, which the loaders then meet as well.
    if (! file.replaceWithData (data + 1, size - 1))
        return 0;

    load (rig, which, file);
    rig.mixer.drain();
    return 0;
}
