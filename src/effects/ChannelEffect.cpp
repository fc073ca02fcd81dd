/*
 * Runs one column per effect slot, with its type, picture, meters, tap button and the strips its
 * two halves are inserted in. The strips' insert parameters are the only record of those targets:
 * a choice in a box goes through setInsertTarget to the parameters, and refreshTargets sets the
 * boxes from them. Change records are sorted by node kind and update the meters, the boxes, or the
 * type display and blink. The tap lights share one timer, which followBlinks sets again after a
 * tick, a tap or a change of type or parameter.
 */
#include "ChannelEffect.h"
#include "controls/ControlRule.h"

#include <algorithm>
#include <limits>

#include "EffectRack.h"
#include "model/EffectTypes.h"
#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "model/Strip.h"
#include "model/StripInsert.h"
#include "model/EffectParameter.h"
#include "model/EffectSlot.h"
#include "model/MixerRoot.h"
#include "model/NodeKind.h"

namespace orva
{

namespace
{
    // The distance between two slots in the effects meter stream. Slot 1 starts at 14, so its
    // inputs are at 14 and 15 and its outputs at 26 and 27.
    constexpr int metersPerSlot = 14;
    constexpr int inputLeft = 0, outputLeft = 12;
    constexpr int lightTickMs = 40;
    constexpr int channelTargets = 16, busTargets = 6;
}

ChannelEffect::ChannelEffect (MixerRoot& m, Links l)
    : ChannelPage ("FX"), mixer (m), links (std::move (l))
{
    for (int s = 0; s < slots; ++s)
    {
        auto& c = *(columns[(size_t) s] = std::make_unique<Column>());
        auto& unit = *mixer.fxUnits[s];

        c.title.setText ("FX " + juce::String (s + 1), juce::dontSendNotification);
        c.title.setFont (ControlLookAndFeel::arialBold (16.0f));
        c.title.setColour (juce::Label::textColourId, juce::Colour (Palette::text));

        for (int t = 0; t < EffectTypes::typeCount; ++t)
            c.type.addItem (EffectTypes::displayName (t), t + 1);
        c.type.setColour (juce::ComboBox::textColourId, juce::Colour (Palette::text));
        c.type.setColour (juce::ComboBox::outlineColourId, juce::Colour (Palette::outline));
        c.type.setColour (juce::ComboBox::arrowColourId, juce::Colour (Palette::text));
        c.type.bind (unit.type);

        c.insert.setButtonText ("Insert");
        c.insert.bind (unit.insert);
        c.tap.setColour (juce::TextButton::buttonOnColourId, juce::Colour (Palette::tapLit));
        // The link may be empty, in which case a click on the picture does nothing.
        c.picture.onClick = [this, s] { if (links.openEffectWindow) links.openEffectWindow (s); };

        for (int h = 0; h < halves; ++h)
        {
            // An item's id is its target plus one, since a combo box keeps 0 for no selection: OFF
            // is target 0 with id 1, Bus 1 is target 17 with id 18. The box is listened to instead
            // of bound because one choice can write to two strips, the one left and the one
            // entered.
            auto& box = c.target[(size_t) h];
            box.addItem ("OFF", 1);
            for (int i = 1; i <= channelTargets; ++i)
                box.addItem (juce::String::formatted ("Ch %02d", i), i + 1);
            for (int i = 1; i <= busTargets; ++i)
                box.addItem ("Bus " + juce::String (i), channelTargets + i + 1);
            box.addItem ("Main LR", mainTarget + 1);
            box.setColour (juce::ComboBox::textColourId, juce::Colour (Palette::text));
            box.setColour (juce::ComboBox::outlineColourId, juce::Colour (Palette::outline));
            box.setColour (juce::ComboBox::arrowColourId, juce::Colour (Palette::text));
            box.addListener (this);
            c.insertOn[(size_t) h].setButtonText (h == 0 ? "A" : "B");
            addChildComponent (c.insertOn[(size_t) h]);
            addAndMakeVisible (box);
        }

        c.rack.addListener (this);
        c.tap.addListener (this);
        controls.add (c.type, c.insert, c.insertOn[0], c.insertOn[1]);
        for (juce::Component* child : { (juce::Component*) &c.title, (juce::Component*) &c.type, (juce::Component*) &c.rack,
                                        (juce::Component*) &c.picture, (juce::Component*) &c.input,
                                        (juce::Component*) &c.output, (juce::Component*) &c.insert })
            addAndMakeVisible (child);
        addChildComponent (c.tap);
        showType (s);
    }

    // Has to wait until the loop is done, as it walks over the columns of all slots.
    refreshTargets();
    followBlinks();
}

ChannelEffect::~ChannelEffect()
{
    stopTimer();
    for (auto& c : columns)
    {
        c->rack.removeListener (this);
        c->tap.removeListener (this);
        for (auto& box : c->target)
            box.removeListener (this);
    }
}

// Turns a box's target into a strip index, or -1 for OFF and for values out of range. Target 3
// gives strip 2, and target 18 gives firstBus + 1, the second bus.
int ChannelEffect::stripOfTarget (int target) noexcept
{
    if (target <= 0 || target > mainTarget)
        return -1;
    if (target <= channelTargets)
        return target - 1;
    if (target < mainTarget)
        return Strip::firstBus + target - channelTargets - 1;
    return Strip::mainLR;
}

void ChannelEffect::setInsertTarget (int slot, int half, int target)
{
    // Channels and buses store a number for each half: slot 2, half 1 is 6. The main strip takes
    // the whole slot and stores slot + 1, here 3; 0 means no insert.
    const int value = 2 * slot + half + 1;

    // A slot's half sits on one strip at most.
    for (int s = 0; s < Strip::count; ++s)
    {
        auto* insert = mixer.channels[s]->insert;
        if (insert == nullptr)
            continue;
        // On the main strip the half plays no part, so a new choice for either half also takes the
        // slot off main.
        const int own = s == Strip::mainLR ? slot + 1 : value;
        if ((s < Strip::inputCount || (s >= Strip::firstBus && s < Strip::firstBus + Strip::busCount)
             || s == Strip::mainLR)
            && insert->sel->getIndex() == own)
            insert->sel->setIndex (0);
    }

    const int strip = stripOfTarget (target);
    // A strip holds a single insert value, so this displaces whatever half sat there before. The
    // refresh below covers all the boxes and so brings the displaced half's box up to date as
    // well.
    if (strip >= 0)
        mixer.channels[strip]->insert->sel->setIndex (strip == Strip::mainLR ? slot + 1 : value);

    refreshTargets();
}

void ChannelEffect::refreshTargets()
{
    for (int s = 0; s < slots; ++s)
        for (int h = 0; h < halves; ++h)
        {
            const int value = 2 * s + h + 1;
            int shown = 0;
            // Stops at the first match, so if several strips hold the same half, the lowest target
            // is shown.
            for (int t = 1; t <= mainTarget && shown == 0; ++t)
            {
                const auto* insert = mixer.channels[stripOfTarget (t)]->insert;
                // Only half A's box stands for a slot on main; B compares with -1, which is no
                // slot number, so B does not show Main LR as well.
                const int own = t == mainTarget ? (h == 0 ? s + 1 : -1) : value;
                if (insert->sel->getIndex() == own)
                    shown = t;
            }

            auto& c = *columns[(size_t) s];
            // The box is set without notification, as comboBoxChanged would otherwise take the
            // displayed value for a choice and write the inserts again.
            auto& box = c.target[(size_t) h];
            if (shown == 0)
                box.setSelectedId (1, juce::dontSendNotification);
            else
                box.setSelectedId (shown + 1, juce::dontSendNotification);

            auto& on = c.insertOn[(size_t) h];
            // The switch follows the half to the strip where it is found, and is unbound and
            // hidden when the box shows OFF.
            on.bind (shown > 0 ? mixer.channels[stripOfTarget (shown)]->insert->on : nullptr);
            on.setVisible (shown > 0);
        }
}

void ChannelEffect::tapTempo (int slot, uint32_t now)
{
    taps[(size_t) slot].tap (*mixer.fxUnits[slot], now);
    followBlinks();
}

void ChannelEffect::showType (int s)
{
    auto& c = *columns[(size_t) s];
    auto& unit = *mixer.fxUnits[s];
    c.picture.setType (unit.type->getIndex());
    // The tap button appears only for a type that has a parameter to tap.
    c.tap.setVisible (EffectTap::tapParameter (unit) != nullptr);
    taps[(size_t) s].updateBlink (unit);
    followBlinks();
}

void ChannelEffect::followBlinks()
{
    // The lights' timer runs only while a slot blinks on the tab in view, and
    // between blinks it sleeps until the next one: an idle editor wakes for
    // nothing. The lights follow the tempo's phase, so they are right again
    // as soon as the tab shows.
    const bool blinking = std::any_of (taps.begin(), taps.end(),
                                       [] (const EffectTap& t) { return t.blinkPeriod() > 0 || t.isLit(); });
    if (! blinking || ! view.isInView())
    {
        stopTimer();
        return;
    }

    const auto now = juce::Time::getMillisecondCounter();
    // The loop uses the same test as blinking above, so at least one slot lowers this start value.
    // With changes due in 300 and 120 ms, the timer is set to 120.
    int wait = std::numeric_limits<int>::max();
    for (const auto& t : taps)
        if (t.blinkPeriod() > 0 || t.isLit())
            wait = std::min (wait, t.msUntilChange (now, lightTickMs));
    startTimer (wait);
}

void ChannelEffect::refreshAll()
{
    ChannelPage::refreshAll();
    for (int s = 0; s < slots; ++s)
        showType (s);
    refreshTargets();
}

void ChannelEffect::recordArrived (const ChangeMessage& m)
{
    if (const auto* values = m.meterValues (MeterStream::effects))
    {
        for (int s = 0; s < slots; ++s)
        {
            const auto* v = values + metersPerSlot * s;
            auto& c = *columns[(size_t) s];
            for (int side = 0; side < 2; ++side)
            {
                c.input.update (side, v[inputLeft + side]);
                c.output.update (side, v[outputLeft + side]);
            }
        }
        return;
    }

    // An insert record from any strip rereads all the boxes, because moving a half changes the
    // strip it leaves as well as the one it enters.
    if (m.nodeKind() == NodeKind::insert)
        refreshTargets();
    else if (m.nodeKind() == NodeKind::effectUnit && m.nodeId() < slots)
        showType (m.nodeId());
    else if (m.nodeKind() == NodeKind::effectParameters && m.nodeId() < slots)
    {
        // A parameter change can alter the tempo, so the blink is worked out anew; the picture and
        // the button's visibility are left to showType.
        taps[m.nodeId()].updateBlink (*mixer.fxUnits[m.nodeId()]);
        followBlinks();
    }
}

void ChannelEffect::buttonClicked (juce::Button* b)
{
    for (int s = 0; s < slots; ++s)
    {
        auto& c = *columns[(size_t) s];
        if (b == &c.tap)
            tapTempo (s, juce::Time::getMillisecondCounter());
        else if (b == &c.rack)
            ControlRule::callOut (std::make_unique<EffectRack> (*mixer.fxUnits[s]->type), c.rack.getScreenBounds());
    }
}

// The id minus one is the target. OFF gives 0, for which setInsertTarget clears the old insert and
// sets no new one.
void ChannelEffect::comboBoxChanged (juce::ComboBox* box)
{
    for (int s = 0; s < slots; ++s)
        for (int h = 0; h < halves; ++h)
            if (box == &columns[(size_t) s]->target[(size_t) h])
                setInsertTarget (s, h, box->getSelectedId() - 1);
}

void ChannelEffect::timerCallback()
{
    const auto now = juce::Time::getMillisecondCounter();
    // The button is touched only when tick reports a change, and without notification, because
    // buttonClicked would count the blink as a tap by the user.
    for (int s = 0; s < slots; ++s)
        if (taps[(size_t) s].tick (now))
            columns[(size_t) s]->tap.setToggleState (taps[(size_t) s].isLit(), juce::dontSendNotification);
    // Sets the wait for the next change, or stops the timer when nothing blinks any more or the
    // tab is out of view.
    followBlinks();
}

void ChannelEffect::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::tabPage));
}

void ChannelEffect::resized()
{
    for (int s = 0; s < slots; ++s)
    {
        auto& c = *columns[(size_t) s];
        // The column's positions are offsets from b, so baseX alone decides where a column stands.
        // The halves' rows lie at 230 and 260.
        const int b = baseX (s);
        c.title.setBounds (b + 8, 10, 100, 18);
        c.type.setBounds (b - 96, 32, 202, 24);
        c.rack.setBounds (b + 106, 32, 39, 24);
        c.picture.setBounds (b - 96, 60, 240, 67);
        c.input.setBounds (b - 90, 128, 47, 170);
        c.output.setBounds (b + 94, 128, 47, 170);
        c.tap.setBounds (b, 140, 48, 24);
        c.insert.setBounds (b - 30, 200, 108, 24);
        for (int h = 0; h < halves; ++h)
        {
            c.insertOn[(size_t) h].setBounds (b - 30, 230 + 30 * h, 24, 24);
            c.target[(size_t) h].setBounds (b, 230 + 30 * h, 78, 24);
        }
    }
}

} // namespace orva
