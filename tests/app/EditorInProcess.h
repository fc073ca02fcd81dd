#pragma once

#include "XSession.h"

#include "app/MainWindow.h"

#include <filesystem>
#include <memory>

namespace orva
{
class EditorSession;
}

namespace orva::test
{

/** The editor's main window in this process, on a display of its own, with
    its data directory in a temporary folder: for what only the running
    program's insides show. */
struct EditorInProcess
{
    EditorInProcess();
    ~EditorInProcess();

    /** Whether the display and the main window are there. */
    bool isRunning() const noexcept { return display.isOpen() && window != nullptr; }
    EditorSession& session();

    XSession display;
    std::filesystem::path dataDir;
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> gui;
    std::unique_ptr<MainWindow> window;
};

} // namespace orva::test
