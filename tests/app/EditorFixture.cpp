/*
 * Runs the editor as a process of its own against the fixture's X display and a temporary home,
 * and drives it with keys and clicks sent to windows found by title. A test calls startEditor,
 * then waitForMainWindow, whose result openWindowWithKey focuses before each key press. The init
 * file helpers work on the file on disk: setInitValue reads a line through initLine and puts it
 * back through setInitLine.
 */
#include "EditorFixture.h"

#include <sstream>
#include <thread>

namespace orva::test
{

namespace
{
    using namespace std::chrono_literals;

    std::vector<std::string> splitLines (const std::string& text)
    {
        std::vector<std::string> lines;
        std::stringstream in (text);
        for (std::string line; std::getline (in, line);)
            lines.push_back (line);
        return lines;
    }
}

void EditorFixture::SetUp()
{
    ASSERT_TRUE (x.isOpen()) << "no X server (Xvfb) could be started";

    home = makeTempDirectory ("orva-edit-home-");
    ASSERT_FALSE (home.empty());
}

void EditorFixture::TearDown()
{
    // The process stops before its home goes, so it cannot write there during the removal.
    editor.stop();
    std::error_code ignored;
    std::filesystem::remove_all (home, ignored);
}

bool EditorFixture::startEditor (const std::vector<std::string>& arguments, const std::string& dataDirVariable)
{
    // A test may start the editor more than once, and the window of an earlier run must not get
    // the focus in this one.
    mainWindow.reset();
    return editor.start (ORVA_EDIT_PATH, arguments,
                         { { "HOME", home.string() }, { "DISPLAY", x.displayName() }, { "XDG_CONFIG_HOME", "" },
                           { "ORVA_EDIT_DATA_DIR", dataDirVariable } },
                         (home / "editor.log").string());
}

std::optional<XWindowId> EditorFixture::waitForMainWindow (std::chrono::milliseconds timeout)
{
    // The assignment keeps the result of the last look, so after a timeout mainWindow is empty.
    XSession::waitUntil ([&] { return (mainWindow = x.findWindowStartingWith ("ORVA Edit [")).has_value(); },
                         timeout);
    if (mainWindow)
        x.focus (*mainWindow);
    return mainWindow;
}

std::optional<XWindowId> EditorFixture::openWindowWithKey (const std::string& key, const std::string& title)
{
    // A key pressed before the shortcuts exist does nothing, so it is pressed
    // again; but the key toggles the window, and on a loaded machine the first
    // press may only be late. A window that vanishes again was closed by a
    // later press, and the next one opens it for good.
    for (int attempt = 0; attempt < 10; ++attempt)
    {
        if (mainWindow)
            x.focus (*mainWindow);
        x.key (key);
        // The wait grows with each attempt, from 1 s to 5.5 s at the tenth, to give a slow machine
        // more time.
        if (! x.waitForWindow (title, 1s + attempt * 500ms))
            continue;
        std::this_thread::sleep_for (1s);
        if (auto window = x.findWindow (title))
            return window;
    }
    return std::nullopt;
}

std::optional<int> EditorFixture::closeEditor()
{
    if (auto w = x.findWindowStartingWith ("ORVA Edit "))
    {
        // As a user would: click into the window first.
        const auto g = x.geometry (*w);
        x.focus (*w);
        x.click (g.x + g.width / 2, g.y + g.height / 2);
    }
    x.key ("q", { "Control_L" });
    return editor.waitForExit (15s);
}

std::string EditorFixture::describe()
{
    std::string text = std::string ("display ") + x.displayName() + (editor.isRunning() ? ", editor running" : ", editor ended")
                     + "; windows:";
    for (const auto& t : x.titles())
        text += " [" + t + "]";
    return text + "\n" + editorOutput();
}

std::string EditorFixture::initLine (const std::string& path) const
{
    for (const auto& line : splitLines (readFile (initFile().string())))
        if (line.rfind (path + " ", 0) == 0)
            return line.substr (path.size() + 1);
    return {};
}

bool EditorFixture::setInitLine (const std::string& path, const std::string& values)
{
    auto lines = splitLines (readFile (initFile().string()));
    bool found = false;
    std::string text;
    for (auto& line : lines)
    {
        if (line.rfind (path + " ", 0) == 0)
        {
            line = path + " " + values;
            found = true;
        }
        text += line + "\n";
    }
    // Without a matching line the file is left untouched.
    return found && writeFile (initFile().string(), text);
}

bool EditorFixture::setInitValue (const std::string& path, int index, const std::string& value)
{
    // Values are split at blanks without regard to quotes: in "Kick" 1 RD 1, index 2 is RD, but a
    // quoted name of two words counts as two values.
    std::stringstream in (initLine (path));
    std::vector<std::string> values;
    for (std::string v; in >> v;)
        values.push_back (v);
    // An absent path gives no values, so it ends here too.
    if (index >= (int) values.size())
        return false;

    values[(size_t) index] = value;
    std::string joined;
    for (const auto& v : values)
        joined += (joined.empty() ? "" : " ") + v;
    return setInitLine (path, joined);
}

} // namespace orva::test
