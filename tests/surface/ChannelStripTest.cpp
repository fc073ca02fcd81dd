/*
 * Exercises channel strips with no mixer connected, in both directions between the editor's
 * parameter tree and the screen. A test either sets parameters and waits for the strip to redraw,
 * or clicks a strip's button and waits for the parameter behind it to change. Waits go through
 * runUntil, and plain checks placed after one rely on the awaited change having brought the rest
 * with it. Strip, DCA and mute group indexes count from zero, so strip 3 is channel 4.
 */
#include "SurfaceEditor.h"

#include "app/EditorSession.h"
#include "model/Strip.h"
#include "model/StripAutomix.h"
#include "model/StripConfig.h"
#include "model/StripMix.h"
#include "model/MixerConfig.h"
#include "model/DcaGroup.h"
#include "model/GroupMembership.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerPreferences.h"
#include "model/MixerRoot.h"
#include "model/MixerStatus.h"
#include "surface/FaderSection.h"

namespace orva::test
{

// The editor offline: the strips against its own tree, clicked with real X events.
using ChannelStripOffline = SurfaceEditor;

TEST_F (ChannelStripOffline, NamePlatesDrawTheColourScheme)
{
    auto& config = *session().getMixer().channels[0]->config;
    auto& field = section().getStrip (0).getNameField();

    struct Case { int colour; unsigned frame, fill; };
    // An inverted colour is its plain index plus 8: red is 1 and 9, black 0 and 8. Neighbouring
    // cases need different fills, because the loop waits on the fill and would otherwise accept
    // the previous case's picture.
    const Case cases[] = {
        { 1, 0x212121, 0xfb3333 },   // filled red: no frame, black text
        { 9, 0xfb3333, 0x000000 },   // inverted red: red frame on black
        { 8, 0x000000, 0x808080 },   // inverted black: grey, with a black frame
        { 0, 0x212121, 0x000000 },
    };

    section().getLocal().chan->selidx->setIndex (5); // strip 0 unselected: its background is 0x212121

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.colour);
        config.color->setIndex (c.colour);
        // The fill is read inside the plate and the frame on its left edge. Only the fill is
        // polled; once it matches, the frame must already be drawn.
        EXPECT_TRUE (runUntil ([&] { return pixelAt (field, { 3, 3 }) == c.fill; }, 3000));
        EXPECT_EQ (pixelAt (field, { 0, 15 }), c.frame);
        EXPECT_EQ (field.getColour(), c.colour);
    }

    // An empty name shows the strip's label.
    config.name->parseValue ("", 0);
    EXPECT_TRUE (runUntil ([&] { return field.getShownName() == "01"; }));
    // Labels go by strip index: buses follow 20, so 26 is Bus 6, and DCAs follow 31, so 33 is DCA
    // 2.
    EXPECT_EQ (NameField::defaultLabel (16), "Aux");
    EXPECT_EQ (NameField::defaultLabel (20), "FX 4");
    EXPECT_EQ (NameField::defaultLabel (26), "Bus 6");
    EXPECT_EQ (NameField::defaultLabel (27), "FX 1");
    EXPECT_EQ (NameField::defaultLabel (31), "LR");
    EXPECT_EQ (NameField::defaultLabel (33), "DCA 2");
}

TEST_F (ChannelStripOffline, ExclusiveSoloClearsTheOthersAndFollowLastSoloSelects)
{
    auto& mixer = session().getMixer();
    auto** solos = mixer.stat->soloSwitches;
    auto& selidx = *session().getLocal().chan->selidx;

    // One channel and one bus are soloed first, so the exclusive click has to clear switches of
    // both kinds.
    solos[0]->setIndex (1);
    solos[45]->setIndex (1); // a bus
    mixer.localPrefs->autosel->setIndex (4 | 1); // exclusive solo, follow last solo

    clickCentre (section().getStrip (4).getSoloButton());
    ASSERT_TRUE (runUntil ([&] { return solos[4]->getIndex() == 1; }));
    // Nothing is polled here: the other solos and the selection must be settled by the time solo 4
    // reads 1.
    for (int i = 0; i < MixerStatus::soloSwitchCount; ++i)
        EXPECT_EQ (solos[i]->getIndex(), i == 4 ? 1 : 0) << i;
    EXPECT_EQ (selidx.getIndex(), 4);
    EXPECT_TRUE (runUntil ([&] { return section().getStrip (4).getSoloButton().getToggleState()
                                     && ! section().getStrip (0).getSoloButton().getToggleState(); }));

    clickCentre (section().getStrip (4).getSoloButton());
    EXPECT_TRUE (runUntil ([&] { return solos[4]->getIndex() == 0; }));

    // Without the flag a click only toggles its own solo.
    mixer.localPrefs->autosel->setIndex (0);
    // With both options off, solo 0 has to survive the click on strip 7, and the selection stays
    // at 4 instead of moving to 7.
    solos[0]->setIndex (1);
    clickCentre (section().getStrip (7).getSoloButton());
    EXPECT_TRUE (runUntil ([&] { return solos[7]->getIndex() == 1; }));
    EXPECT_EQ (solos[0]->getIndex(), 1);
    EXPECT_EQ (selidx.getIndex(), 4);
}

