#pragma once

#include "model/FileAction.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

namespace orva
{

/** A side panel of an effect window: "Save", "Load" and "A/B-Link" above,
    the page buttons (right panel) or the tap button (left panel) below. */
class EffectSidePanel : public juce::Component,
                   public juce::Button::Listener
{
public:
    enum class Side { left, right };
    static constexpr int maxPages = 3;

    struct Links
    {
        std::function<void (FileAction)> saveOrLoad;
        std::function<void (bool on)> abLink;
        std::function<void()> tap;
        std::function<void (int page)> selectPage;
    };

    EffectSidePanel (Side side, Links links);
    ~EffectSidePanel() override;

    /** The page buttons for a type with pages pages (none for 1), page lit. */
    void showPages (int pages, int page, bool layered);
    void showTap (bool shown);
    void setTapLight (bool lit);
    void showAbLink (bool shown, bool on);

    juce::Button& getTapButton() noexcept { return tap; }
    juce::Button& getPageButton (int k) noexcept { return pageButtons[(size_t) k]; }
    juce::Button& getAbLinkButton() noexcept { return abLink; }
    juce::Button& getSaveButton() noexcept { return save; }

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    const Side side;
    Links links;
    juce::TextButton save { "S" }, load { "L" }, abLink { "A/B" }, tap { "Tap" };
    std::array<juce::TextButton, maxPages> pageButtons;
    int pageCount = 1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectSidePanel)
};

} // namespace orva
