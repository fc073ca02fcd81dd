#pragma once

#include "SetupContext.h"
#include "controls/Page.h"
#include "controls/TickBox.h"

#include <functional>
#include <memory>
#include <vector>

namespace orva
{


/** The "GUI Prefs" tab: the editor's own display and behaviour switches
    under /-localprefs, the key mapping editor and the reset of the window
    layout. Each switch only writes its preference; the part of the editor
    that owns the behaviour follows the preference's change record. */
class GuiSetup : public Page,
                 private juce::Button::Listener
{
public:
    /** Shows the key mapping editor in a call-out at the button. */
    using KeyEditorOpener = std::function<void (juce::Component& at)>;

    GuiSetup (const SetupContext& context, KeyEditorOpener openKeyEditor);
    ~GuiSetup() override;

    void paint (juce::Graphics&) override;

private:
    void buttonClicked (juce::Button*) override;
    void addSwitch (const char* text, Parameter* preference, int flag, juce::Rectangle<int> bounds);
    void askToInitialise();

    SetupContext context;
    KeyEditorOpener openKeyEditor;
    std::vector<std::unique_ptr<TickBox>> switches;
    juce::TextButton shortcutKeys { "Shortcut Keys" }, initialise { "Initialize" };

    JUCE_DECLARE_WEAK_REFERENCEABLE (GuiSetup)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GuiSetup)
};

} // namespace orva
