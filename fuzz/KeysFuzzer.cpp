// The keys file as the editor treats it: read at start over the default
// shortcuts of every command it registers, then written back as at exit.
//
// Each key mapping set joins juce::Desktop as a focus listener, and the
// first use of the Desktop opens the X display (":0.0" when DISPLAY is unset).
// Without one JUCE carries on with no screens, and neither restoring nor
// writing the mappings asks for one, so the fuzzer names a display that
// cannot exist: it then never depends on, or shows up on, an X server that
// happens to run, such as the Xvfb of a GUI test on the first free display.
#include "app/AppFiles.h"
#include "app/CommandTable.h"
#include "app/KeysFile.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
    /** Stands for the editor's application object, which registers only
        JUCEApplication's own command (Quit); it is never initialised. */
    class QuitOnly : public juce::JUCEApplication
    {
    public:
        const juce::String getApplicationName() override { return "ORVA-Edit"; }
        const juce::String getApplicationVersion() override { return {}; }
        void initialise (const juce::String&) override {}
        void shutdown() override {}
    };

    /** The main content component's commands, listed and described from the
        same table as there. */
    class TableTarget : public juce::ApplicationCommandTarget
    {
    public:
        juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }

        void getAllCommands (juce::Array<juce::CommandID>& ids) override
        {
            for (const auto& e : orva::CommandTable::entries())
                ids.add (e.id);
        }

        void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
        {
            orva::CommandTable::fillInfo (id, info);
        }

        bool perform (const InvocationInfo&) override { return false; }
    };

    struct KeysRig
    {
        // The same targets in the same order as the main window registers them.
        KeysRig()
        {
            directory.createDirectory();
            manager.registerAllCommandsForTarget (&table);
            manager.registerAllCommandsForTarget (&application);
        }

        ~KeysRig() { directory.deleteRecursively(); }

        juce::KeyPressMappingSet& mappings() { return *manager.getKeyMappings(); }

        QuitOnly application;
        TableTarget table;
        juce::ApplicationCommandManager manager;
        juce::File directory = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                   .getNonexistentChildFile ("orva-keys-fuzz", "", false);
        juce::File keys = directory.getChildFile (orva::AppFiles::keysFileName);
    };
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    // No colon, so Xlib gives up before it opens any connection.
    setenv ("DISPLAY", "none", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static KeysRig rig;

    if (! rig.keys.replaceWithData (data, size))
        return 0;

    // Every start begins from the defaults, whatever the last input left.
    rig.mappings().resetToDefaultMappings();
    orva::KeysFile::restore (rig.mappings(), rig.keys);
    orva::KeysFile::save (rig.mappings(), rig.keys);
    return 0;
}
