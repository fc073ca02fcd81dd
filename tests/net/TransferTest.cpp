#include "ConnectionTestSupport.h"

#include <set>

using namespace orva;
using namespace orva::test;

namespace
{
    /** The transfer against a mixer that answers only what the test answers. */
    struct TransferAgainstSilentMixer : AgainstSilentMixer
    {
        /** What the mixer received from the start of the transfer on, until
            it has been quiet for a while. */
        std::vector<std::string> firstBurst()
        {
            auto first = mixer.receive (3000);
            if (first.empty())
                return {};
            auto rest = received (200);
            rest.insert (rest.begin(), std::string (first.c_str()));
            return rest;
        }
    };
}

TEST_F (TransferAgainstSilentMixer, KeepsItsWindowInFlightAndEachAnswerFreesOneSlot)
{
    struct Case { int slowSync, window; };
    const auto& list = SyncLists::preferences();

    for (const auto c : { Case { 0, NetworkState::requestWindowSize }, Case { 1, 1 } })
    {
        SCOPED_TRACE (c.window);
        // Set offline: a preference changed while connected goes to the mixer too.
        editor.com.setConnected (false);
        editor.mixer->localPrefs->slowsync->setIndex (c.slowSync);
        ASSERT_TRUE (editor.drain());
        editor.com.setConnected (true);
        editor.local->syncDir->setIndex (NetworkState::mixerToEditor);
        ASSERT_TRUE (editor.transfer.launch());

        // The first paths of the list, each sent when issued and once more at
        // once, and not one path beyond the window.
        const auto burst = firstBurst();
        const std::set<std::string> asked (burst.begin(), burst.end());
        EXPECT_EQ (asked, std::set<std::string> (list.begin(), list.begin() + c.window));
        for (const auto& path : asked)
            EXPECT_GE (std::count (burst.begin(), burst.end(), path), 2) << path;

        // The answer to the newest request frees one slot, whatever the order;
        // a second answer to the same request (to its resend) frees nothing.
        const auto& newest = list[(size_t) c.window - 1];
        answer (oscMessage (newest.c_str()));
        answer (oscMessage (newest.c_str()));

        std::set<std::string> next;
        for (const auto& path : received (200))
            if (asked.count (path) == 0)
                next.insert (path);
        EXPECT_EQ (next, std::set<std::string> { list[(size_t) c.window] });

        editor.transfer.cancel();
        ASSERT_TRUE (editor.waitForTransfer (2000));
        EXPECT_FALSE (editor.com.isRequestPending());
        EXPECT_EQ (editor.local->sync->getIndex(), 0);
        received(); // the clock and the meter subscriptions
    }
}
