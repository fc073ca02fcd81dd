#include "Process.h"
#include "XSession.h"

#include "app/AppContext.h"
#include "app/CommandLine.h"
#include "app/CommandManager.h"
#include "app/MainWindow.h"
#include "net/ConnectionManager.h"
#include "net/OscCom.h"
#include "net/OscSub.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

namespace juce
{
    // JUCE's own step of its message loop; modal loops, which would offer
    // one publicly, are not compiled in.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace orva::test
{

namespace
{
    /** The editor's main window in this process, on a display of its own,
        with its data directory in a temporary folder. */
    struct EditorInProcess
    {
        EditorInProcess()
        {
            setenv ("DISPLAY", display.displayName().c_str(), 1);
            dataDir = makeTempDirectory ("orva-edit-data-");
            CommandLine::current().dataDir = dataDir.c_str();

            if (! display.isOpen())
                return;
            gui = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
            window = std::make_unique<MainWindow>();
        }

        ~EditorInProcess()
        {
            window.reset();
            CommandManager::release();
            gui.reset();
            CommandLine::current().dataDir = {};
            std::error_code ignored;
            std::filesystem::remove_all (dataDir, ignored);
        }

        /** Runs the message loop until condition holds or timeoutMs pass. */
        bool runUntil (const std::function<bool()>& condition, int timeoutMs)
        {
            const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
            while (! condition())
            {
                if ((juce::int32) (deadline - juce::Time::getMillisecondCounter()) <= 0)
                    return false;
                if (! juce::dispatchNextMessageOnSystemQueue (true))
                    juce::Thread::sleep (5);
            }
            return true;
        }

        XSession display;
        std::filesystem::path dataDir;
        std::unique_ptr<juce::ScopedJuceInitialiser_GUI> gui;
        std::unique_ptr<MainWindow> window;
    };
}

TEST (LostConnection, TheConnectionPageFollowsOnTheMessageThread)
{
    EditorInProcess editor;
    ASSERT_TRUE (editor.display.isOpen()) << "no X server (Xvfb) could be started";
    auto& app = AppContext::get();
    ASSERT_NE (app.connection, nullptr);

    // The page redraws itself from this; its controls belong to the message thread.
    std::atomic<int> onMessageThread { 0 }, elsewhere { 0 };
    auto redraw = app.connection->onChanged;
    app.connection->onChanged = [&, redraw] {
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
    app.com->setConnected (true);
    app.sub->meterArrived();

    EXPECT_TRUE (editor.runUntil ([&] { return ! app.com->isConnected() && onMessageThread > 0; },
                                  (int) OscSub::lostAfterMs + 5000));
    EXPECT_EQ (elsewhere.load(), 0);
    EXPECT_FALSE (app.com->isConnected());
}

} // namespace orva::test
