/*
 * Fills a window with a row of channel strips, with mixer strips above them for the buses or when
 * a set's showmix is on. listedStrips derives the row from the parameter tree, rebuild makes the
 * components and resized places and shows them. recordArrived sorts incoming records: meters go
 * straight to the levels, a changed list queues one rebuild, and the rest is passed on to the
 * strips. The entries vector is shared by all of these and keeps the order of listedStrips. The
 * buttons open choosers or the move pad, whose edits come back as records.
 */
#include "StripSection.h"
#include "controls/ControlRule.h"

#include "DcaChooser.h"
#include "StripChooser.h"
#include "StripMovePad.h"

#include "controls/Palette.h"
#include "surface/MasterColumn.h"
#include "surface/SectionIcons.h"
#include "surface/SectionLooks.h"
#include "model/DcaGroup.h"
#include "model/EditorPreferences.h"
#include "model/EditorState.h"
#include "model/GroupMembership.h"
#include "model/MixerRoot.h"
#include "model/NodeKind.h"
#include "model/Parameter.h"
#include "model/UserStripSet.h"
#include "net/NetworkState.h"

namespace orva
{

namespace
{
    // Same numbering as in StripChooser: below 32 are the mixer's own strips, 32 to 35 the DCAs
    // and 36 a gap. Code that indexes mixer.channels must keep the gap out.
    constexpr int blank = 36;
    constexpr int firstDca = 32;
    constexpr int column = ChannelStrip::width;
    // The holder starts at y = 2, so this height puts the channel strip below it at 318, as
    // resized expects.
    constexpr int userMixerHeight = 316;

    // Tests one bit of each strip's mask, so a strip with mask 6 counts for DCA indexes 1 and 2.
    // Strips without a group node are passed over.
    int membersOf (const MixerRoot& mixer, int dca)
    {
        int n = 0;
        for (int j = 0; j < Strip::mainLR; ++j)
            if (auto* g = mixer.channels[j]->grp; g != nullptr && (g->dca->getIndex() >> dca & 1) != 0)
                ++n;
        return n;
    }

    /** A strip joined or left a DCA. */
    bool isMembership (const MixerRoot& mixer, const ChangeMessage& m)
    {
        // The range is checked before the number indexes the channels. Comparing the parameter's
        // address then tells the DCA mask from other parameters of the same node.
        const int j = m.nodeId();
        return m.nodeKind() == NodeKind::mix && j >= 0 && j < Strip::mainLR && mixer.channels[j]->grp != nullptr
               && m.parameter() == mixer.channels[j]->grp->dca;
    }

