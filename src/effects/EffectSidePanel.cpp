/*
 * Lays out a narrow column of buttons and turns their clicks into calls of the owner's callbacks.
 * The panel decides nothing about the effect: a click only reports a wish, and the lights change
 * when the owner calls showPages, setTapLight or showAbLink. Those setters change toggle states
 * without notification, so showing a state cannot come back as a click. The page count set by
 * showPages decides both which page buttons are visible and how resized divides the width.
 */
#include "EffectSidePanel.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"

namespace orva
{

namespace
{
    constexpr int buttonSize = 36, buttonX = 4;
    // The three arrays share one index: save, load, link. Each legend starts 2 pixels below its
    // button, as 6 + 36 + 2 = 44.
    constexpr int buttonY[] = { 6, 56, 106 };
    constexpr int legendY[] = { 44, 94, 144 };
    constexpr const char* legends[] = { "Save", "Load", "A/B-Link" };
    constexpr int lowerTop = 164;
}

EffectSidePanel::EffectSidePanel (Side s, Links l)
    : side (s), links (std::move (l))
{
    for (auto* b : { &save, &load, &abLink, &tap })
    {
        b->addListener (this);
        b->setColour (juce::TextButton::buttonOnColourId, juce::Colour (Palette::accent));
        addAndMakeVisible (*b);
    }
    // The link button must not flip by itself: buttonClicked sends the opposite of the state
    // shown, which would be wrong if the click had already turned it.
    abLink.setClickingTogglesState (false);
    tap.setColour (juce::TextButton::buttonOnColourId, juce::Colour (Palette::tapLit));
    // Has to follow the loop above, which makes all four buttons visible.
    tap.setVisible (side == Side::left);

    for (auto& b : pageButtons)
    {
        b.addListener (this);
        b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (Palette::accent));
        // Page buttons start hidden; showPages reveals those that a type needs.
        addChildComponent (b);
    }
}

EffectSidePanel::~EffectSidePanel()
{
    for (auto* b : { &save, &load, &abLink, &tap })
        b->removeListener (this);
    for (auto& b : pageButtons)
        b.removeListener (this);
}

void EffectSidePanel::showPages (int pages, int page, bool layered)
{
    // The left panel counts as one page whatever is asked. On the right, 0 becomes 1 and 5 becomes
    // 3, which keeps the index into pageButtons in range and the divisor in resized above zero.
    pageCount = side == Side::right ? juce::jlimit (1, maxPages, pages) : 1;
    for (int k = 0; k < maxPages; ++k)
    {
        auto& b = pageButtons[(size_t) k];
        // Layered pages are lettered A, B, C, others numbered 1, 2, 3.
        b.setButtonText (layered ? juce::String::charToString ((juce::juce_wchar) ('A' + k)) : juce::String (k + 1));
        b.setToggleState (k == page, juce::dontSendNotification);
        b.setVisible (pageCount > 1 && k < pageCount);
    }
    // Called directly because the button widths depend on pageCount, while the panel's own size
    // has not changed.
    resized();
}

void EffectSidePanel::showTap (bool shown)
{
    tap.setVisible (shown && side == Side::left);
}

void EffectSidePanel::setTapLight (bool lit)
{
    tap.setToggleState (lit, juce::dontSendNotification);
}

void EffectSidePanel::showAbLink (bool shown, bool on)
{
    abLink.setVisible (shown);
    abLink.setToggleState (on, juce::dontSendNotification);
    // The legend under the button is drawn by the panel itself, so hiding or showing the button
    // alone would not refresh it.
    repaint();
}

void EffectSidePanel::buttonClicked (juce::Button* b)
{
    // A callback may be left empty, and calling an empty std::function throws, so each is tested
    // first; such a click does nothing.
    if (b == &save && links.saveOrLoad)
        links.saveOrLoad (FileAction::save);
    else if (b == &load && links.saveOrLoad)
        links.saveOrLoad (FileAction::load);
    else if (b == &abLink && links.abLink)
        links.abLink (! abLink.getToggleState());
    else if (b == &tap && links.tap)
        links.tap();

    for (int k = 0; k < maxPages; ++k)
        if (b == &pageButtons[(size_t) k] && links.selectPage)
            links.selectPage (k);
}

void EffectSidePanel::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (Palette::text));
    g.setFont (ControlLookAndFeel::arial (12.0f));
    for (int k = 0; k < 3; ++k)
        if (k < 2 || abLink.isVisible())
            g.drawText (legends[k], 0, legendY[k], getWidth(), 14, juce::Justification::centred, false);
}

void EffectSidePanel::resized()
{
    save.setBounds (buttonX, buttonY[0], buttonSize, buttonSize);
    load.setBounds (buttonX, buttonY[1], buttonSize, buttonSize);
    abLink.setBounds (buttonX, buttonY[2], buttonSize, buttonSize);
    tap.setBounds (2, lowerTop + 30, getWidth() - 4, 24);

    for (int k = 0; k < maxPages; ++k)
        pageButtons[(size_t) k].setBounds (4 + k * 13, lowerTop, 12, 22);
    // Replaces the default places of the visible buttons with equal shares of the width. For a
    // panel 44 wide with 3 pages, w is 38 / 3 = 12, giving buttons at x = 3, 15 and 27, each 11
    // wide to leave a gap.
    if (pageCount > 1)
    {
        const int w = (getWidth() - 6) / pageCount;
        for (int k = 0; k < pageCount; ++k)
            pageButtons[(size_t) k].setBounds (3 + k * w, lowerTop, w - 1, 24);
    }
}

} // namespace orva
