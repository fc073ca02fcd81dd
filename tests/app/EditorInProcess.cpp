/*
 * Points DISPLAY at the private display, then starts JUCE and the main window in this process;
 * without a display both stay null. session() dereferences the window, so check isRunning() first.
 */
#include "EditorInProcess.h"

#include "app/CommandLine.h"
#include "app/MainContentComponent.h"

namespace orva::test
{

EditorInProcess::EditorInProcess()
{
    setenv ("DISPLAY", display.displayName().c_str(), 1);
    char pattern[] = "/tmp/orva-edit-data-XXXXXX";
    if (mkdtemp (pattern) != nullptr)
        dataDir = pattern;
    CommandLine options;
    options.dataDir = dataDir.c_str();

    if (! display.isOpen())
        return;
    gui = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
    window = std::make_unique<MainWindow> (options);
}

EditorInProcess::~EditorInProcess()
{
    // The window goes before the JUCE it runs on.
    window.reset();
    gui.reset();
    std::error_code ignored;
    std::filesystem::remove_all (dataDir, ignored);
}

EditorSession& EditorInProcess::session()
{
    return window->getContent().getSession();
}

} // namespace orva::test
