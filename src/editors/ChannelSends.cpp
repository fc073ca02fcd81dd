/*
 * Lays out the sends of one strip in two views that share the same tick boxes and name fields. An
 * input or return gets one column per send with taps, a level or an on switch, and pans; a bus or
 * effect send gets one column per source with taps alone. showChannel is the centre: it hides and
 * unbinds the controls, then lets showSends or showDestination place, bind and reveal what the
 * view needs. User clicks, changed taps and resizing lead back to it, while lighter records go to
 * showPans, showName or a repaint. paint draws the grid and captions to match, using the channel
 * and contentShown that showChannel left.
 */
#include "ChannelSends.h"

#include "graphs/EqIcons.h"
#include "PageLabel.h"

#include "model/Strip.h"
#include "model/SelectedStripState.h"
#include "model/StripConfig.h"
#include "model/StripMix.h"
#include "model/StripSend.h"
#include "model/MixerConfig.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/NodeKind.h"

namespace orva
{

namespace
{
    // The position in this array is the tap's value in the model: the tick boxes are bound with
    // choice (k) and chooseTap writes the same number. "Sub Group" must stay last at grpTap,
    // because loops that stop at grpTap leave it out for effect sends.
    const char* const tapNames[] = { "Input", "Pre EQ", "Post EQ", "Pre Fader", "Post Fader", "Sub Group" };

