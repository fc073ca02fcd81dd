#include "MessageLoop.h"

#include "app/EditorSession.h"
#include "model/Strip.h"
#include "model/StripMix.h"
#include "model/MixerConfig.h"
#include "model/GroupMembership.h"
#include "model/EditorState.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/ChangeRecordMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace orva::test
{

namespace
{
    /** Where the pages would be: takes the records the session hands over. */
    struct Receiver : juce::MessageListener
    {
        void handleMessage (const juce::Message& message) override
        {
            if (auto* m = dynamic_cast<const ChangeRecordMessage*> (&message))
            {
                records.push_back (m->message);
                if (! juce::MessageManager::getInstance()->isThisTheMessageThread())
                    ++offThread;
            }
        }

        // Matches by parameter address and counts local changes alone, so a record of another type
        // for the same parameter does not end a wait.
        bool got (const Parameter* p) const
        {
            return std::any_of (records.begin(), records.end(), [p] (auto& r) { return r.type() == ChangeType::localChange && r.parameter() == p; });
        }

        std::vector<ChangeMessage> records;
        int offThread = 0;
    };

    // Neither method calls back, so a question the session asks stays unanswered and cannot block
    // the test.
    struct Silent : QuestionBox
    {
        void warn (Icon, const std::string&, const std::string&) override {}
        void ask (Icon, const std::string&, const std::string&, const std::vector<std::string>&,
                  std::function<void (int)>) override {}
    };

    struct Recorded : QuestionBox
    {
        void warn (Icon, const std::string& title, const std::string& message) override
        {
            warnings.push_back (title + ": " + message);
        }
        void ask (Icon, const std::string&, const std::string&, const std::vector<std::string>&,
                  std::function<void (int)>) override {}
        std::vector<std::string> warnings;
    };

    class EditorSessionTest : public ::testing::Test
    {
    protected:
        EditorSessionTest()
        {
            char pattern[] = "/tmp/orva-session-XXXXXX";
            if (mkdtemp (pattern) != nullptr)
                dir = pattern;
        }

        ~EditorSessionTest() override
        {
            std::error_code ignored;
            std::filesystem::remove_all (dir, ignored);
        }

        // Declared first and so destroyed last: the receiver is a JUCE message listener and needs
        // the message manager until it is gone.
        juce::ScopedJuceInitialiser_GUI gui;
        std::filesystem::path dir;
        Receiver receiver;
        Silent questions;
    };
}

TEST_F (EditorSessionTest, AnEditReachesThePagesOnTheMessageThreadWithTheMixersOwnReactionsOffline)
{
    CommandLine options;
    options.dataDir = dir.string();
    auto session = std::make_unique<EditorSession> (receiver, questions, options);

    // A first start writes the init file with the defaults at once.
    EXPECT_TRUE (std::filesystem::exists (dir / "ORVAEdit.init"));

    auto& mixer = session->getMixer();
    auto* member = mixer.channels[0];
    // The starting point is a channel that is on and belongs to the first mute group; the session
    // has to have reported the membership before the group is switched.
    member->mix->on->setIndex (1);
    member->grp->mute->setIndex (1);
    ASSERT_TRUE (runMessagesUntil ([&] { return receiver.got (member->grp->mute); }, 5000));
    // Switching the channel on may have left a record for mix->on, which would satisfy the next
    // wait before the group had done anything.
    receiver.records.clear();

    auto* group = mixer.config->muteGroups[0];
    group->setIndex (1);

    // Offline, the session mutes the group's members as the mixer would.
    ASSERT_TRUE (runMessagesUntil ([&] { return receiver.got (group) && receiver.got (member->mix->on); }, 5000));
    EXPECT_EQ (member->mix->on->getIndex(), 0);
    EXPECT_EQ (receiver.offThread, 0);

    // Taken down with its threads running and records on their way.
    group->setIndex (0);
    session.reset();
}

// A show prepared offline lives only in the init file: a folder that takes
// no file lost it at exit without a word.
TEST_F (EditorSessionTest, TheFirstFailedWriteOfTheInitFileIsToldOnceAndTheWritesGoOn)
{
    CommandLine options;
    options.dataDir = dir.string();
    Recorded told;
    auto session = std::make_unique<EditorSession> (receiver, told, options);
    auto* fader = session->getMixer().channels[2]->mix->fader;

    // The folder is gone and a file has its name.
    std::filesystem::remove_all (dir);
    ASSERT_TRUE (juce::File (dir.string()).replaceWithText ("in the way"));

    // The exit's write puts up no box, which no one would see.
    session->writeInitFile();
    EXPECT_TRUE (told.warnings.empty());

    fader->setIndex (100);
    ASSERT_TRUE (runMessagesUntil ([&] { return ! told.warnings.empty(); }, 10000));
    EXPECT_NE (told.warnings[0].find ("Settings cannot be saved: " + dir.string() + ": "), std::string::npos)
        << told.warnings[0];
    EXPECT_NE (told.warnings[0].find ("(the folder cannot be made"), std::string::npos) << told.warnings[0];

    // Told once: the exit's write fails too, and says nothing more.
    session->writeInitFile();
    EXPECT_EQ (told.warnings.size(), 1u);

    // The folder comes back: the next edit is written without a word.
    std::filesystem::remove (dir);
    std::filesystem::create_directories (dir);
    fader->setIndex (200);
    ASSERT_TRUE (runMessagesUntil ([&] { return std::filesystem::exists (dir / "ORVAEdit.init"); }, 10000));
    EXPECT_EQ (told.warnings.size(), 1u);
    session.reset();
}

} // namespace orva::test
