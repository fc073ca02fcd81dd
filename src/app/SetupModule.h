#pragma once

#include "controls/Page.h"

#include <functional>

namespace orva
{

/** The content of the Setup window: one tab per setup page, each tab with a
    small picture of its own. The pages are owned elsewhere and live for the
    whole run; the module only shows them. */
class SetupModule : public Page,
                    public juce::ChangeListener
{
public:
    static constexpr int tabDepth = 40;
    static constexpr int tabImageSize = 36;

    SetupModule();
    ~SetupModule() override;

    /** Adds a page as the tab name (tab order is the order of the calls). */
    void addPage (const juce::String& name, juce::Component& page);
    int getNumPages() const;
    int getCurrentPage() const;
    void setCurrentPage (int index);

    /** Runs on every tab change (the network settings are copied afresh). */
    std::function<void()> onTabChanged;
    /** Runs as the window opens, before the page in view shows its values. */
    std::function<void()> onOpened;

    void windowOpened() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

private:
    class Tabs;
    class TabImage;
    class TabLooks;

    std::unique_ptr<TabLooks> looks;
    std::unique_ptr<Tabs> tabs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetupModule)
};

} // namespace orva