    // The content belongs to the call-out from here on; the component passed in only gives the
    // place it opens at.
    void launch (std::unique_ptr<juce::Component> content, juce::Component& at)
    {
        ControlRule::callOut (std::move (content), at.getScreenBounds());
    }
}

StripSection::StripSection (MixerRoot& m, EditorState& l, Kind k, Links lk)
    : Page (k == Kind::buses ? "Bus Section" : k == Kind::dcas ? "DCA Section" : "User Section"),
      mixer (m), local (l), kind (k), links (std::move (lk))
{
    if (isUserSet() || kind == Kind::dcaSpill)
    {
        using Icon = SectionIcons::Icon;
        const std::pair<ImageSwitch*, const char*> buttons[] = { { &select, "Select" }, { &dcaChoice, "DCA" },
                                                                 { &move, "Move" }, { &showMixer, "Mix" } };
        for (auto [b, id] : buttons)
        {
            b->setComponentID (id);
            b->setWantsKeyboardFocus (false);
        }
        SectionLooks::setImages (select, Icon::chooseStrips);
        SectionLooks::setImages (dcaChoice, Icon::chooseDca);
        SectionLooks::setImages (move, Icon::moveStrips);
        SectionLooks::setImages (showMixer, Icon::showMixerStrips);
        select.setTooltip (kind == Kind::dcaSpill ? "Members of the DCA" : "Strips of the set");
        dcaChoice.setTooltip ("The DCA spilled");
        move.setTooltip ("Drag strips to other places");
        showMixer.setTooltip ("Mixer strips above the channel strips");
        for (auto* b : { &select, &dcaChoice, &move })
            b->addListener (this);
        addAndMakeVisible (select);
        if (kind == Kind::dcaSpill)
            addAndMakeVisible (dcaChoice);
        else
        {
            // The button keeps its own on or off state, which buttonClicked reads to show or
            // remove the pad.
            move.setClickingTogglesState (true);
            addAndMakeVisible (move);
        }
        controls.add (showMixer);
        // Bound to the set's parameter instead of listened to: recordArrived reacts when showmix
        // changes.
        showMixer.bind (userSet()->showmix);
        addAndMakeVisible (showMixer);
    }
    setOpaque (true);
    // Last, as it makes the strips and sets the window's size from them.
    rebuild();
}

StripSection::~StripSection()
{
    select.removeListener (this);
    dcaChoice.removeListener (this);
    move.removeListener (this);
}

// Null for a kind without a set, so code that runs for every kind must test it.
UserStripSet* StripSection::userSet() const noexcept
{
    const int set = setNumber();
    return set < 0 ? nullptr : mixer.localPrefs->users[set];
}

bool StripSection::showsMixerStrips() const noexcept
{
    const auto* set = userSet();
    return kind == Kind::buses || (set != nullptr && set->showmix->getIndex() == 1);
}

// The order is the order of the columns, left to right, and listIsShown compares it too. The spill
// leads with the DCA itself: with DCA index 1 in view and strips 4 and 9 as members, the list is
// 33, 4, 9.
std::vector<int> StripSection::listedStrips() const
{
    std::vector<int> list;
    switch (kind)
    {
        case Kind::buses:
            for (int b = 0; b < Strip::busCount; ++b)
                list.push_back (Strip::firstBus + b);
            list.push_back (Strip::mainLR);
            break;
        case Kind::dcas:
            for (int d = 0; d < DcaGroup::count; ++d)
                list.push_back (firstDca + d);
            break;
        case Kind::dcaSpill:
        {
            const int dca = mixer.localPrefs->activedca->getIndex();
            list.push_back (firstDca + dca);
            for (int j = 0; j < Strip::mainLR; ++j)
                if (auto* g = mixer.channels[j]->grp; g != nullptr && (g->dca->getIndex() >> dca & 1) != 0)
                    list.push_back (j);
            break;
        }
        case Kind::user1:
        case Kind::user2:
        {
            const auto* set = userSet();
            for (int i = 0; i < set->count->getIndex(); ++i)
                list.push_back (set->channels[i]->getIndex());
            break;
        }
    }
    return list;
}

// Destroys every strip and makes the row anew, so pointers from getChannelStrip and getMixerStrip
// do not survive it. New channel strips start hidden until fitSize has resized show them.
void StripSection::rebuild()
{
    entries.clear();
    for (int index : listedStrips())
    {
        Entry e;
        e.index = index;
        // A gap still gets a strip, bound to channel 0 and kept hidden, so that loops over the
        // entries can use e.strip without a null test.
        const int bound = index == blank ? 0 : index;
        e.strip = std::make_unique<ChannelStrip> (*this, bound);
        e.strip->setChannel (bound);
        addChildComponent (*e.strip);
        if (kind == Kind::buses)
        {
            e.mixerStrip = std::make_unique<MixerStrip> (mixer, local, controls, index, links.openTab,
                                                         MixerStrip::Layout::busColumn);
            addAndMakeVisible (*e.mixerStrip);
        }
        else if (index < firstDca && kind != Kind::dcas)
        {
            // The holder shows the top of a whole mixer strip.
            e.mixerStrip = std::make_unique<MixerStrip> (mixer, local, controls, index, links.openTab);
            e.mixerHolder = std::make_unique<juce::Component>();
            e.mixerHolder->addAndMakeVisible (*e.mixerStrip);
            addChildComponent (*e.mixerHolder);
        }
        entries.push_back (std::move (e));
    }
    refreshStrips();
    // Needs the finished entries, as the width follows from their number.
    fitSize();
    // The spill's caption names the DCA, and the size may be the same.
    repaint();
}

// The spill is as wide as the DCA with the most members needs, so choosing another DCA keeps the
// window's size: member counts 3, 8, 0 and 5 give 9 columns, one of them for the DCA.
int StripSection::columnsWide() const
{
    if (kind != Kind::dcaSpill)
        return (int) entries.size();
    int widest = 0;
    for (int d = 0; d < DcaGroup::count; ++d)
        widest = std::max (widest, membersOf (mixer, d));
    return 1 + widest;
}

void StripSection::fitSize()
{
    if (kind == Kind::buses)
        setSize (351, 467);
    else if (kind == Kind::dcas)
        setSize (192, 374);
    else
    {
        const int n = columnsWide();
        // The 48 pixels hold the buttons at the right edge. With one column or none the width
        // stays at 128. The heights differ by 316, the part of the mixer strip that is shown.
        setSize (n > 1 ? column * n + 48 : 128, showsMixerStrips() ? 690 : 374);
    }
    // setSize calls resized only when the size changes, but a rebuild of equal size has new strips
    // to place as well.
    resized();
}

// Drops an old pad first, so that two never lie on top of each other. Switching it on needs a kind
// with a user set, as the pad keeps a reference to it.
void StripSection::showMovePad (bool shouldShow)
{
    move.setToggleState (shouldShow, juce::dontSendNotification);
    movePad.reset();
    if (! shouldShow)
        return;
    movePad = std::make_unique<StripMovePad> (*userSet());
    addAndMakeVisible (*movePad);
    resized();
}

ChannelStrip* StripSection::getChannelStrip (int entry) noexcept
{
    return entry >= 0 && entry < entryCount() ? entries[(size_t) entry].strip.get() : nullptr;
}

// Null for a DCA or a gap as well as for an entry out of range.
MixerStrip* StripSection::getMixerStrip (int entry) noexcept
{
    return entry >= 0 && entry < entryCount() ? entries[(size_t) entry].mixerStrip.get() : nullptr;
}

// Runs once for all triggers that were pending, later on the message thread, so no strip is
// destroyed while recordArrived still walks the entries.
void StripSection::handleAsyncUpdate()
{
    rebuild();
}

// Compares the order as well as the members, so a list with two strips swapped counts as changed.
bool StripSection::listIsShown() const
{
    std::vector<int> shown;
    for (const auto& e : entries)
        shown.push_back (e.index);
    return shown == listedStrips();
}

void StripSection::refreshAll()
{
    // A list made of memberships may have changed while the window was closed.
    if (! listIsShown())
        rebuild();
    else
        refreshStrips();
}

void StripSection::windowOpening()
{
    // The list may have grown or shrunk while the window was closed.
    if (! listIsShown())
        rebuild();
}

void StripSection::windowOpened()
{
    Page::windowOpened();
    askForDcaMeters();
}

void StripSection::windowClosed()
{
    // The main section's DCA layer or another window may still show them.
    if (showsDcaMeters() && isConnected() && links.unsubscribe != nullptr
        && ! MasterColumn::dcaMetersWanted (local, links.isWindowOpen))
        links.unsubscribe (MeterStream::dcaLevels);
}

void StripSection::askForDcaMeters()
{
    // Subscriptions go to a connected mixer only; connecting asks again.
    if (showsDcaMeters() && isConnected() && links.subscribe != nullptr)
        links.subscribe (MeterStream::dcaLevels);
}

// Called for each status record. Every status other than connected clears the meters.
void StripSection::connectionChanged()
{
    if (local.status->getIndex() == NetworkState::connected)
        return askForDcaMeters();

    // Stale levels must not stand on the strips of a mixer that is gone.
    for (auto& e : entries)
        e.strip->resetMeters();
}

void StripSection::refreshStrips()
{
    // Named with its class on purpose: a plain refreshAll would reach this class's version, which
    // calls refreshStrips again without end.
    Page::refreshAll();
    for (auto& e : entries)
    {
        // A gap's number is no channel, so its hidden strip stays on channel 0.
        if (e.index != blank)
            e.strip->setChannel (e.index);
        if (e.mixerStrip != nullptr)
        {
            e.mixerStrip->refreshStrip();
            e.mixerStrip->refreshEq();
        }
    }
}

// The order matters: meters leave first, other records than local changes are dropped, and a
// changed list returns before the strips are told, since the rebuild refreshes them anyway.
void StripSection::recordArrived (const ChangeMessage& m)
{
    if (m.type() == ChangeType::meters)
        return handleMeters (m);
    if (m.type() != ChangeType::localChange)
        return;

    auto* p = m.parameter();
    if (p == local.status)
        connectionChanged();
    const auto* set = userSet();
    const bool listChanged = (set != nullptr && (p == set->count || p == set->showmix))
                          || (kind == Kind::dcaSpill && (p == mixer.localPrefs->activedca || isMembership (mixer, m)));
    // A list changes in bursts (an entry taken out moves every later one, a
    // scene sets every membership), and each rebuild makes up to 80 strips:
    // one rebuild after the burst instead of one per record.
    if (listChanged)
    {
        // Another look at the strips is no longer the one the pad was laid over.
        if (set != nullptr && p == set->showmix)
            showMovePad (false);
        // The chooser reads the tree itself, so it can show the change at once without waiting for
        // the rebuild.
        if (chooser != nullptr)
            chooser->showState();
        return triggerAsyncUpdate();
    }
    // Only places within the count matter. StripChooser writes a new entry just past the end,
    // which is ignored here; the count's record that follows starts the rebuild.
    if (set != nullptr && isUserSet() && m.nodeKind() == NodeKind::localPrefs)
        for (int i = 0; i < set->count->getIndex(); ++i)
            if (p == set->channels[i])
                return triggerAsyncUpdate();

    // Records of these kinds go to every mixer strip, as they can concern strips other than the
    // one their node id would match. The remaining kinds reach only the strip whose index equals
    // the node id.
    const bool everyStrip = m.nodeKind() == NodeKind::channelConfig || m.nodeKind() == NodeKind::stereoLinks
                         || m.nodeKind() == NodeKind::headAmp || p == mixer.localPrefs->xmodel;
    for (auto& e : entries)
    {
        if (e.index == blank)
            continue;
        e.strip->handleMessage (m);
        if (e.mixerStrip != nullptr && (everyStrip || m.nodeId() == e.index))
            e.mixerStrip->handleMessage (m);
    }
    // The outline around the selected bus is drawn in paint, not by the strip.
    if (p == local.chan->selidx)
        repaint();
}

// Maps each meter stream's values to the strips that show them. A gap falls through every branch:
// its number lies outside the ranges, and it has no mixer strip.
void StripSection::handleMeters (const ChangeMessage& m)
{
    const auto stream = m.meterStream();
    const auto* values = stream ? m.meterValues (*stream) : nullptr;
    if (values == nullptr)
        return;

    for (auto& e : entries)
    {
        const int n = e.index;
        if (stream == MeterStream::mixLevels && n < firstDca)
        {
            if (n < Strip::auxReturn)
                e.strip->updateLevel (0, values[n]);
            else if (n < Strip::firstBus)
            {
                // Returns are stereo and take two values each, so the return at k = 2 reads the
                // places 4 and 5 after Strip::auxReturn. The mono strips after them are therefore
                // read 5 places beyond their own number.
                const int k = n - Strip::auxReturn;
                e.strip->updateLevel (0, values[Strip::auxReturn + 2 * k]);
                e.strip->updateLevel (1, values[Strip::auxReturn + 2 * k + 1]);
            }
            else if (n < Strip::mainLR)
                e.strip->updateLevel (0, values[n + 5]);
            else
            {
                // The main strip's left and right levels follow the mono strips.
                e.strip->updateLevel (0, values[36]);
                e.strip->updateLevel (1, values[37]);
            }
        }
        else if (stream == MeterStream::dcaLevels && n >= firstDca && n < blank)
            e.strip->updateLevel (0, values[n - firstDca]);
        else if (stream == MeterStream::automixGains && n < Strip::inputCount)
            e.strip->updateReduction (values[n]);
        else if (stream == MeterStream::gainReductions && e.mixerStrip != nullptr)
            e.mixerStrip->updateMeters (values);
    }
}

void StripSection::buttonClicked (juce::Button* b)
{
    if (b == &move)
        showMovePad (move.getToggleState());
    else if (b == &select)
    {
        // Choosing strips while the pad covers them would hide what changes.
        showMovePad (false);
        auto c = std::make_unique<StripChooser> (mixer, setNumber());
        // Taken before the move, which leaves c empty. The call-out owns the chooser; this pointer
        // only lets recordArrived update its lights.
        chooser = c.get();
        launch (std::move (c), select);
    }
    else if (b == &dcaChoice)
        launch (std::make_unique<DcaChooser> (mixer), dcaChoice);
}

void StripSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::sectionFrame));
    g.setColour (juce::Colour (Palette::black));
    // Leaves a frame of 2 pixels in the colour filled before.
    g.fillRect (getLocalBounds().reduced (2));

    if (isUserSet() || kind == Kind::dcaSpill)
    {
        g.setColour (juce::Colour (Palette::text));
        g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
        g.drawText ("Select", getWidth() - 42, 40, 36, 16, juce::Justification::centred);
        if (isUserSet())
            g.drawText ("Move", getWidth() - 42, 92, 36, 16, juce::Justification::centred);
        // Uses the same place as "Move", since a section has only one of the two buttons.
        if (kind == Kind::dcaSpill)
            g.drawText ("DCA " + juce::String (mixer.localPrefs->activedca->getIndex() + 1), getWidth() - 44, 92, 40, 16,
                        juce::Justification::centred);
    }

    if (kind == Kind::buses)
        for (int c = 0; c < entryCount(); ++c)
            if (entries[(size_t) c].strip->isSelected())
            {
                g.setColour (juce::Colour (Palette::accent));
                // Column 6 is drawn 18 pixels further right, because resized sets that strip apart
                // from the others.
                g.drawRect (2 + column * c + (c == 6 ? 18 : 0), 2, column, 100);
                break;
            }
}

