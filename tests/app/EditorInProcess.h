#pragma once

#include "XSession.h"

#include "app/MainWindow.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace orva::test
{

/** The editor's main window in this process, on a display of its own, with
    its data directory in a temporary folder: for what only the running
    program's insides show. */
struct EditorInProcess
{
    EditorInProcess();
    ~EditorInProcess();

    /** Runs the message loop until condition holds or timeoutMs pass. */
    bool runUntil (const std::function<bool()>& condition, int timeoutMs);

    XSession display;
    std::filesystem::path dataDir;
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> gui;
    std::unique_ptr<MainWindow> window;
};

} // namespace orva::test
