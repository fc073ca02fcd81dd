/*
 * Edits either a user set's list of strips or, for the spill, the DCA membership of the strips,
 * with one button per entry. A button's place in the array is its entry number, and isListed turns
 * the stored data into its light. Clicks go through add, remove or a membership write, and
 * showState then reads everything back. Every path that shortens a list ends in trimBlanks, so
 * that no gap stands at either end.
 */
#include "StripChooser.h"

#include "controls/Palette.h"
#include "model/EditorPreferences.h"
#include "model/GroupMembership.h"
#include "model/MixerRoot.h"
#include "model/Parameter.h"
#include "model/UserStripSet.h"
#include "scenes/ChannelCopy.h"

namespace orva
{

namespace
{
    /** The first entry of each row of buttons, and one past the last row. */
    constexpr int rowStarts[] = { 0, 8, 16, 21, 27, 32, 36 };
}

StripChooser::StripChooser (MixerRoot& m, int s) : juce::Component ("StripChooser"), mixer (m), set (s)
{
    // The spill sets up only the first 27 buttons; the others stay without text and are never
    // added as children.
    const int shown = isSpill() ? spillEntries : entries;
    for (int e = 0; e < shown; ++e)
    {
        auto& b = buttons[(size_t) e];
        b.setButtonText (e == blank ? juce::String ("Blank")
                         : e >= 32 ? "DCA " + juce::String (e - 31)
                                   : ChannelCopy::stripLabel (e));
        b.setComponentID (b.getButtonText());
        // A click leaves the button without the keyboard, where Return would
        // click it again: in the spill, a DCA membership on the mixer.
        b.setWantsKeyboardFocus (false);
        b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (Palette::accent));
        // Readable on the grey of a strip left out as on the blue of one chosen.
        b.setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::text));
        b.setColour (juce::TextButton::textColourOnId, juce::Colour (Palette::text));
        b.addListener (this);
        addAndMakeVisible (b);
    }
    showState();
    setSize (362, isSpill() ? 142 : 212);
}

StripChooser::~StripChooser()
{
    for (auto& b : buttons)
        b.removeListener (this);
}

// The spill reads one bit of the strip's DCA mask: with mask 5 (binary 101), DCA indexes 0 and 2
// are members and 1 is not. Only entries below spillEntries may be asked there, as e indexes the
// channels.
bool StripChooser::isListed (int e) const
{
    if (isSpill())
    {
        auto* g = mixer.channels[e]->grp;
        return g != nullptr && (g->dca->getIndex() >> mixer.localPrefs->activedca->getIndex() & 1) != 0;
    }
    const auto& list = *mixer.localPrefs->users[set];
    for (int i = 0; i < list.count->getIndex(); ++i)
        if (list.channels[i]->getIndex() == e)
            return true;
    return false;
}

void StripChooser::showState()
{
    // Runs over the full array, so the spill's range is tested before isListed. "Blank" is always
    // lit, as it can be added repeatedly.
    for (int e = 0; e < entries; ++e)
        buttons[(size_t) e].setToggleState (e == blank || (e < (isSpill() ? spillEntries : entries) && isListed (e)),
                                            juce::dontSendNotification);
}

void StripChooser::add (int e)
{
    auto& list = *mixer.localPrefs->users[set];
    const int count = list.count->getIndex();
    if (count >= UserStripSet::capacity)
        return;
    // A gap may neither open the list nor follow another gap.
    if (e == blank && (count == 0 || list.channels[count - 1]->getIndex() == blank))
        return;
    // The entry first: the count's record is what rebuilds the section.
    list.channels[count]->setIndex (e);
    list.count->setIndex (count + 1);
}

// Closes the hole by moving later entries down, clears the freed last place and then lowers the
// count: 4, 7, 9 without 7 becomes 4, 9. An entry not in the list changes nothing.
void StripChooser::remove (int e)
{
    auto& list = *mixer.localPrefs->users[set];
    const int count = list.count->getIndex();
    int at = 0;
    while (at < count && list.channels[at]->getIndex() != e)
        ++at;
    if (at == count)
        return;
    for (int i = at; i + 1 < count; ++i)
        list.channels[i]->setIndex (list.channels[i + 1]->getIndex());
    list.channels[count - 1]->setIndex (0);
    list.count->setIndex (count - 1);
    trimBlanks();
}

void StripChooser::trimBlanks()
{
    auto& list = *mixer.localPrefs->users[set];
    while (list.count->getIndex() > 0 && list.channels[list.count->getIndex() - 1]->getIndex() == blank)
    {
        list.channels[list.count->getIndex() - 1]->setIndex (0);
        list.count->setIndex (list.count->getIndex() - 1);
    }
    // Taking out the leading gap calls trimBlanks again, which ends because each removal shortens
    // the list: blank, 5, blank becomes blank, 5 and then 5.
    if (list.count->getIndex() > 0 && list.channels[0]->getIndex() == blank)
        remove (blank);
}

void StripChooser::buttonClicked (juce::Button* b)
{
    for (int e = 0; e < entries; ++e)
    {
        if (b != &buttons[(size_t) e])
            continue;
        if (isSpill())
        {
            const int dca = mixer.localPrefs->activedca->getIndex();
            // Writes the whole mask, not one bit: with DCA index 2 in view a new member gets 4 and
            // leaves its other DCAs, and a click on a member writes 0.
            mixer.channels[e]->grp->dca->setIndex (isListed (e) ? 0 : 1 << dca);
        }
        else if (e == blank || ! isListed (e))
            add (e);
        else
            remove (e);
    }
    showState();
}

void StripChooser::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelDarkest));
}

void StripChooser::resized()
{
    for (int row = 0; row + 1 < (int) std::size (rowStarts); ++row)
        for (int e = rowStarts[row]; e < rowStarts[row + 1]; ++e)
            buttons[(size_t) e].setBounds (2 + 45 * (e - rowStarts[row]), 3 + 35 * row, 43, 32);
    // Beside the DCA row, whose four buttons end at x = 180.
    buttons[blank].setBounds (272, 178, 88, 32);
}

} // namespace orva
