#include "PasteSelector.h"

#include "controls/Palette.h"
#include "model/Parameter.h"
#include "model/SelectedStripState.h"

namespace orva
{

namespace
{
    const char* const scopeTexts[ChannelCopy::scopeCount] = { "Config", "Input", "Gate", "EQ", "Comp", "Sends/Out" };
}

PasteSelector::PasteSelector (SelectedStripState& c, juce::String f, juce::String t, std::function<void()> p)
    : juce::Component ("PasteSelector"), chan (c), from (std::move (f)), to (std::move (t)), paste (std::move (p))
{
    for (int s = 0; s < ChannelCopy::scopeCount; ++s)
    {
        auto& b = scopes[s];
        b.setButtonText (scopeTexts[s]);
        b.setComponentID (scopeTexts[s]);
        b.bind (chan.pastescope[s]);
        // A click leaves every button of the panel without the keyboard,
        // where Return would press it again: "Paste" a second time.
        b.setWantsKeyboardFocus (false);
        // The panel gets no change records: a switch shows its new state itself.
        b.setClickAction ([&b] {
            b.getParameter()->toggle();
            b.refresh();
        });
        addAndMakeVisible (b);
    }

    for (auto* b : { static_cast<juce::Button*> (&selectAll), static_cast<juce::Button*> (&pasteButton) })
    {
        b->setComponentID (b->getButtonText());
        b->setWantsKeyboardFocus (false);
        b->addListener (this);
        addAndMakeVisible (*b);
    }
    selectAll.setColour (juce::ToggleButton::textColourId, juce::Colour (Palette::text));
    setSize (width, height);
}

PasteSelector::~PasteSelector()
{
    selectAll.removeListener (this);
    pasteButton.removeListener (this);
}

void PasteSelector::buttonClicked (juce::Button* b)
{
    if (b == &selectAll)
    {
        const int all = selectAll.getToggleState() ? 1 : 0;
        for (auto& s : scopes)
        {
            s.getParameter()->setIndex (all);
            s.refresh();
        }
    }
    else if (b == &pasteButton)
    {
        // The call-out closes first, so that a message the paste shows is
        // not hidden behind it.
        auto run = paste;
        if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
            box->dismiss();
        if (run)
            run();
    }
}

void PasteSelector::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panel));
    g.setColour (juce::Colour (Palette::text));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    g.drawText ("FROM: " + from, 8, 4, width - 16, 22, juce::Justification::centredLeft);
    g.drawText ("TO: " + to, 8, 26, width - 16, 22, juce::Justification::centredLeft);
}

void PasteSelector::resized()
{
    for (int s = 0; s < ChannelCopy::scopeCount; ++s)
        scopes[s].setBounds (8 + (s % 2) * 104, 54 + (s / 2) * 32, 100, 28);
    selectAll.setBounds (8, 156, 100, 28);
    pasteButton.setBounds (112, 156, 100, 28);
}

} // namespace orva
