#pragma once

#include "CommandLine.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orva
{

class MainWindow;

/** The application object: it holds the main window, which does the work. */
class EditorApplication : public juce::JUCEApplication
{
public:
    static constexpr const char* name = "ORVA-Edit";
    /** The project's version, as the package carries it. */
    static const char* const versionText;

    /** The options main read from the command line before JUCE started. */
    explicit EditorApplication (const CommandLine& options);
    ~EditorApplication() override;

    const juce::String getApplicationName() override { return name; }
    const juce::String getApplicationVersion() override { return versionText; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    void systemRequestedQuit() override;
    void anotherInstanceStarted (const juce::String&) override {}

private:
    const CommandLine options;
    std::unique_ptr<MainWindow> mainWindow;
};

} // namespace orva
