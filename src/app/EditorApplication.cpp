#include "EditorApplication.h"

#include "MainWindow.h"
#include "QuitOnSignal.h"

namespace orva
{

const char* const EditorApplication::versionText = ORVA_EDIT_VERSION;

EditorApplication::EditorApplication (const CommandLine& startOptions) : options (startOptions) {}
EditorApplication::~EditorApplication() = default;

void EditorApplication::initialise (const juce::String&)
{
    mainWindow = std::make_unique<MainWindow> (options);

    // A logout or shutdown ends the editor as Ctrl+Q does.
    QuitOnSignal::install ([] {
        if (auto* app = juce::JUCEApplication::getInstance())
            app->systemRequestedQuit();
    });
}

void EditorApplication::shutdown()
{
    if (mainWindow != nullptr)
        mainWindow->saveState();
    mainWindow.reset();
    QuitOnSignal::remove();
}

void EditorApplication::systemRequestedQuit()
{
    // Ctrl+Q and the desktop's quit take the same way out as the close
    // button, so that open windows and changed shortcuts are kept as well.
    // Later, not now: Ctrl+Q arrives through the command manager, which that
    // way out deletes.
    juce::MessageManager::callAsync ([this] {
        if (mainWindow != nullptr)
            mainWindow->closeButtonPressed();
        else
            quit();
    });
}

} // namespace orva
