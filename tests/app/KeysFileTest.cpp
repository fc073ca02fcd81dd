/*
 * Checks how changed shortcuts are stored, read back and refused. Most checks run in this process:
 * a command manager filled from the shared command table supplies default key mappings, a test
 * changes them or writes a file, and KeysFile saves or restores them. Two tests also start the
 * real editor on the same keys file, to see that it uses the stored keys and keeps them at exit.
 * JUCE's GUI classes need a display and an initialised JUCE, so the fixture sets both up before a
 * test body runs.
 */
#include "EditorFixture.h"

#include "app/CommandTable.h"
#include "app/KeysFile.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <functional>
#include <sys/stat.h>

namespace orva::test
{

namespace
{
    using namespace std::chrono_literals;

    // Saved files write command IDs as hexadecimal digits without a prefix, so this one appears as
    // commandId "2044" and setup as "2010".
    constexpr juce::CommandID play = 0x2044;
    constexpr juce::CommandID setup = 0x2010;

    /** The editor's command set without the editor: the same table. */
    class TableTarget : public juce::ApplicationCommandTarget
    {
    public:
        // Ends the command chain here: no other target is asked.
        juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
        void getAllCommands (juce::Array<juce::CommandID>& ids) override
        {
            for (const auto& e : CommandTable::entries())
                ids.add (e.id);
        }
        void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
        {
            CommandTable::fillInfo (id, info);
        }
        // Claims success without doing anything, as the tests look at the mappings and never at
        // the effect of a command.
        bool perform (const InvocationInfo&) override { return true; }
    };

    /** JUCE's GUI classes in this process, on a display of its own. */
    struct JuceGui
    {
        JuceGui()
        {
            // Must come before JUCE is initialised, which connects to the display named here. The
            // 1 replaces a DISPLAY that is already set.
            setenv ("DISPLAY", session().displayName().c_str(), 1);
            initialiser = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
        }

        static XSession& session()
        {
            // Made on first use and shared by every later JuceGui in the process, so it outlives
            // each initialiser that connects to it.
            static XSession s;
            return s;
        }

        // A pointer, so that construction can wait until the constructor body has set DISPLAY; a
        // plain member would be initialised before that.
        std::unique_ptr<juce::ScopedJuceInitialiser_GUI> initialiser;
    };

    // A command manager at its default keys. Each instance has its own mappings, so changes to one
    // cannot reach another.
    struct Commands
    {
        Commands()
        {
            // Registration comes first because the reset takes its default keys from the
            // registered commands.
            manager.registerAllCommandsForTarget (&target);
            manager.getKeyMappings()->resetToDefaultMappings();
        }

        juce::KeyPressMappingSet& mappings() { return *manager.getKeyMappings(); }

        TableTarget target;
        juce::ApplicationCommandManager manager;
    };