    /** The effect-send columns stand 26 pixels right of the bus columns. */
    int columnX (int i, int busX) noexcept { return busX + (i < ChannelSends::busSends ? 0 : 26) + 60 * i; }
}

ChannelSends::ChannelSends (MixerRoot& m, EditorState& l)
    : ChannelPage ("ChannelSends"),
      mixer (m),
      local (l),
      fields (m, l, *this)
{
    // One pool of 21 rows by 6 taps serves both views. getTap finds a box at row * tapCount + k,
    // so the boxes must be pushed row by row: row 2, tap 3 is box 15. The channel view uses just
    // the first ten rows.
    for (int r = 0; r < sourceCount; ++r)
        for (int k = 0; k < tapCount; ++k)
        {
            auto b = std::make_unique<TickBox>();
            // The group is r + 1 because JUCE takes group 0 to mean no radio group, which would
            // leave row 0 without exclusive choice.
            b->setRadioGroupId (r + 1);
            // A tap is chosen on release, as any radio button is: a press
            // that slides off chooses nothing.
            b->setTriggeredOnMouseDown (false);
            b->setTooltip (tapNames[k]);
            b->setRule (SwitchRule::choice (k));
            // The action captures the row and not a strip or send, since what a row stands for
            // changes with the view; chooseTap works it out at the click.
            b->setClickAction ([this, r, k] { chooseTap (r, k); });
            controls.add (*b);
            addChildComponent (*b);
            taps.push_back (std::move (b));
        }

    // Level, box and name number i belong to send i, and to the strip firstBus + i which that send
    // feeds. The name fields are left out of controls, so showName has to bring them up to date.
    for (int i = 0; i < sendCount; ++i)
    {
        levels.push_back (std::make_unique<ScaledFader> (ScaledFader::Style::send));
        boxes.push_back (std::make_unique<ValueBox> ("send level"));
        boxes.back()->setColour (juce::TextEditor::backgroundColourId, juce::Colour (Palette::transparent));
        boxes.back()->setColour (juce::TextEditor::outlineColourId, juce::Colour (Palette::panelDarkest));
        names.push_back (std::make_unique<NameField> (m, l));
        names.back()->setStrip (Strip::firstBus + i);
        controls.add (*levels.back(), *boxes.back());
        addChildComponent (*levels.back());
        addChildComponent (*boxes.back());
        addChildComponent (*names.back());
    }
    for (auto& s : sendOn)
    {
        s.setImagePair (EqIcons::get (EqIcons::sendOn, false, 24), EqIcons::get (EqIcons::sendOn, true, 24));
        controls.add (s);
        addChildComponent (s);
    }
    for (auto& p : pans)
    {
        p.setColour (juce::Slider::trackColourId, juce::Colour (Palette::accent));
        controls.add (p);
        addChildComponent (p);
    }
    sendsLink.setImagePair (EqIcons::get (EqIcons::sendsLink, false, 36), EqIcons::get (EqIcons::sendsLink, true, 36));
    // This switch belongs to the editor's preferences and not to a strip, so it is bound once here
    // and showChannel does not unbind it.
    sendsLink.bind (m.localPrefs->sendslink);
    controls.add (sendsLink);
    addChildComponent (sendsLink);
}

// Gives null for a source outside 0 to 20 and for a strip that is absent or has no mix, so loops
// over the sources can skip those. The send is not checked: callers must pass 0 to 9.
StripSend* ChannelSends::sendOf (int source, int send) const noexcept
{
    auto* strip = source >= 0 && source < sourceCount ? mixer.channels[source] : nullptr;
    return strip != nullptr && strip->mix != nullptr ? strip->mix->sends[send] : nullptr;
}

// Pair k is made of sends 2k and 2k + 1, so k = 1 stands for buses 3 and 4.
bool ChannelSends::pairLinked (int k) const noexcept
{
    return mixer.config->buslinks[k]->getIndex() == 1;
}

//==============================================================================
void ChannelSends::showChannel (int a)
{
    // Everything is hidden and unbound before the new view is built. The show functions reveal
    // only what they need, so a control left over from the other view, or from another tap, would
    // otherwise stay visible and keep acting on its old parameter.
    channel = a;
    for (auto* c : getChildren())
        c->setVisible (false);
    for (int i = 0; i < sendCount; ++i)
    {
        levels[(size_t) i]->bind (nullptr);
        boxes[(size_t) i]->bind (nullptr);
        if (i < busSends)
            sendOn[(size_t) i].bind (nullptr);
    }
    for (auto& p : pans)
        p.bind (nullptr);
    for (auto& b : taps)
        b->bind (nullptr);

    // The page has content for strips from 0 up to, but not including, mainLR. Any other strip
    // leaves it empty and also resets lastSendsChannel, so that a bus shown next marks no column.
    contentShown = a >= 0 && a < Strip::mainLR;
    if (! contentShown)
        lastSendsChannel = Strip::mainLR;
    else
    {
        sendsLink.setVisible (true);
        if (a < sourceCount)
            showSends (*mixer.channels[a]);
        else
            showDestination();
        // Comes after the binding, so that the controls show the values of the parameters they
        // have just been given.
        controls.refreshAll();
    }
    repaint();
}

void ChannelSends::refreshAll()
{
    showChannel (local.chan->selidx->getIndex());
}

void ChannelSends::showSends (Strip& strip)
{
    // Needs a strip that has a mix with all ten sends, as they are used here without the null
    // checks of sendOf.
    fields.show (channel);

    for (int i = 0; i < sendCount; ++i)
    {
        auto& send = *strip.mix->sends[i];
        const int tap = send.tap->getIndex();
        for (int k = 0; k < tapCount; ++k)
        {
            auto& b = getTap (i, k);
            // The place is set on every call because the destination view moves the same boxes.
            // Send 6, tap 2 lands at x = 151 + 26 + 360 = 537 and y = 11 + 34 = 45.
            b.setBounds (columnX (i, 151), 11 + 17 * k, 15, 15);
            b.bind (send.tap);
            b.setVisible (i < busSends || k < grpTap);
        }

        auto& name = *names[(size_t) i];
        name.setBounds (columnX (i, 134), 114, 46, 18);
        showName (i);
        name.setVisible (true);

        // A bus send tapped at the sub group offers an on switch where the others have a fader and
        // a value box. The set not chosen here stays hidden and unbound from showChannel, which is
        // why a changed tap needs the whole view shown again.
        if (i < busSends && tap == grpTap)
        {
            sendOn[(size_t) i].bind (send.grpon);
            sendOn[(size_t) i].setVisible (true);
        }
        else
        {
            levels[(size_t) i]->bind (send.level);
            boxes[(size_t) i]->bind (send.level);
            levels[(size_t) i]->setVisible (true);
            boxes[(size_t) i]->setVisible (true);
        }
    }
    showPans();
    lastSendsChannel = channel;
}

void ChannelSends::showPans()
{
    if (channel >= sourceCount)
        return;
    for (int k = 0; k < panCount; ++k)
    {
        const bool linked = pairLinked (k);
        // A linked pair has one pan control, bound to the pan of its first send: pair 1 uses
        // sends[2], which is bus 3. The control of an unlinked pair is unbound as well as hidden.
        pans[(size_t) k].bind (linked ? mixer.channels[channel]->mix->sends[2 * k]->pan : nullptr);
        pans[(size_t) k].setVisible (linked);
    }
    // The link icons between paired columns are drawn by paint, so they need this when a link
    // changes.
    repaint();
}

void ChannelSends::showName (int i)
{
    auto& name = *names[(size_t) i];
    // The strip is set first and the empty text after it, so that with busnames at 0 the empty
    // text is what the field was given last.
    name.setStrip (Strip::firstBus + i);
    if (mixer.localPrefs->busnames->getIndex() == 0)
        name.showName ({});
}

void ChannelSends::showDestination()
{
    // Stays within 0 to 9 because showChannel comes here just for strips from the buses up to
    // mainLR.
    const int send = channel - Strip::firstBus;
    const bool bus = send < busSends;
    auto& name = *names[(size_t) send];
    name.setBounds (4, 4, 55, 36);
    showName (send);
    name.setVisible (true);

    // Here a row of the pool is a source and becomes a column on screen: source 2, tap 1 stands at
    // x = 17 + 94 = 111 and y = 58 + 43 = 101. A source without this send gets unbound, hidden
    // boxes.
    for (int c = 0; c < sourceCount; ++c)
    {
        auto* s = sendOf (c, send);
        for (int k = 0; k < tapCount; ++k)
        {
            auto& b = getTap (c, k);
            b.setBounds (17 + 47 * c, 58 + 43 * k, 15, 15);
            b.bind (s != nullptr ? s->tap : nullptr);
            b.setVisible (s != nullptr && (bus || k < grpTap));
        }
    }
}

//==============================================================================
void ChannelSends::chooseTap (int row, int tap)
{
    if (! contentShown)
        return;
    const bool destinations = showsDestinations();
    // Row and shown channel trade places between the views. With the third bus shown, row 7 means
    // send 2 of source 7; with source 7 shown, row 2 means that very same send.
    const int send = destinations ? channel - Strip::firstBus : row;
    const int source = destinations ? row : channel;

    // With the link on, the tap goes to this send of all sources that have one, not just to the
    // source that was clicked.
    if (mixer.localPrefs->sendslink->getIndex() == 1)
    {
        for (int c = 0; c < sourceCount; ++c)
            if (auto* s = sendOf (c, send))
                s->tap->setIndex (tap);
    }
    else if (auto* s = sendOf (source, send))
        s->tap->setIndex (tap);
    // The radio lit the button on the click; the buttons show what the
    // model holds again at once, and its records follow.
    showChannel (channel);
}

// Looks the parameter up by address among the sends of all sources, since the record alone does
// not tell which send it belongs to here. A tap counts as shown if it feeds the shown bus or
// effect send, or if it belongs to the shown channel.
bool ChannelSends::tapOfShownSends (const Parameter& p) const noexcept
{
    for (int c = 0; c < sourceCount; ++c)
        for (int i = 0; i < sendCount; ++i)
            if (auto* s = sendOf (c, i); s != nullptr && s->tap == &p)
                return showsDestinations() ? i == channel - Strip::firstBus : c == channel;
    return false;
}

void ChannelSends::recordArrived (const ChangeMessage& m)
{
    // Stands before the returns below, so the edge fields get every record, even meters and those
    // that arrive while the page is empty.
    fields.follow (m);
    if (m.type() == ChangeType::meters)
    {
        const auto* values = m.meterValues (MeterStream::mixLevels);
        if (! contentShown || showsDestinations() || values == nullptr)
            return;
        // The ten send levels lie side by side in the stream, from index 26 for the first bus to
        // 35 for the last effect send.
        for (int i = 0; i < sendCount; ++i)
            levels[(size_t) i]->updateLevel (0, values[firstSendLevel + i]);
        return;
    }

    auto* p = m.parameter();
    if (p == nullptr || ! contentShown)
        return;
    if (p == mixer.localPrefs->sendslink)
        repaint(); // the caption changes
    else if (p == mixer.localPrefs->busnames
             || (m.nodeKind() == NodeKind::channelConfig && m.nodeId() >= Strip::firstBus && m.nodeId() < Strip::mainLR))
    {
        // Hidden names can wait, as showSends and showDestination call showName before they reveal
        // one.
        for (int i = 0; i < sendCount; ++i)
            if (names[(size_t) i]->isVisible())
                showName (i);
    }
    else if (m.nodeKind() == NodeKind::stereoLinks)
        showPans();
    else if (m.nodeKind() == NodeKind::send && tapOfShownSends (*p))
        showChannel (channel); // a fader and an on switch may swap
}

//==============================================================================
void ChannelSends::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelLight));
    if (! contentShown)
        return;

    if (showsDestinations())
    {
        const bool bus = channel < Strip::firstFxSend;
        g.setColour (juce::Colour (Palette::panelDarkest));
        for (int k = 0; k < (bus ? tapCount : grpTap); ++k)
            g.fillRect (4, 44 + 43 * k, getWidth() - 8, 40);
        // Marks the column of the source whose sends were seen last, between the row bands and
        // their captions so that it covers only the bands. Source 3 gets x 141 to 188, around its
        // boxes at 158.
        if (lastSendsChannel < sourceCount)
        {
            g.setColour (juce::Colour (Palette::panelLight));
            g.fillRect (47 * lastSendsChannel, 44, 47, getHeight() - 40);
        }
        for (int k = 0; k < (bus ? tapCount : grpTap); ++k)
            PageLabel { tapNames[k], 15, 43 + 43 * k, 70, true }.draw (g);
    }
    else
    {
        g.setColour (juce::Colour (Palette::panelDarkest));
        g.fillRect (82, 3, 712, getHeight() - 6);
        g.setColour (juce::Colour (Palette::text));
        g.setFont (ControlLookAndFeel::arial (14.0f));
        for (int k = 0; k < tapCount; ++k)
        {
            g.drawText (tapNames[k], 84, 10 + 17 * k, 64, 17, juce::Justification::centredRight);
            // The right-hand captions stand beside the effect sends, which have no sub group tap.
            if (k < grpTap)
                g.drawText (tapNames[k], 732, 10 + 17 * k, 64, 17, juce::Justification::centredLeft);
        }
        g.setColour (juce::Colour (Palette::outline));
        // Short lines join the boxes of neighbouring columns: box 0 ends at 166, the line runs
        // from 176 to 200 and box 1 starts at 211. None is drawn after the last bus send, where
        // the wider gap begins.
        for (int i = 0; i < sendCount - 1; ++i)
            for (int k = 0; k < (i < busSends ? tapCount : grpTap); ++k)
                if (i != busSends - 1)
                    g.fillRect (columnX (i, 176), 18 + 17 * k, 24, 1);
        for (int i = 0; i < sendCount; ++i)
            PageLabel { NameField::defaultLabel (Strip::firstBus + i).toRawUTF8(), columnX (i, 140), 280, 40, false, true }.draw (g);
        const auto link = EqIcons::get (EqIcons::sendsLink, true, 20);
        for (int k = 0; k < panCount; ++k)
            if (pairLinked (k))
                g.drawImageAt (link, 177 + 120 * k, 113);
    }

    PageLabel { "Changes affect", 910, 4, 100, false, false, 12.0f }.draw (g);
    PageLabel { mixer.localPrefs->sendslink->getIndex() == 1 ? "all channels" : "selected chn.", 910, 22, 80, false, false, 12.0f }.draw (g);
}

void ChannelSends::resized()
{
    for (int i = 0; i < sendCount; ++i)
    {
        levels[(size_t) i]->setBounds (columnX (i, 134), 170, 40, 110);
        boxes[(size_t) i]->setBounds (columnX (i, 132), 154, 60, 17);
    }
    // No columnX is needed, as just the bus sends have a switch and they stand before the 26 pixel
    // step.
    for (int i = 0; i < busSends; ++i)
        sendOn[(size_t) i].setBounds (138 + 60 * i, 204, 24, 24);
    for (int k = 0; k < panCount; ++k)
        pans[(size_t) k].setBounds (147 + 120 * k, 134, 80, 19);
    sendsLink.setBounds (870, 4, 36, 36);
    fields.place (ChannelEdgeFields::Placement::inset);
    // Tap boxes and name fields have no fixed place, so a resize builds the current view again to
    // position them. As channel starts at 0, this shows strip 0 if the page is laid out before a
    // strip is chosen.
    showChannel (channel);
}

} // namespace orva
