/*
 * Runs the editor's main window inside the test process on its own X display, against a simulated
 * mixer started as a separate process. SetUp prepares the display, the data directory, JUCE and
 * the window, connect starts the mixer and synchronizes with it, and TearDown takes it all down.
 * Clicks and drags pass through onScreen to become real X input, while cli and mixerValues ask the
 * mixer itself what it holds. The test thread is also JUCE's message thread, so the window reacts
 * to input only while pump, or runUntil through it, dispatches messages.
 */
#include "SurfaceEditor.h"

#include "app/CommandLine.h"
#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "model/SelectedStripState.h"
#include "model/EditorState.h"
#include "model/Parameter.h"
#include "model/TreeNode.h"
#include "net/NetworkState.h"
#include "surface/NameColourSelector.h"
#include "surface/FaderSection.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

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
    std::string trimmed (const std::string& s)
    {
        const auto first = s.find_first_not_of (" \n\t");
        if (first == std::string::npos)
            return {};
        // Blanks inside the text stay: " ON -3.0\n" becomes "ON -3.0".
        return s.substr (first, s.find_last_not_of (" \n\t") - first + 1);
    }
}

// Room for the main window at GUI scale 2.
SurfaceEditor::SurfaceEditor() : SurfaceEditor (2600, 1700) {}

SurfaceEditor::SurfaceEditor (int screenWidth, int screenHeight) : display (screenWidth, screenHeight) {}

std::string SurfaceEditor::mixerAddress()
{
    const int pid = (int) getpid();
    return "127.77." + std::to_string ((pid >> 8) & 0xff) + "." + std::to_string (1 + pid % 254);
}
SurfaceEditor::~SurfaceEditor() = default;

void SurfaceEditor::SetUp()
{
    ASSERT_TRUE (display.isOpen()) << "no X server (Xvfb) could be started";
    // Must be set before JUCE starts below, since JUCE picks its X server from this variable.
    setenv ("DISPLAY", display.displayName().c_str(), 1);

    char pattern[] = "/tmp/orva-surface-XXXXXX";
    ASSERT_NE (mkdtemp (pattern), nullptr);
    dataDir = pattern;
    CommandLine options;
    // The pointer leads into the member dataDir, not the local pattern, so it still holds after
    // SetUp returns as long as dataDir isn't assigned again.
    options.dataDir = dataDir.c_str();

    gui = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
    mainWindow = std::make_unique<MainWindow> (options);
    // The deferred start-up (keys, windows, the search for mixers).
    pump (300);
    focusMainWindow();
}

void SurfaceEditor::focusMainWindow()
{
    // No window manager gives the window the keyboard: do what one would.
    if (auto w = display.findWindowStartingWith ("ORVA Edit ["))
        display.focus (*w);
    pump (50);
}

void SurfaceEditor::TearDown()
{
    // A pop-up still open goes the way it would on a click beside it: the
    // box belongs to JUCE's own callback object.
    if (auto* s = openSelector())
        if (auto* box = s->findParentComponentOfClass<juce::CallOutBox>())
        {
            // JUCE dismisses the box by a posted message, so it is gone only after the loop below
            // has run; the window and JUCE must still be alive for that.
            box->dismiss();
            runUntil ([&] { return openSelector() == nullptr; }, 2000);
        }

    // The window goes before JUCE, which its components need, and the directory last, as the mixer
    // writes its trace and log there. googletest calls TearDown after a failed SetUp too, when
    // some of these are still empty.
    mainWindow.reset();
    gui.reset();
    mixer.stop();
    std::error_code ignored;
    std::filesystem::remove_all (dataDir, ignored);
}

bool SurfaceEditor::connect (const std::vector<std::string>& simulatorOptions)
{
    const auto trace = (dataDir / "mixer-trace.txt").string();
    std::vector<std::string> arguments { "--bind", mixerAddress(), "--name", mixerName, "--trace", trace };
    arguments.insert (arguments.end(), simulatorOptions.begin(), simulatorOptions.end());
    if (! mixer.start (ORVA_SIM_PATH, arguments, {}, (dataDir / "mixer.log").string()))
        return false;

    auto& connection = session().getConnection();
    connection.manualAddress (mixerAddress());

    // Each round sends a new probe and waits 100 ms, so one that gets lost costs only a round.
    if (! runUntil ([&] {
            session().getCom().sendProbe (mixerAddress());
            pump (100);
            return connection.devices().find (mixerAddress()) >= 0;
        }))
        return false;

    connection.selectRow (connection.devices().find (mixerAddress()));
    // The answer has to be waiting before the press, which raises the question.
    session().getQuestions().answerNext ("Synchronize (recommended)", NetworkState::mixerToEditor);
    connection.connectPressed();

    // Connected once the transfer's progress window has gone: until then it
    // takes every click.
    const bool connected = runUntil ([&] {
        return session().getNetwork().statusValue() == NetworkState::connected
            && ! session().getTransfer().isThreadRunning()
            && juce::Component::getNumCurrentlyModalComponents() == 0;
    }, 30000)
    // The mixer reports other clients' changes once the editor asked for them.
        && runUntil ([&] { return mixerTrace().find ("/xremotenfb") != std::string::npos; });
    focusMainWindow();
    return connected;
}

// The condition is tested before the clock, so one that already holds succeeds without dispatching
// anything, even with a timeout of 0. The condition may itself pump, as in connect, and the wait
// can then overrun by that long.
bool SurfaceEditor::runUntil (const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (! condition())
    {
        // The signed difference stays right when the 32-bit millisecond counter wraps to 0;
        // comparing the two times directly would not.
        if ((juce::int32) (deadline - juce::Time::getMillisecondCounter()) <= 0)
            return false;
        pump (10);
    }
    return true;
}

