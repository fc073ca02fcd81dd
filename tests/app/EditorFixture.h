#pragma once

#include "Process.h"
#include "XSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace orva::test
{

/** The real editor on a private X server, with a home directory of its own. */
class EditorFixture : public ::testing::Test
{
protected:
    static constexpr const char* notConnected = "ORVA Edit [Device: (Not Connected)]";

    void SetUp() override;
    void TearDown() override;

    /** Starts the editor; false when it could not be started. The data
        folder variable is unset unless dataDirVariable names a folder. */
    bool startEditor (const std::vector<std::string>& arguments = {}, const std::string& dataDirVariable = {});
    /** Waits for the main window and gives it the keyboard. */
    std::optional<XWindowId> waitForMainWindow (std::chrono::milliseconds timeout = std::chrono::seconds (20));
    /** Presses a key in the main window until the window it opens is there
        and stays (the keys work once the editor has finished starting). */
    std::optional<XWindowId> openWindowWithKey (const std::string& key, const std::string& title);
    std::optional<XWindowId> openSetupWindow() { return openWindowWithKey ("F9", "Setup"); }
    /** A click into the main window and Ctrl+Q, as a user quits; the
        editor's exit code. */
    std::optional<int> closeEditor();

    std::filesystem::path dataDir() const { return home / ".config" / "ORVA-Edit"; }
    std::filesystem::path initFile() const { return dataDir() / "ORVAEdit.init"; }
    std::filesystem::path keysFile() const { return dataDir() / "ORVAEdit.keys"; }
    std::string editorOutput() const { return readFile ((home / "editor.log").string()); }
    /** What a failed wait saw: the windows, whether the editor runs, its output. */
    std::string describe();

    /** The init file's line for a path ("-localprefs/windows/setup"), without the path. */
    std::string initLine (const std::string& path) const;
    /** Replaces the values of that line. */
    bool setInitLine (const std::string& path, const std::string& values);
    /** Replaces one blank-separated value of that line (0: the first value). */
    bool setInitValue (const std::string& path, int index, const std::string& value);

    XSession x;
    std::filesystem::path home;
    Process editor;
    std::optional<XWindowId> mainWindow;
};

} // namespace orva::test
