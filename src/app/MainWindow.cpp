#include "MainWindow.h"

#include "AppFiles.h"
#include "KeysFile.h"
#include "MainContentComponent.h"
#include "WindowSet.h"
#include "controls/Palette.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"

namespace orva
{

namespace
{
    Parameter* mainState (MainContentComponent& content)
    {
        return content.getSession().getMixer().localPrefs->windowStates[EditorPreferences::mainWindow]->state;
    }
}

MainWindow::MainWindow (const CommandLine& options)
    : juce::DocumentWindow (titlePrefix, juce::Colour (Palette::panelDarkest), juce::DocumentWindow::allButtons, true)
{
    setResizable (true, false);
    setResizeLimits (400, 400, 10000, 10000);
    setColour (juce::DocumentWindow::textColourId, juce::Colour (Palette::accent));

    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
    {
        const auto area = display->userArea;
        setBounds ((int) (0.1 * area.getWidth()), (int) (0.1 * area.getHeight()),
                   juce::jmax ((int) (0.5 * area.getWidth()), 900), juce::jmax ((int) (0.6 * area.getHeight()), 500));
    }

    setUsingNativeTitleBar (true);

    content = new MainContentComponent (*this, options);
    setContentOwned (content, true);
    keysFile = AppFiles::keysFile (content->getSession().getDataDirectory());

    placeOnDisplay();
    showConnection();

    setVisible (true);
    toFront (true);
    setWantsKeyboardFocus (true);
    grabKeyboardFocus();

    // Every page draws bus names as the preference says.
    content->getSession().getMixer().localPrefs->busnames->announce();

    addKeyListener (commandManager->getKeyMappings());

    triggerAsyncUpdate();
}

MainWindow::~MainWindow()
{
    if (commandManager != nullptr)
        removeKeyListener (commandManager->getKeyMappings());
    clearContentComponent();
}

void MainWindow::placeOnDisplay()
{
    const juce::String state (mainState (*content)->textValue());
    if (state.length() > WindowSet::shortestState && restoreWindowStateFromString (state))
        return;

    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    if (display == nullptr)
        return;

    const auto area = display->userArea;
    if (area.getWidth() < MainContentComponent::designWidth || area.getHeight() < MainContentComponent::designHeight)
        setFullScreen (true);
    else
        centreWithSize (getWidth(), getHeight());
}

void MainWindow::handleAsyncUpdate()
{
    setUpCommands();
    content->startUp();
}

void MainWindow::setUpCommands()
{
    auto* commands = commandManager.get();
    if (commands == nullptr)
        return;

    commands->registerAllCommandsForTarget (content);
    commands->registerAllCommandsForTarget (juce::JUCEApplication::getInstance());
    commands->getKeyMappings()->resetToDefaultMappings();
    commands->setFirstCommandTarget (content);

    keysDocument = KeysFile::restore (*commands->getKeyMappings(), keysFile);
    // The user's own edit that went wrong: theirs to mend, not to be replaced
    // by the defaults at exit (keys changed in this session are still kept).
    keysFileUnreadable = keysDocument == nullptr && keysFile.exists();
}

void MainWindow::closeButtonPressed()
{
    if (closing)
        return;
    closing = true;

    content->closeWindowsKeepingState();

    if (auto* commands = commandManager.get())
    {
        if (! keysFileUnreadable || KeysFile::differsFromDefaults (*commands->getKeyMappings()))
            KeysFile::save (*commands->getKeyMappings(), keysFile);
        removeKeyListener (commands->getKeyMappings());
        commands->setFirstCommandTarget (nullptr);
    }

    juce::JUCEApplication::getInstance()->quit();
    commandManager.reset();
}

void MainWindow::activeWindowStatusChanged()
{
    juce::DocumentWindow::activeWindowStatusChanged();

    // Key presses go to the focused component wherever it is, and a page of
    // a closed utility window still exists: without this the shortcuts would
    // reach nothing.
    const auto* focused = juce::Component::getCurrentlyFocusedComponent();
    if (isActiveWindow() && (focused == nullptr || ! focused->isShowing()))
        grabKeyboardFocus();
}

void MainWindow::saveState()
{
    // Ctrl+C in a terminal quits without the close button: the utility
    // windows store their places only as they are deleted.
    content->closeWindowsKeepingState();

    const auto state = getWindowStateAsString().toStdString();
    mainState (*content)->setText (state.c_str(), (int) state.size());
    content->writeInitFile();
}

void MainWindow::showConnection()
{
    setName (content->windowTitle());
}

} // namespace orva
