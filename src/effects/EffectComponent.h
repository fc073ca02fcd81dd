#pragma once

#include "EffectSidePanel.h"
#include "EffectContent.h"
#include "controls/Page.h"

#include <functional>
#include <memory>

namespace orva
{

class EffectWindowState;
class EffectSlot;
class EffectTap;

/** The content of one effect slot's window: the slot's editor panel
    between the two side panels. The page lives for the whole run; the panel
    exists only while the window is open and is made anew for every type
    the slot takes. */
class EffectComponent : public Page,
                        private juce::Timer
{
public:
    static constexpr int width = 854, height = 244;
    static constexpr int panelX = 50, panelY = 4;

    struct Links
    {
        /** Save or load an effect preset of the slot. */
        std::function<void (FileAction)> saveOrLoad;
    };

    EffectComponent (EffectSlot& slot, EffectWindowState& local, EffectTap& tap, Links links);
    ~EffectComponent() override;

    /** Makes the panel for the slot's type, shows its first page for a
        layered type, and titles the window. */
    void openEffectWindow();
    /** Binds the panel to the page the slot's fxlayer chooses (the first
        one when it has fewer) and shows that page's button lit. */
    void showPage();
    void windowOpened() override;
    void windowClosed() override;
    void refreshAll() override;

    /** The title for the slot's type: "FX 1 - Hall Reverb". */
    juce::String title() const;
    EffectContent* getPanel() const noexcept { return panel.get(); }
    EffectSidePanel& getSide (EffectSidePanel::Side s) noexcept { return s == EffectSidePanel::Side::left ? left : right; }

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

private:
    void recordArrived (const ChangeMessage& m) override;
    void linkLayers (bool on, bool aToB);
    void showSides();
    void timerCallback() override;

    EffectSlot& slot;
    EffectWindowState& local;
    EffectTap& tap;
    Links links;
    EffectSidePanel left, right;
    std::unique_ptr<EffectContent> panel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectComponent)
};

} // namespace orva
