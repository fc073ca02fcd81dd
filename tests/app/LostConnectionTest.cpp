#include "EditorInProcess.h"
#include "MessageLoop.h"

#include "app/EditorSession.h"
#include "net/ConnectionManager.h"
#include "net/MixerConnection.h"
#include "net/SubscriptionKeeper.h"

#include <gtest/gtest.h>

#include <atomic>

namespace orva::test
{

TEST (LostConnection, TheConnectionPageFollowsOnTheMessageThread)
{
    EditorInProcess editor;
    ASSERT_TRUE (editor.isRunning()) << "no X server (Xvfb) could be started";
    auto& session = editor.session();
    auto& connection = session.getConnection();
    auto& com = session.getCom();

    // The page redraws itself from this; its controls belong to the message thread.
    std::atomic<int> onMessageThread { 0 }, elsewhere { 0 };
    auto redraw = connection.onChanged;
    connection.onChanged = [&, redraw] {
        if (! juce::MessageManager::getInstance()->isThisTheMessageThread())
        {
            ++elsewhere;
            return;
        }
        ++onMessageThread;
        if (redraw)
            redraw();
    };

    // A mixer that sent meters once and then went away.
    com.setConnected (true);
    session.getSub().meterArrived();

    EXPECT_TRUE (runMessagesUntil ([&] { return ! com.isConnected() && onMessageThread > 0; },
                                  (int) SubscriptionKeeper::lostAfterMs + 5000));
    EXPECT_EQ (elsewhere.load(), 0);
    EXPECT_FALSE (com.isConnected());
}

} // namespace orva::test
