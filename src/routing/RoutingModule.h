#pragma once

#include "RoutingPage.h"
#include "controls/Page.h"
#include "scenes/FileDialogActions.h"
#include "scenes/SceneFiles.h"

#include <array>
#include <memory>

namespace orva
{

class ChangeQueue;
class QuestionBox;

/** The content of the In/Out window: a tab per destination group the model
    has, each with its matrix; saving the routing as a routing scene, and the
    "I/O Preset" panel that loads one for the groups chosen. */
class RoutingModule : public Page
{
public:
    static constexpr int tabDepth = 30, buttonWidth = 100;

    RoutingModule (MixerRoot& mixer, EditorState& local, ChangeQueue& queue, QuestionBox& questions);
    ~RoutingModule() override;

    /** The page of a mode (RoutingModes); null when the model lacks it. */
    RoutingPage* pageOf (int mode) noexcept;
    RoutingPage* currentPage() noexcept;
    void showMode (int mode);
    void stepTab (int step);
    int tabCount() const;

    /** The tab button of a mode; null when the model lacks it. */
    juce::Component* tabButtonOf (int mode);
    juce::Button& getSaveButton() noexcept { return saveButton; }
    juce::Button& getPresetButton() noexcept { return presetButton; }

    /** Asks, then applies a built-in preset. */
    void choosePreset (int mode, int button);
    /** Loads a routing scene file for the recall scopes switched on. */
    void loadRoutingScene (const juce::File& file);

    void refreshAll() override;
    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    class Tabs;

    void recordArrived (const ChangeMessage&) override;
    void tabChanged();
    void showTabsOfModel();
    void saveScene();
    void openPresetPanel();
    void choose (bool save, const juce::File& initial, std::function<void (const juce::File&)> done);

    MixerRoot& mixer;
    EditorState& local;
    QuestionBox& questions;
    SceneFiles files;
    FileDialogActions actions;
    std::unique_ptr<juce::FileChooser> chooser;
    juce::File folder;

    std::array<std::unique_ptr<RoutingPage>, 6> pages;
    std::unique_ptr<Tabs> tabs;
    juce::TextButton saveButton { "Save Scene" }, presetButton { "I/O Preset" };
    int shownModelClass = -1;
    bool rebuildingTabs = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RoutingModule)
};

} // namespace orva
