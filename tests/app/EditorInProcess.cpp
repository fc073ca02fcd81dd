#include "EditorInProcess.h"

#include "app/CommandLine.h"
#include "app/CommandManager.h"

namespace juce
{
    // JUCE's own step of its message loop; modal loops, which would offer
    // one publicly, are not compiled in.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace orva::test
{

EditorInProcess::EditorInProcess()
{
    setenv ("DISPLAY", display.displayName().c_str(), 1);
    char pattern[] = "/tmp/orva-edit-data-XXXXXX";
    if (mkdtemp (pattern) != nullptr)
        dataDir = pattern;
    CommandLine::current().dataDir = dataDir.c_str();

    if (! display.isOpen())
        return;
    gui = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
    window = std::make_unique<MainWindow>();
}

EditorInProcess::~EditorInProcess()
{
    window.reset();
    CommandManager::release();
    gui.reset();
    CommandLine::current().dataDir = {};
    std::error_code ignored;
    std::filesystem::remove_all (dataDir, ignored);
}

bool EditorInProcess::runUntil (const std::function<bool()>& condition, int timeoutMs)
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

} // namespace orva::test