void SurfaceEditor::pump (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;
    do
    {
        // Sleeps only when no message is pending, which keeps the wait from spinning.
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (2);
    } while ((juce::int32) (end - juce::Time::getMillisecondCounter()) > 0);
}

EditorSession& SurfaceEditor::session()   { return mainWindow->getContent().getSession(); }
FaderSection& SurfaceEditor::section()    { return dynamic_cast<FaderSection&> (*mainWindow->getContent().findPage ("fader")); }

juce::Point<int> SurfaceEditor::onScreen (juce::Component& c, juce::Point<int> local)
{
    // The GUI scale is JUCE's global scale: the X server counts the pixels
    // it makes of each logical one.
    const float scale = juce::Desktop::getInstance().getGlobalScaleFactor();
    // At scale 2 the logical point (100, 40) becomes pixel (200, 80).
    return (c.localPointToGlobal (local).toFloat() * scale).roundToInt();
}

void SurfaceEditor::click (juce::Component& c, juce::Point<int> local, int button)
{
    const auto p = onScreen (c, local);
    display.click (p.x, p.y, button);
    pump (50);
}

void SurfaceEditor::clickCentre (juce::Component& c, int button)
{
    click (c, c.getLocalBounds().getCentre(), button);
}

juce::AlertWindow* SurfaceEditor::openAlert (const juce::String& title)
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* box = dynamic_cast<juce::AlertWindow*> (desktop.getComponent (i)))
            if (box->getName() == title)
                return box;
    return nullptr;
}

void SurfaceEditor::changeEveryValue (TreeNode& node)
{
    if (node.isParameter())
    {
        auto& p = static_cast<Parameter&> (node);
        // The step, a third of the positions plus one, is smaller than the count from 2 positions
        // up, so the index really changes. With 10 positions, 8 becomes (8 + 3 + 1) % 10 = 2; a
        // switch with 2 flips. Texts and single-position parameters stay as they are.
        if (! p.isTextKind() && p.positionCount() > 1)
            p.setIndex ((p.getIndex() + p.positionCount() / 3 + 1) % p.positionCount());
        return;
    }
    for (auto* child = node.firstChildOrNull(); child != nullptr; child = node.childAfter (child))
        changeEveryValue (*child);
}

// Starts where the slider's current value lies, to take hold of the thumb. The distance dy is in
// screen pixels and isn't scaled: at scale 2, 20 moves it by 10 logical ones.
void SurfaceEditor::dragSlider (juce::Slider& s, int dy)
{
    const int y = juce::roundToInt (s.getPositionOfValue (s.getValue()));
    const auto from = onScreen (s, { s.getWidth() / 2, y });
    display.drag (from.x, from.y, from.x, from.y + dy);
    pump (100);
}

unsigned SurfaceEditor::pixelAt (juce::Component& c, juce::Point<int> local)
{
    const auto p = onScreen (c, local);
    return display.pixel (p.x, p.y);
}

std::string SurfaceEditor::cli (const std::string& arguments)
{
    // A shell splits the arguments, so a value with blanks needs its own quotes. Reading the
    // output blocks this thread, and the editor dispatches no messages until the next pump.
    const auto command = std::string (ORVA_CLI_PATH) + " --mixer " + mixerAddress() + " " + arguments + " 2>/dev/null";
    std::string output;
    if (auto* pipe = popen (command.c_str(), "r"))
    {
        std::array<char, 512> buffer {};
        while (fgets (buffer.data(), (int) buffer.size(), pipe) != nullptr)
            output += buffer.data();
        pclose (pipe);
    }
    return output;
}

std::string SurfaceEditor::mixerValues (const std::string& address)
{
    // Every address holds something: nothing at all is orva-cli giving up
    // on a machine too busy to answer it in its time, so it asks again.
    // The test looks at what the mixer holds, keys too.
    std::string line;
    for (int attempt = 0; attempt < 3 && line.empty(); ++attempt)
        line = trimmed (cli ("--show-secrets get " + address));
    // Strips the address when the answer starts with it: "/ch/01/mix/on ON" gives "ON". Any other
    // answer comes back whole.
    return line.rfind (address, 0) == 0 ? trimmed (line.substr (address.size())) : line;
}

// Trimmed like mixerValues, so the two can be compared directly.
std::string SurfaceEditor::shown (const Parameter& p)
{
    char text[Parameter::displayCapacity] {};
    p.formatValue (text);
    return trimmed (text);
}

std::string SurfaceEditor::inFile (const Parameter& p)
{
    char text[Parameter::displayCapacity * 2] {};
    p.formatForFile (text);
    return text;
}

Page* SurfaceEditor::findPage (const char* name)
{
    return mainWindow->getContent().findPage (name);
}

void SurfaceEditor::show (int strip, int tab)
{
    session().getLocal().chan->selidx->setIndex (strip);
    section().selectTab (tab);
    pump (200);
}

void SurfaceEditor::shot (const std::string& name)
{
    if (const char* shots = std::getenv ("ORVA_TEST_SHOTS"))
    {
        // Gives the window time to paint before the picture is taken.
        pump (300);
        display.savePng (std::string (shots) + "/" + name + ".png");
    }
}

NameColourSelector* SurfaceEditor::openSelector()
{
    return openCallOut<NameColourSelector>();
}

std::string SurfaceEditor::mixerTrace()
{
    return readFile ((dataDir / "mixer-trace.txt").string());
}

} // namespace orva::test