TEST_F (ChannelStripOffline, MutesOfDcasAndMuteGroupsShowOnTheirMembers)
{
    auto& mixer = session().getMixer();
    auto& ch = *mixer.channels[3];
    auto& strip = section().getStrip (3);

    // Memberships are bit masks: 0b0010 is bit 1, matching dcas[1], and 0b0100 is bit 2, matching
    // muteGroups[2].
    ch.grp->dca->setIndex (0b0010);
    ch.grp->mute->setIndex (0b0100);
    mixer.prefs->dcamute->setIndex (1);
    // A DCA mutes when its on switch is 0, whereas a mute group mutes when its switch is 1.
    mixer.dcas[1]->on->setIndex (0);
    EXPECT_TRUE (runUntil ([&] { return strip.isMutedByGroup(); }));
    EXPECT_EQ (strip.getMuteButton().findColour (juce::TextButton::textColourOnId).getARGB(), 0xffff4242u);
    EXPECT_FALSE (section().getStrip (2).isMutedByGroup());

    // The DCA is released first, or the strip would still count as muted and the mute group's wait
    // would prove nothing.
    mixer.dcas[1]->on->setIndex (1);
    EXPECT_TRUE (runUntil ([&] { return ! strip.isMutedByGroup(); }));

    // Mute group 3 with hard mutes on.
    mixer.prefs->hardmute->setIndex (1);
    mixer.config->muteGroups[2]->setIndex (1);
    EXPECT_TRUE (runUntil ([&] { return strip.isMutedByGroup(); }));
    EXPECT_TRUE (strip.getMuteGroupButton (2).getToggleState());

    // The inverted style shows "On" in green.
    mixer.config->muteGroups[2]->setIndex (0);
    mixer.localPrefs->invertmutes->setIndex (1);
    EXPECT_TRUE (runUntil ([&] { return strip.getMuteButton().getButtonText() == "On" && ! strip.isMutedByGroup(); }));
    EXPECT_EQ (strip.getMuteButton().findColour (juce::TextButton::buttonOnColourId).getARGB(), 0xff22ff22u);
}

TEST_F (ChannelStripOffline, TheAutomixKnobShowsInAnEnabledGroupOnly)
{
    auto& mixer = session().getMixer();
    auto& ch = *mixer.channels[6];
    auto& strip = section().getStrip (6);

    // The automix button joins the enabled group.
    mixer.config->amixEnableY->setIndex (1);
    clickCentre (strip.getAutomixButton());
    // Group index 2 is Y and 0 is no group.
    ASSERT_TRUE (runUntil ([&] { return ch.automix->group->getIndex() == 2; }));
    EXPECT_TRUE (runUntil ([&] { return strip.getAutomixButton().getButtonText() == "Y" && strip.getFader().isKnobShown(); }));
    EXPECT_EQ (strip.getFader().getKnobParameter(), ch.automix->weight);

    mixer.config->amixEnableY->setIndex (0);
    EXPECT_TRUE (runUntil ([&] { return ! strip.getFader().isKnobShown(); }));

    // The second click takes the channel out of Y although Y is now disabled; the button's empty
    // face is a single space, not an empty string.
    clickCentre (strip.getAutomixButton());
    EXPECT_TRUE (runUntil ([&] { return ch.automix->group->getIndex() == 0; }));
    EXPECT_TRUE (runUntil ([&] { return strip.getAutomixButton().getButtonText() == " "; }));
}

} // namespace orva::test
