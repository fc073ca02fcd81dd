/*
 * Shows one snapshot entry at a time and drives its recall. The number in the local scenes state
 * is the shared cursor: stepping writes it, and refresh() and loadSnapshot() read it back, so the
 * row keeps no copy of its own. The previous, next and load buttons arrive through
 * buttonClicked(), while the window button has its own click action. A recall passes several
 * checks and a question before it reaches the mixer's snapshot store.
 */
#include "SnapshotRow.h"

#include "SectionLooks.h"
#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "model/EditorPreferences.h"
#include "model/EditorState.h"
#include "model/MixerRoot.h"
#include "model/Parameter.h"
#include "model/QuestionBox.h"
#include "model/SavedWindowState.h"
#include "model/SnapshotEntry.h"
#include "model/SnapshotPageState.h"
#include "model/SnapshotStore.h"

#include <algorithm>

namespace orva
{

SnapshotRow::SnapshotRow (MixerRoot& m, EditorState& l, Links newLinks)
    : mixer (m), local (l), links (std::move (newLinks))
{
    SectionLooks::setImages (windowButton, SectionIcons::Icon::snapshot);
    previous.setButtonText ("<");
    next.setButtonText (">");
    load.setButtonText ("Load");
    number.setJustificationType (juce::Justification::centred);
    number.setFont (ControlLookAndFeel::arialBold (13.0f));

    windowButton.bind (mixer.localPrefs->windowStates[EditorPreferences::snapshotWindow]->actpage);
    windowButton.setClickAction ([this] { clickWindowButton(); });
    for (auto* b : { static_cast<juce::Button*> (&previous), static_cast<juce::Button*> (&next),
                     static_cast<juce::Button*> (&load) })
        b->addListener (this);
    for (juce::Component* c : std::initializer_list<juce::Component*> { &windowButton, &name, &previous, &number,
                                                                          &next, &load })
        addAndMakeVisible (c);

    // The row is only a part of the section: clicks beside its controls
    // reach whatever lies under it.
    setInterceptsMouseClicks (false, true);
    // The size starts at 0 x 0, so this call triggers resized() and places the children.
    setSize (width, height);
    refresh();
}

SnapshotRow::~SnapshotRow()
{
    for (auto* b : { static_cast<juce::Button*> (&previous), static_cast<juce::Button*> (&next),
                     static_cast<juce::Button*> (&load) })
        b->removeListener (this);
}

bool SnapshotRow::isConnected() const
{
    // An unset callback counts as offline; calling an empty std::function would throw.
    return links.isConnected && links.isConnected();
}

void SnapshotRow::refresh()
{
    const int n = local.scenes->number->getIndex();
    // Snapshot numbers start at 1 and the array at 0: number 7 reads items[6]. The clamp keeps the
    // lookup within the entries, so 0 reads items[0].
    const auto* item = mixer.snap->items[juce::jlimit (1, SnapshotEntry::count, n) - 1];
    name.setText (juce::String::fromUTF8 (item->name->textCopy().c_str()), false);
    number.setText (juce::String (n), juce::dontSendNotification);
    // The accent colour marks that the number chosen is also the mixer's current snapshot index.
    // Stepping away from it returns the number to the plain text colour.
    const bool loaded = n == mixer.snap->index->getIndex();
    number.setColour (juce::Label::textColourId, juce::Colour (loaded ? Palette::accent : Palette::text));
}

void SnapshotRow::step (int s)
{
    local.scenes->number->stepValue (s);
    refresh();
}

// An entry with an empty name is passed over silently, as is any click when there is no question
// box to ask with.
void SnapshotRow::loadSnapshot()
{
    const int n = local.scenes->number->getIndex();
    const auto snapshotName = mixer.snap->items[n - 1]->name->textCopy();
    if (snapshotName.empty() || links.questions == nullptr)
        return;

    // A recall with nothing in its scope would do nothing: say so instead.
    const auto& scope = local.scenes->scope;
    // One scope parameter that is on is enough to go ahead.
    if (std::none_of (std::begin (scope), std::end (scope), [] (const Parameter* p) { return isOn (p); }))
    {
        links.questions->warn (QuestionBox::Icon::warning, "    Snapshot Recall Scope!", "Please select at least one");
        return;
    }

    // The answer comes back through a callback, by when the row may be deleted or the connection
    // lost, so both are checked again. The number is captured by value: if 7 was asked about, 7 is
    // recalled even if the row has since stepped to 8.
    juce::Component::SafePointer<SnapshotRow> self (this);
    links.questions->ask (QuestionBox::Icon::question, "Load snapshot: ", std::to_string (n) + ": " + snapshotName,
                          { "OK", "Cancel" }, [self, n] (int answer) {
                              if (self == nullptr || answer != 0 || ! self->isConnected())
                                  return;
                              auto* recall = self->mixer.snap->load;
                              // A recall starts only while the load parameter reads 0.
                              if (recall->getIndex() == 0)
                                  self->mixer.snap->recall (n, *self->links.questions);
                          });
}

void SnapshotRow::clickWindowButton()
{
    if (isConnected())
    {
        if (links.toggleWindow)
            links.toggleWindow (EditorPreferences::snapshotWindow);
    }
    else if (links.questions != nullptr)
        links.questions->warn (QuestionBox::Icon::warning, "Snapshot control not available!", "Go online...");
}

void SnapshotRow::buttonClicked (juce::Button* b)
{
    if (b == &previous || b == &next)
    {
        step (b == &next ? 1 : -1);
    }
    else if (b == &load)
    {
        loadSnapshot();
    }
}

void SnapshotRow::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (Palette::text));
    // Centred on x = 138, the middle of the window button above it (120 + 36 / 2).
    SectionLooks::drawHeading (g, "Snapshot", 116, 36, 44, 14, 10.0f);
}

void SnapshotRow::resized()
{
    windowButton.setBounds (120, 0, 36, 36);
    name.setBounds (0, 0, 116, 19);
    previous.setBounds (0, 22, 20, 20);
    number.setBounds (21, 22, 24, 20);
    next.setBounds (46, 22, 20, 20);
    load.setBounds (71, 22, 40, 20);
}

} // namespace orva