    // The pointers belong to e and are valid only while its document lives.
    std::vector<juce::XmlElement*> children (const juce::XmlElement& e, const char* tag)
    {
        std::vector<juce::XmlElement*> list;
        for (auto* c : e.getChildWithTagNameIterator (tag))
            list.push_back (c);
        return list;
    }
}

//==============================================================================
class KeysFileTest : public EditorFixture
{
protected:
    // Built before the test body and destroyed after its locals, so the managers and components
    // made in a test stay within JUCE's lifetime.
    JuceGui gui;
};

TEST_F (KeysFileTest, RemappingPlayToF5WritesOneMappingAndOneUnmapping)
{
    Commands commands;
    auto& mappings = commands.mappings();
    // The removal below goes by index, so this makes sure which key is being removed.
    ASSERT_TRUE (mappings.containsMapping (play, juce::KeyPress (juce::KeyPress::spaceKey, juce::ModifierKeys::shiftModifier, 0)));

    // What the key mapping editor does: remove the key, add another.
    mappings.removeKeyPress (play, 0);
    mappings.addKeyPress (play, juce::KeyPress (juce::KeyPress::F5Key));

    const auto file = dataDir() / "ORVAEdit.keys";
    ASSERT_TRUE (KeysFile::save (mappings, juce::File (file.string())));

    auto document = juce::parseXML (juce::File (file.string()));
    ASSERT_NE (document, nullptr);
    EXPECT_TRUE (document->hasTagName ("KEYMAPPINGS"));
    // Based on defaults, the file lists only differences: one added key and one removed key, not
    // the whole table.
    EXPECT_TRUE (document->getBoolAttribute ("basedOnDefaults"));

    const auto added = children (*document, "MAPPING");
    const auto removed = children (*document, "UNMAPPING");
    ASSERT_EQ (added.size(), 1u);
    ASSERT_EQ (removed.size(), 1u);
    EXPECT_EQ (added[0]->getStringAttribute ("commandId"), "2044");
    EXPECT_EQ (added[0]->getStringAttribute ("description"), "Select 'PLAY'");
    EXPECT_EQ (added[0]->getStringAttribute ("key"), "F5");
    EXPECT_EQ (removed[0]->getStringAttribute ("commandId"), "2044");
    // Compared as a key press, so the order or spelling of the modifiers in the text does not
    // matter.
    EXPECT_EQ (juce::KeyPress::createFromDescription (removed[0]->getStringAttribute ("key")),
               juce::KeyPress (juce::KeyPress::spaceKey, juce::ModifierKeys::shiftModifier, 0));

    // A fresh start from the defaults reads it back.
    Commands next;
    EXPECT_NE (KeysFile::restore (next.mappings(), juce::File (file.string())), nullptr);
    EXPECT_EQ (next.mappings().findCommandForKeyPress (juce::KeyPress (juce::KeyPress::F5Key)), play);
    EXPECT_FALSE (next.mappings().containsMapping (play, juce::KeyPress (juce::KeyPress::spaceKey,
                                                                         juce::ModifierKeys::shiftModifier, 0)));

    // The editor itself keeps it: what it writes at exit still says F5.
    ASSERT_TRUE (startEditor());
    ASSERT_TRUE (waitForMainWindow()) << editorOutput();
    EXPECT_EQ (closeEditor(), 0) << describe();
    auto rewritten = juce::parseXML (juce::File (file.string()));
    ASSERT_NE (rewritten, nullptr);
    const auto again = children (*rewritten, "MAPPING");
    ASSERT_EQ (again.size(), 1u);
    EXPECT_EQ (again[0]->getStringAttribute ("key"), "F5");
    EXPECT_EQ (children (*rewritten, "UNMAPPING").size(), 1u);
}

// An unreadable keys file is kept at exit unless keys were changed since.
TEST_F (KeysFileTest, OnlyChangedKeysDifferFromTheDefaults)
{
    Commands commands;
    EXPECT_FALSE (KeysFile::differsFromDefaults (commands.mappings()));
    commands.mappings().addKeyPress (play, juce::KeyPress (juce::KeyPress::F5Key));
    EXPECT_TRUE (KeysFile::differsFromDefaults (commands.mappings()));
    // Going back to the defaults must count as no difference, even though the keys were changed in
    // between.
    commands.mappings().resetToDefaultMappings();
    EXPECT_FALSE (KeysFile::differsFromDefaults (commands.mappings()));
}

TEST_F (KeysFileTest, TheTabCommandsCannotBeRemappedInTheEditor)
{
    Commands commands;
    juce::KeyMappingEditorComponent editor (commands.mappings(), true);

    for (const auto& e : CommandTable::entries())
    {
        const bool tabCommand = e.id == 0x2020 || e.id == 0x2021;
        // The component takes this from the flags that the table fills in for each command, so a
        // flag missing from a tab command, or set on another one, fails here.
        EXPECT_EQ (editor.isCommandReadOnly (e.id), tabCommand) << e.name;
    }
}

TEST_F (KeysFileTest, NoTwoCommandsShareAKey)
{
    Commands commands;
    // The lookup yields a single command per key. If two entries had the same key, both would get
    // the same answer and one would fail; an entry without a valid key fails too.
    for (const auto& e : CommandTable::entries())
        EXPECT_EQ (commands.mappings().findCommandForKeyPress (e.key), e.id) << e.name;
}

TEST_F (KeysFileTest, TheNextStartUsesTheStoredKeys)
{
    // Setup moves from F9 to F5.
    Commands commands;
    commands.mappings().removeKeyPress (setup, 0);
    commands.mappings().addKeyPress (setup, juce::KeyPress (juce::KeyPress::F5Key));
    ASSERT_TRUE (KeysFile::save (commands.mappings(), juce::File (keysFile().string())));

    ASSERT_TRUE (startEditor());
    ASSERT_TRUE (waitForMainWindow()) << editorOutput();

    const auto opened = openWindowWithKey ("F5", "Setup");
    ASSERT_TRUE (opened) << "F5 did not open the Setup window";
    x.focus (*opened);
    x.key ("Escape");
    ASSERT_TRUE (XSession::waitUntil ([&] { return ! x.findWindow ("Setup"); }, 5s));

    // Keys go to the focused window, and the Setup window that had the focus is gone.
    x.focus (*mainWindow);
    x.key ("F9");
    EXPECT_FALSE (x.waitForWindow ("Setup", 1500ms)) << "F9 still opens the Setup window";
    EXPECT_EQ (closeEditor(), 0) << describe();
}

TEST_F (KeysFileTest, AKeysFileThatIsNoDocumentLeavesTheDefaults)
{
    std::filesystem::create_directories (dataDir());
    // The last one made JUCE's parser loop for ever (found by fuzz_keys).
    for (const std::string junk : { "", "not xml at all", "<SOMETHING/>",
                                    "<KEYMAPPINGS basedOnDefaults=\"1\"><?pi?>text</KEYMAPPINGS>" })
    {
        writeFile (keysFile().string(), junk);
        Commands commands;
        EXPECT_EQ (KeysFile::restore (commands.mappings(), juce::File (keysFile().string())), nullptr) << junk;
        EXPECT_EQ (commands.mappings().findCommandForKeyPress (juce::KeyPress (juce::KeyPress::F9Key)), setup);
    }

    // The junk file has to go first, since a folder cannot be created where a file exists.
    std::filesystem::remove (keysFile());
    std::filesystem::create_directories (keysFile());
    Commands commands;
    EXPECT_EQ (KeysFile::restore (commands.mappings(), juce::File (keysFile().string())), nullptr);
}

// JUCE's string and XML functions run past the end of a buffer on what is
// not well-formed (found by fuzz_keys); such a file never reaches them, and
// what is no file of a sane size is not read at all.
TEST_F (KeysFileTest, AKeysFileThatIsNoUtf8TextOrNoFileLeavesTheDefaults)
{
    std::filesystem::create_directories (dataDir());
    // The text has a NUL inside the description. It is turned into a string by sizeof less the
    // closing NUL, because a length found by searching for the first NUL would cut it off there.
    static const char withNul[] = "<KEYMAPPINGS basedOnDefaults=\"1\"><MAPPING commandId=\"2010\" description=\"\0\" "
                                  "key=\"F5\"/></KEYMAPPINGS>";
    const auto finding = [] (const char* name) {
        juce::MemoryBlock bytes;
        EXPECT_TRUE (juce::File (FUZZ_KEYS_CORPUS).getChildFile (name).loadFileAsData (bytes)) << name;
        return std::string (static_cast<const char*> (bytes.getData()), bytes.getSize());
    };
    // In the fourth text, the byte E9 would begin a three-byte UTF-8 sequence, but a quote follows
    // it.
    const std::string texts[] = {
        finding ("finding-1"), // as found, with the rest of its bytes
        finding ("finding-2"), // "<a>&#x": the reference that ends the text
        "<KEYMAPPINGS basedOnDefaults=\"1\"><MAPPING commandId=\"2010\" description=\"&#x\"/></KEYMAPPINGS>",
        "<KEYMAPPINGS basedOnDefaults=\"1\"><MAPPING commandId=\"2010\" description=\"\xe9\" key=\"F5\"/></KEYMAPPINGS>",
        std::string (withNul, sizeof (withNul) - 1),
    };

    // Each case is a name for the failure trace and a function that puts its file in place, run
    // only when its turn comes.
    std::vector<std::pair<std::string, std::function<void()>>> cases;
    for (const auto& text : texts)
        cases.emplace_back (testing::PrintToString (text), [&, text] { writeFile (keysFile().string(), text); });
    cases.emplace_back ("a link to /dev/zero", [&] { std::filesystem::create_symlink ("/dev/zero", keysFile()); });
    // Opening a pipe for reading normally blocks until a writer appears, so a restore that simply
    // opened it would hang.
    cases.emplace_back ("a pipe", [&] { ASSERT_EQ (::mkfifo (keysFile().c_str(), 0600), 0); });

    for (const auto& [name, make] : cases)
    {
        SCOPED_TRACE (name);
        // Removes the link itself, not its target. Without this, mkfifo would fail on the path the
        // link still occupies.
        std::filesystem::remove (keysFile());
        make();
        Commands commands;
        EXPECT_EQ (KeysFile::restore (commands.mappings(), juce::File (keysFile().string())), nullptr);
        EXPECT_EQ (commands.mappings().findCommandForKeyPress (juce::KeyPress (juce::KeyPress::F9Key)), setup);
    }
}

} // namespace orva::test
