/*
 * Puts the routing pages into tabs for the current model's destination groups and handles what
 * concerns the groups together: presets, scene files and recall scopes. The constructor makes a
 * page for every mode and keeps it for the module's lifetime; showTabsOfModel then picks which of
 * them get a tab, so a tab's place is not its mode and lookups go by getMode. Model changes come
 * in through recordArrived, which repaints the matrix in front or rebuilds the tabs. Questions and
 * file dialogs answer later, so their callbacks first check that the module still exists.
 */
#include "RoutingModule.h"
#include "controls/ControlRule.h"

#include "RoutingPresetSelect.h"
#include "controls/Palette.h"
#include "model/EditorState.h"
#include "model/MixerRoot.h"
#include "model/WriteBatch.h"
#include "model/NodeKind.h"
#include "model/Parameter.h"
#include "model/QuestionBox.h"
#include "model/RoutingModes.h"
#include "model/EditorPreferences.h"
#include "scenes/FileDialogTexts.h"
#include "scenes/RoutingPresets.h"

namespace orva
{

//==============================================================================
class RoutingModule::Tabs : public juce::TabbedComponent
{
public:
    explicit Tabs (RoutingModule& m) : juce::TabbedComponent (juce::TabbedButtonBar::TabsAtTop), module (m)
    {
        setTabBarDepth (RoutingModule::tabDepth);
        setOutline (0);
    }

    void currentTabChanged (int, const juce::String&) override { module.tabChanged(); }

private:
    RoutingModule& module;
};

//==============================================================================
RoutingModule::RoutingModule (MixerRoot& m, EditorState& l, ChangeQueue& queue, QuestionBox& q)
    : Page ("In/Out"), mixer (m), local (l), questions (q), files (m, queue), actions (files, q),
      folder (juce::File::getSpecialLocation (juce::File::userHomeDirectory)),
      tabs (std::make_unique<Tabs> (*this))
{
    for (int mode = 0; mode < RoutingModes::modeCount; ++mode)
    {
        pages[(size_t) mode] = std::make_unique<RoutingPage> (mixer, local, mode,
                                                              [this] (int md, int b) { choosePreset (md, b); });
        pages[(size_t) mode]->addControlsTo (controls);
    }

    // The tabs go in before the two buttons, which lie over the tab bar and would be covered by it
    // in the other order.
    addAndMakeVisible (*tabs);
    for (auto* b : { &saveButton, &presetButton })
    {
        b->setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::text));
        addAndMakeVisible (b);
    }
    saveButton.onClick = [this] { saveScene(); };
    presetButton.onClick = [this] { openPresetPanel(); };

    setWantsKeyboardFocus (true);
    setSize (876, 528);
    showTabsOfModel();
}

RoutingModule::~RoutingModule()
{
    // The pages are the module's own; the tabs only show them.
    tabs->clearTabs();
}

void RoutingModule::showTabsOfModel()
{
    const int modelClass = mixer.modelClass.load();
    // The shown class starts at -1, so the constructor's call builds the tabs. Later calls with an
    // unchanged class return here and keep the user's tab in front.
    if (modelClass == shownModelClass)
        return;

    shownModelClass = modelClass;
    // Building the tabs is no tab change of the user's.
    const juce::ScopedValueSetter<bool> building (rebuildingTabs, true);
    // Clearing and adding tabs changes the current tab and so can call tabChanged. With the flag
    // set, that leaves the default tap and the recall scopes as they were.
    tabs->clearTabs();
    for (int mode : RoutingModes::modesOf (modelClass))
    {
        pages[(size_t) mode]->setModelClass (modelClass);
        // The false keeps ownership with the pages array, so a page survives clearTabs and can be
        // added again for another model.
        tabs->addTab (RoutingModes::tabText (mode), juce::Colour (Palette::panelLight), pages[(size_t) mode].get(), false);
    }
}

// Searches the tabs and not the pages array, which also holds pages of modes the current model
// lacks.
RoutingPage* RoutingModule::pageOf (int mode) noexcept
{
    for (int t = 0; t < tabs->getNumTabs(); ++t)
        if (auto* page = dynamic_cast<RoutingPage*> (tabs->getTabContentComponent (t)); page != nullptr && page->getMode() == mode)
            return page;
    return nullptr;
}

RoutingPage* RoutingModule::currentPage() noexcept
{
    return dynamic_cast<RoutingPage*> (tabs->getCurrentContentComponent());
}

juce::Component* RoutingModule::tabButtonOf (int mode)
{
    for (int t = 0; t < tabs->getNumTabs(); ++t)
        if (auto* page = dynamic_cast<RoutingPage*> (tabs->getTabContentComponent (t)); page != nullptr && page->getMode() == mode)
            return tabs->getTabbedButtonBar().getTabButton (t);
    return nullptr;
}

int RoutingModule::tabCount() const
{
    return tabs->getNumTabs();
}

// A mode without a tab leaves the current tab as it is.
void RoutingModule::showMode (int mode)
{
    for (int t = 0; t < tabs->getNumTabs(); ++t)
        if (auto* page = dynamic_cast<RoutingPage*> (tabs->getTabContentComponent (t)); page != nullptr && page->getMode() == mode)
            tabs->setCurrentTabIndex (t);
}

void RoutingModule::stepTab (int step)
{
    // Stepping stops at the first and last tab and does not wrap round: -1 on tab 0 stays on tab
    // 0.
    tabs->setCurrentTabIndex (juce::jlimit (0, tabs->getNumTabs() - 1, tabs->getCurrentTabIndex() + step));
}