// Also decides what is visible, so it must run after each change of the entries or of showmix,
// even when the size stays the same.
void StripSection::resized()
{
    const bool mix = showsMixerStrips();
    for (int i = 0; i < entryCount(); ++i)
    {
        auto& e = entries[(size_t) i];
        const bool gap = e.index == blank;
        if (kind == Kind::buses)
        {
            const int a = i == 6 ? 302 : 2 + column * i;
            e.mixerStrip->setBounds (a, 0, column, MixerStrip::busColumnHeight);
            e.strip->setBounds (a, MixerStrip::busColumnHeight, column, ChannelStrip::height);
        }
        else
        {
            const int x = 2 + column * i;
            if (e.mixerHolder != nullptr)
            {
                e.mixerHolder->setBounds (x, 2, column, userMixerHeight);
                // The mixer strip keeps its full size, and the lower holder cuts it off, as a
                // child is not drawn outside its parent.
                e.mixerStrip->setBounds (0, 0, MixerStrip::width, MixerStrip::height);
                e.mixerHolder->setVisible (mix && ! gap);
            }
            // Channel strips move down only when mixer strips stand above them; otherwise they
            // start at the frame.
            e.strip->setBounds (x, mix && kind != Kind::dcas ? 318 : 2, column, ChannelStrip::height);
        }
        e.strip->setVisible (! gap);
    }

    const int right = getWidth() - 42;
    select.setBounds (right, 6, 36, 36);
    // Shares its place with Move; the constructor adds only one of them to the window.
    dcaChoice.setBounds (right, 58, 36, 36);
    move.setBounds (right, 58, 36, 36);
    showMixer.setBounds (right, 110, 36, 36);
    if (movePad != nullptr)
    {
        // A rebuild adds the strips in front of the pad: it goes back on top.
        movePad->setBounds (2, 2, column * entryCount(), getHeight() - 2);
        movePad->toFront (false);
    }
}

} // namespace orva
