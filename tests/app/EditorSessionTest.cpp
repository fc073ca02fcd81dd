/*
 * Runs an EditorSession without a window and follows one mute group edit from the model to the
 * listener that stands in for the pages. The session posts change records, runMessagesUntil pumps
 * the message loop, and Receiver collects them until the expected parameter turns up. No mixer is
 * connected, so the muting of the group's member has to come from the session itself.
 */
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

} // namespace orva::test