void RoutingModule::tabChanged()
{
    auto* page = currentPage();
    if (page == nullptr || rebuildingTabs)
        return;

    // A new group starts with the tap of each row kept, and is the group a
    // routing scene loads unless the user chooses more. The switch is the
    // group's own on every model, not the tab's place.
    local.routing->routtapsel->setIndex (0);
    // The recall switches are indexed by mode: on the page of mode 2, switch 2 goes on and the
    // others go off.
    for (int s = 0; s < RoutingPageState::recallScopes; ++s)
        local.routing->recalscope[s]->setIndex (s == page->getMode() ? 1 : 0);
}

//==============================================================================
void RoutingModule::choosePreset (int mode, int button)
{
    const char* name = RoutingPresets::buttonText (mode, button);
    if (name == nullptr)
        return;

    // The answer may come after the window has gone, so the callback holds a pointer that turns
    // null with the module.
    juce::Component::SafePointer<RoutingModule> self (this);
    questions.ask (QuestionBox::Icon::question, "Load routing preset? ", name, { "OK", "Cancel" },
                   [self, mode, button, name] (int answer) {
                       // Answers count from the first button, so 0 is OK. Anything else leaves the
                       // routing untouched.
                       if (self == nullptr || answer != 0)
                           return;
                       // The scope is a named object so that it lasts until the callback ends and
                       // spans the writes of apply.
                       const WriteBatch::Scope confirmed (
                           WriteBatch::toldTo (self->questions, name, "Preset incomplete"), true);
                       RoutingPresets::apply (self->mixer, mode, button);
                       self->repaint();
                   });
}

void RoutingModule::choose (bool save, const juce::File& initial, std::function<void (const juce::File&)> done)
{
    const auto& texts = FileDialogTexts::of (FileKind::routingScene);
    // launchAsync returns at once, and the chooser has to outlive the dialog, so it is a member
    // and not a local.
    chooser = std::make_unique<juce::FileChooser> (save ? texts.saveTitle : texts.loadTitle, initial, texts.wildcard);
    const int flags = (save ? juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::warnAboutOverwriting
                            : juce::FileBrowserComponent::openMode)
                      | juce::FileBrowserComponent::canSelectFiles;

    juce::Component::SafePointer<RoutingModule> self (this);
    // The done callbacks passed in capture the bare this, so they may run only after the check of
    // self below.
    chooser->launchAsync (flags, [self, done = std::move (done)] (const juce::FileChooser& fc) {
        const auto chosen = fc.getResult();
        // Cancelling the dialog is no choice to be warned about.
        if (self == nullptr || chosen == juce::File())
            return;
        // The next dialog, for saving or loading, opens in this folder. A cancelled one leaves it
        // unchanged.
        self->folder = chosen.getParentDirectory();
        done (chosen);
    });
}

void RoutingModule::saveScene()
{
    choose (true, folder, [this] (const juce::File& f) { actions.saveRoutingScene (f); });
}

void RoutingModule::loadRoutingScene (const juce::File& file)
{
    bool scope[RoutingSceneReader::scopeCount] {};
    // The switches are read once the file is chosen, so the scopes are those set at that moment
    // and not those at the panel's opening.
    for (int s = 0; s < RoutingSceneReader::scopeCount; ++s)
        scope[s] = isOn (local.routing->recalscope[s]);
    actions.loadRoutingScene (file, mixer.modelClass.load(), scope);
}

void RoutingModule::openPresetPanel()
{
    // The panel's callback opens the file dialog, and the chosen file then goes to
    // loadRoutingScene. The call-out takes over the panel.
    auto panel = std::make_unique<RoutingPresetSelect> (*local.routing, controls, [this] {
        choose (false, folder, [this] (const juce::File& f) { loadRoutingScene (f); });
    });
    ControlRule::callOut (std::move (panel), presetButton.getScreenBounds());
}

//==============================================================================
void RoutingModule::recordArrived (const ChangeMessage& m)
{
    const int kind = m.nodeKind();
    if (kind == NodeKind::channelConfig || kind == NodeKind::routingOutput
        || (kind == NodeKind::localGroup && m.nodeId() == EditorState::routingId))
    {
        // The matrix reads its parameters while painting, so a repaint is enough. The pages behind
        // are painted from current values when their tab is shown.
        if (auto* page = currentPage())
            page->getMatrix().repaint();
    }
    else if (kind == NodeKind::localPrefs && m.parameter() == mixer.localPrefs->xmodel)
    {
        showTabsOfModel();
    }
}

void RoutingModule::refreshAll()
{
    // The tabs are brought up to the model first, so that the repaint below reaches the page that
    // ends up in front.
    showTabsOfModel();
    Page::refreshAll();
    if (auto* page = currentPage())
        page->getMatrix().repaint();
}

void RoutingModule::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panel));
}

void RoutingModule::resized()
{
    tabs->setBounds (getLocalBounds().reduced (2));
    // Both buttons are laid out from the right edge, inside the tab bar's depth. At a width of 876
    // this one starts at 770 and the save button at 664, each 22 high.
    presetButton.setBounds (getWidth() - 2 - buttonWidth - 4, 5, buttonWidth, tabDepth - 8);
    saveButton.setBounds (presetButton.getX() - buttonWidth - 6, 5, buttonWidth, tabDepth - 8);
}

bool RoutingModule::keyPressed (const juce::KeyPress& key)
{
    // The comparison includes the modifier keys, so just the plain arrows step the tabs. Other
    // keys return false and are left to the parent components.
    if (key == juce::KeyPress (juce::KeyPress::leftKey) || key == juce::KeyPress (juce::KeyPress::rightKey))
    {
        stepTab (key.getKeyCode() == juce::KeyPress::leftKey ? -1 : 1);
        return true;
    }
    return false;
}

} // namespace orva
