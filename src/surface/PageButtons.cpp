#include "PageButtons.h"

#include "SectionLooks.h"
#include "WindowButtons.h"
#include "controls/Palette.h"
#include "model/EditorState.h"
#include "model/Parameter.h"
#include "model/SelectedStripState.h"
#include "model/Strip.h"

namespace orva
{

namespace
{
    using Icon = SectionIcons::Icon;

    constexpr Icon pageIcons[] = { Icon::save, Icon::load, Icon::copy, Icon::paste };
    const char* const pageCaptions[] = { "Save", "Load", "Copy", "Paste" };
}

PageButtons::PageButtons (EditorState& l, Links newLinks)
    : local (l), links (std::move (newLinks))
{
    for (int i = 0; i < count; ++i)
    {
        auto& b = buttons[(size_t) i];
        SectionLooks::setImages (b, pageIcons[i]);
        b.setTooltip (pageCaptions[i]);
        b.addListener (this);
        addAndMakeVisible (b);
    }

    // Without a copy of a channel to hold there is nothing to paste: the two
    // buttons wait for it greyed out rather than light up for nothing.
    buttons[copy].setEnabled (links.copyChannel != nullptr);
    buttons[paste].setEnabled (links.copyChannel != nullptr && links.showPasteSelector != nullptr);
    for (auto& b : buttons)
        b.setAlpha (b.isEnabled() ? 1.0f : 0.35f);

    // Clicks beside the buttons reach the section under them.
    setInterceptsMouseClicks (false, true);
    setSize (width, height);
}

PageButtons::~PageButtons()
{
    for (auto& b : buttons)
        b.removeListener (this);
}

void PageButtons::saveOrLoad (FileAction action)
{
    if (action == FileAction::save)
    {
        buttons[paste].setToggleState (false, juce::dontSendNotification);
        copiedChannel = -1;
    }
    if (links.saveOrLoad)
        links.saveOrLoad (action);
}

void PageButtons::copyClicked()
{
    copiedChannel = juce::jlimit (0, Strip::mainLR, local.chan->selidx->getIndex());
    if (links.copyChannel)
        links.copyChannel (copiedChannel);
    buttons[paste].setToggleState (true, juce::dontSendNotification);
}

void PageButtons::pasteClicked()
{
    auto& b = buttons[paste];
    if (copiedChannel < 0)
    {
        b.setToggleState (false, juce::dontSendNotification);
        return;
    }

    // The scope follows the page in view: the section it shows, or all.
    const int only = links.pasteScope ? links.pasteScope() : -1;
    for (int s = 0; s < SelectedStripState::pasteScopes; ++s)
        local.chan->pastescope[s]->setIndex (only < 0 || s == only ? 1 : 0);

    b.setToggleState (true, juce::dontSendNotification);
    if (links.showPasteSelector)
        links.showPasteSelector (copiedChannel, b);
}

void PageButtons::buttonClicked (juce::Button* b)
{
    if (b == &buttons[save] || b == &buttons[load])
        saveOrLoad (b == &buttons[save] ? FileAction::save : FileAction::load);
    else if (b == &buttons[copy])
        copyClicked();
    else if (b == &buttons[paste])
        pasteClicked();
}

void PageButtons::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (Palette::text));
    for (int i = 0; i < count; ++i)
        SectionLooks::drawHeading (g, pageCaptions[i], WindowButtons::columns[i] - 4, 34, 44, 16, 11.0f);
}

void PageButtons::resized()
{
    for (int i = 0; i < count; ++i)
        buttons[(size_t) i].setBounds (WindowButtons::columns[i], 0, 36, 36);
}

} // namespace orva
