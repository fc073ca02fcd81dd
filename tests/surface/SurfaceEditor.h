#pragma once

#include "Process.h"
#include "XSession.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orva
{
class Parameter;
class TreeNode;
class EditorSession;
class FaderSection;
class MainWindow;
class NameColourSelector;
class Page;
}

namespace orva::test
{

/** The editor's main window in this process on a private X server, driven
    by real X input events, connected to a simulated mixer of its own (on an
    address no other test uses); orva-cli plays the other client. */
class SurfaceEditor : public ::testing::Test
{
protected:
    SurfaceEditor();
    /** A screen of another size, for windows larger than the main window. */
    SurfaceEditor (int screenWidth, int screenHeight);
    ~SurfaceEditor() override;

    /** A loopback address of this test process's own, so that tests running
        side by side (and the demo on 127.0.0.1) each have their mixer. */
    static std::string mixerAddress();
    static constexpr const char* mixerName = "Surface Desk";

    void SetUp() override;
    void TearDown() override;

    /** Starts the mixer (with further simulator options, such as a model)
        and connects to it, reading its values. */
    bool connect (const std::vector<std::string>& simulatorOptions = {});
    void focusMainWindow();
    bool runUntil (const std::function<bool()>& condition, int timeoutMs = 10000);
    void pump (int milliseconds);

    EditorSession& session();
    FaderSection& section();
    MainWindow& window() { return *mainWindow; }

    /** Where a point of a component is on the X server's screen, at any GUI scale. */
    juce::Point<int> onScreen (juce::Component& c, juce::Point<int> local);
    void click (juce::Component& c, juce::Point<int> local, int button = 1);
    void clickCentre (juce::Component& c, int button = 1);
    /** Drags a slider from where its value sits by dy pixels. */
    void dragSlider (juce::Slider& s, int dy);
    /** The colour (0xRRGGBB) on screen at a point of a component. */
    unsigned pixelAt (juce::Component& c, juce::Point<int> local);

    /** orva-cli's standard output for the arguments, against the test mixer. */
    std::string cli (const std::string& arguments);
    /** What the mixer holds at an address: the values after it, a key in
        clear. */
    std::string mixerValues (const std::string& address);
    /** The editor's display text of a parameter, trimmed. */
    static std::string shown (const Parameter& p);
    /** A value as scene files and orva-cli write it. */
    static std::string inFile (const Parameter& p);

    /** The page of a row of the page table. */
    template <class PageType>
    PageType& page (const char* name)
    {
        return *dynamic_cast<PageType*> (findPage (name));
    }
    Page* findPage (const char* name);
    /** Selects a strip and shows one of the fader section's tabs. */
    void show (int strip, int tab);
    /** A screenshot for a person to look at, when ORVA_TEST_SHOTS names a folder. */
    void shot (const std::string& name);

    /** The content of a call-out box on the desktop, if one of that kind is open. */
    template <class Content>
    static Content* openCallOut()
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* box = dynamic_cast<juce::CallOutBox*> (desktop.getComponent (i)))
                for (auto* child : box->getChildren())
                    if (auto* content = dynamic_cast<Content*> (child))
                        return content;
        return nullptr;
    }

    /** The message box open on the desktop with this title, if any. */
    static juce::AlertWindow* openAlert (const juce::String& title);
    /** Gives every parameter below node that has more than one position
        (names aside) another value. */
    static void changeEveryValue (TreeNode& node);

    /** The name and colour selector on the desktop, if one is open. */
    NameColourSelector* openSelector();
    /** What the mixer received, one line per message (the simulator's trace). */
    std::string mixerTrace();

    XSession display;
    Process mixer;
    std::filesystem::path dataDir;
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> gui;
    std::unique_ptr<MainWindow> mainWindow;
};

} // namespace orva::test
