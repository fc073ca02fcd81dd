/*
 * Offers one step back and one step forward, with all knowledge of the steps left to the callbacks
 * in Links. Both buttons share the same code and differ only in the bool they pass, true for undo.
 * The state is read on construction and after a click; when steps change otherwise, refresh() has
 * to be called.
 */
#include "UndoButtons.h"

namespace orva
{

UndoButtons::StepButton::StepButton (UndoButtons& o, bool u) : owner (o), undoes (u)
{
    setButtonText (undoes ? "Undo" : "Redo");
}

juce::String UndoButtons::StepButton::getTooltip()
{
    // Asked for afresh each time, so the tooltip follows the current step.
    const auto name = owner.links.stepName ? owner.links.stepName (undoes) : juce::String();
    return name.isEmpty() ? juce::String() : getButtonText() + ": " + name;
}

UndoButtons::UndoButtons (Links newLinks) : links (std::move (newLinks))
{
    for (auto* b : { &undo, &redo })
    {
        b->addListener (this);
        // A key must never undo what the user did not aim at.
        b->setWantsKeyboardFocus (false);
        addAndMakeVisible (b);
    }
    setInterceptsMouseClicks (false, true);
    setSize (width, height);
    refresh();
}

UndoButtons::~UndoButtons()
{
    for (auto* b : { &undo, &redo })
        b->removeListener (this);
}

void UndoButtons::refresh()
{
    for (auto* b : { &undo, &redo })
    {
        const bool has = links.has && links.has (b == &undo);
        b->setEnabled (has);
        b->setAlpha (has ? 1.0f : 0.4f);
    }
}

void UndoButtons::buttonClicked (juce::Button* b)
{
    if (links.act)
        links.act (b == &undo);
    // Applying a step can change what both buttons offer.
    refresh();
}

void UndoButtons::resized()
{
    // Each button is 110 / 2 - 3 = 52 wide, leaving a gap of 6 between them.
    undo.setBounds (0, 0, width / 2 - 3, height);
    redo.setBounds (width / 2 + 3, 0, width / 2 - 3, height);
}

} // namespace orva
