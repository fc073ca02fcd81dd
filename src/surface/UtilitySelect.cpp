/*
 * Stacks one button per item and turns a click into a window toggle or, offline, into a warning.
 * rows[i] belongs to items[i]: the constructor fills both in the same order, and buttonClicked()
 * and resized() rely on it. A click also dismisses the surrounding call-out box, whichever way it
 * went.
 */
#include "UtilitySelect.h"

#include "controls/Palette.h"
#include "model/QuestionBox.h"

namespace orva
{

UtilitySelect::UtilitySelect (std::vector<Item> i, Links l)
    : juce::Component ("UtilitySelect"), items (std::move (i)), links (std::move (l))
{
    for (const auto& item : items)
    {
        auto& row = *rows.emplace_back (std::make_unique<TextSwitch>());
        row.setButtonText (item.text);
        row.addListener (this);
        addAndMakeVisible (row);
    }
    // Changing the size calls resized(), so the rows must exist by now. Three items give 3 + 32 *
    // 3 = 99 pixels.
    setSize (width, 3 + rowHeight * (int) items.size());
}

UtilitySelect::~UtilitySelect()
{
    for (auto& b : rows)
        b->removeListener (this);
}

void UtilitySelect::buttonClicked (juce::Button* b)
{
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (b != rows[i].get())
            continue;

        // A window that shows what the mixer measures shows nothing without one.
        const auto& item = items[i];
        // An unset isConnected counts as offline.
        if (item.offlineWarning != nullptr && ! (links.isConnected && links.isConnected()))
        {
            if (links.questions != nullptr)
                links.questions->warn (QuestionBox::Icon::warning, item.offlineWarning, "Go online...");
        }
        else if (links.toggleWindow)
        {
            links.toggleWindow (item.window);
        }
    }

    // Null when the selector is shown outside a call-out box.
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

void UtilitySelect::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelDarkest));
}

void UtilitySelect::resized()
{
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->setBounds (2, 3 + rowHeight * (int) i, getWidth() - 4, 26);
}

} // namespace orva
