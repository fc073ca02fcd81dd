/*
 * Plays the mixer's own part on the tree by answering one changed parameter with the further
 * changes that follow from it. react() filters the messages, refreshes the solo state where needed
 * and dispatches on the kind of the node that changed. The rules then copy values to the other
 * strip of a pair, to the other bus of a pair or to another head amp, or set the mutes of a group.
 * Their results come back to react() as new changes, so one rule can set off another, and each
 * rule has to settle once the values agree. The copying rules go through copyValue(), and the
 * stereo link and section coupling rules also share copyLinked().
 */
#include "OfflineEmulation.h"

#include "StripConfig.h"
#include "StripCompressor.h"
#include "StripGate.h"
#include "StripMix.h"
#include "StripEq.h"
#include "StripPreamp.h"
#include "MixerConfig.h"
#include "StripGraphicEq.h"
#include "GroupMembership.h"
#include "Parameter.h"
#include "MixerRoot.h"
#include "SoloSettings.h"
#include "MixerStatus.h"
#include "NodeKind.h"

#include <cstring>

namespace orva
{

namespace
{
    // The strips 0 to lastReturn, the inputs and returns, are the ones whose sends to the buses
    // are handled below.
    constexpr int lastReturn = Strip::firstBus - 1;
    constexpr int lastBus = Strip::firstBus + Strip::busCount - 1;
    constexpr int stripSoloSwitches = Strip::count; // /-stat/solosw/01..32


    // An index means the same value in both parameters only if kind, index range and real range
    // all agree.
    bool sameLaw (const Parameter& a, const Parameter& b) noexcept
    {
        return a.kind == b.kind && a.minIndex == b.minIndex && a.maxIndex == b.maxIndex
               && a.low == b.low && a.high == b.high;
    }

    /** Sets destination to source's value: by index when both have the same
        law, by real value otherwise (the head amps of microphone and line
        inputs), as text for Text parameters. */
    void copyValue (Parameter& destination, const Parameter& source) noexcept
    {
        if (destination.isTextKind() || source.isTextKind())
        {
            // A text and a number have no common form, so a mixed pair is left unchanged.
            if (destination.isTextKind() && source.isTextKind())
            {
                char text[Parameter::displayCapacity];
                // copyText() runs while the arguments are evaluated: it fills the buffer and
                // returns the length before setText() starts reading.
                destination.setText (text, source.copyText (text, (int) sizeof (text)));
            }
            return;
        }

        if (sameLaw (destination, source))
            destination.setIndex (source.getIndex());
        else
            destination.setReal (source.realValue());
    }

    /** The pan of a mix or of a bus send pair. */
    bool isPan (const Parameter& p) noexcept
    {
        return p.parent != nullptr && (p.parent->kind == NodeKind::mix || p.parent->kind == NodeKind::send)
               && std::strcmp (p.name, "pan") == 0;
    }

    // Counts the siblings before the node, so a first child gives 0. The node must have a parent.
    int positionInParent (const TreeNode& node) noexcept
    {
        int position = 0;
        for (auto* c = node.parent->firstChildOrNull(); c != nullptr && c != &node; c = node.parent->childAfter (c))
            ++position;
        return position;
    }

    // Inverse of positionInParent(); null when the node has too few children.
    TreeNode* childAt (TreeNode& node, int position) noexcept
    {
        auto* c = node.firstChildOrNull();
        while (c != nullptr && position-- > 0)
            c = node.childAfter (c);
        return c;
    }

    /** The parameter at the same place below to as p is below from; null when
        p is not below from or to has no such parameter. */
    Parameter* counterpart (const Parameter& p, const TreeNode& from, TreeNode& to) noexcept
    {
        constexpr int maxDepth = 16;
        int positions[maxDepth];
        int depth = 0;

        // Climbs from p to from and notes the position at each level, innermost first. For the
        // third child of the second child of from, positions becomes 2, 1. Reaching a node without
        // a parent means that p is not below from.
        for (const TreeNode* n = &p; n != &from; n = n->parent)
        {
            if (n->parent == nullptr || depth == maxDepth)
                return nullptr;
            positions[depth++] = positionInParent (*n);
        }

        // Reads the positions backwards, outermost first: child 1 of to, then child 2 of that.
        TreeNode* target = &to;
        while (depth > 0 && target != nullptr)
            target = childAt (*target, positions[--depth]);

        // Two strips need not have the same sections, so an equal position proves nothing by
        // itself; kind and name must match too. The kind check also makes the cast valid, because
        // parameter kinds are distinct from those of inner nodes.
        if (target == nullptr || target->kind != p.kind || std::strcmp (target->name, p.name) != 0)
            return nullptr;
        return static_cast<Parameter*> (target);
    }

    bool isPairLeft (int strip) noexcept
    {
        // Bus parity is counted from firstBus, not from 0. In strip order the first bus has index
        // 21, an odd number, yet it is the left side of its pair.
        return (strip >= 0 && strip < Strip::inputCount && strip % 2 == 0)
               || (strip >= Strip::firstBus && strip < lastBus && (strip - Strip::firstBus) % 2 == 0);
    }
}

OfflineEmulation::OfflineEmulation (MixerRoot& mixerRoot) noexcept
    : root (mixerRoot)
{
}

int OfflineEmulation::partnerOf (int strip) noexcept
{
    // Flipping the lowest bit swaps the sides of a pair: 4 gives 5 and 5 gives 4. For buses the
    // flip is applied to the offset from firstBus; flipping index 21 directly would give 20, an
    // effect return, instead of 22.
    if (strip >= 0 && strip < Strip::inputCount)
        return strip ^ 1;
    if (strip >= Strip::firstBus && strip <= lastBus)
        return Strip::firstBus + ((strip - Strip::firstBus) ^ 1);
    return -1;
}

bool OfflineEmulation::isLinked (int strip) const noexcept
{
    // The partner test comes first, so the link switch is consulted only for strips that can form
    // a pair.
    return partnerOf (strip) >= 0 && isOn (root.channels[strip]->link);
}

bool OfflineEmulation::isCoupled (int sectionKind) const noexcept
{
    const auto& config = *root.config;

    switch (sectionKind)
    {
        case NodeKind::preamp:
            return isOn (config.linkPreamp);
        case NodeKind::gate:
        case NodeKind::dynamics:
        case NodeKind::insert:
        case NodeKind::sideChainFilter:
            return isOn (config.linkDyn);
        case NodeKind::eq:
        case NodeKind::eqBand:
        case NodeKind::graphicEq:
            return isOn (config.linkEq);
        // Group memberships have the kind mix as well, so they follow this switch together with
        // fader and mute.
        case NodeKind::mix:
            return isOn (config.linkFdrmute);
        // Sections without a switch of their own, such as sends, channel config and automix, are
        // coupled whenever the strips are linked.
        default:
            return true;
    }
}

// The head amp is not fixed to a strip: it follows from the selected input source and the mixer's
// model class. A negative result means that there is none, and callers test for it.
int OfflineEmulation::headAmpOfChannel (int strip) const noexcept
{
    const auto* insrc = root.channels[strip]->config->insrc;
    if (insrc == nullptr)
        return -1;
    return MixerRoot::headAmpOf (root.modelClass.load(), insrc->getIndex());
}

//==============================================================================
void OfflineEmulation::react (const ChangeMessage& message) noexcept
{
    // Changes that are not local, and those of parameters in another tree, stop here.
    auto* changed = message.type() == ChangeType::localChange ? message.parameter() : nullptr;
    if (changed == nullptr || changed->root() != &root)
        return;

    auto& p = *changed;
    // Kind and id describe the node that holds the parameter. The meaning of the id depends on the
    // kind: the left strip for a stereo link, the group for a mute group, the strip for a strip
    // section.
    const int k = message.nodeKind();
    const int i = message.nodeId();
    auto& stat = *root.stat;

    // 1. Solo.
    if (&p == stat.solo || &p == stat.keysolo || &p == root.config->solo->source
        || k == NodeKind::soloSwitches || k == NodeKind::soloConfig
        || (k == NodeKind::mix && i < stripSoloSwitches && isOn (stat.soloSwitches[i]) && isOn (stat.solo)))
        recomputeSolo();

    switch (k)
    {
        case NodeKind::stereoLinks:
            linkSwitched (i, p);
            break;

        case NodeKind::linkConfig:
            linkConfigSwitched (p);
            break;

        case NodeKind::muteGroups:
            muteGroupSwitched (i, p);
            break;

        case NodeKind::soloSwitches:
            copySoloSwitch (p);
            break;

        case NodeKind::headAmp:
            copyHeadAmpChange (p);
            break;

        case NodeKind::channelConfig:
        case NodeKind::preamp:
        case NodeKind::gate:
        case NodeKind::dynamics:
        case NodeKind::insert:
        case NodeKind::eq:
        case NodeKind::eqBand:
        case NodeKind::graphicEq:
        case NodeKind::send:
        case NodeKind::mix:
        case NodeKind::automix:
            // The two rules use different links: this one the link of the strips, the next the
            // link of the buses. With both on, a level change from Ch01 to Bus1 is copied to Ch02
            // for Bus1 and to Ch01 for Bus2, and those changes, coming back to react(), bring Ch02
            // for Bus2 into line.
            copyWithinPair (k, i, p);
            if (k == NodeKind::send)
                copyToLinkedBus (i, p);
            break;

        default:
            break;
    }
}

void OfflineEmulation::recomputeSolo() noexcept
{
    auto& stat = *root.stat;

    bool anySolo = false;
    for (int s = 0; s < stripSoloSwitches; ++s)
        anySolo = anySolo || isOn (stat.soloSwitches[s]);

    // react() also calls this when solo itself changes, so a value that contradicts the switches
    // is put back. The comparison ends that chain, because the corrected value needs no further
    // write.
    if (stat.solo->getIndex() != (anySolo ? 1 : 0))
        stat.solo->setIndex (anySolo ? 1 : 0);
}

// Recurses through both subtrees in step and copies at the parameters. Coupling is tested there by
// the kind of the direct parent, so one call on whole strips copies the coupled sections and
// passes over the others.
void OfflineEmulation::copyLinked (TreeNode& destination, const TreeNode& source) noexcept
{
    if (destination.isParameter() != source.isParameter())
        return;

    if (destination.isParameter())
    {
        auto& d = static_cast<Parameter&> (destination);
        if (d.noLink || isPan (d) || (d.parent != nullptr && ! isCoupled (d.parent->kind)))
            return;
        copyValue (d, static_cast<const Parameter&> (source));
        return;
    }

    auto* d = destination.firstChildOrNull();
    auto* s = source.firstChildOrNull();
    // Children are paired by position, and the walk ends with the shorter list.
    for (; d != nullptr && s != nullptr; d = destination.childAfter (d), s = source.childAfter (s))
        copyLinked (*d, *s);
}

//==============================================================================
// 2. A stereo link switched.
void OfflineEmulation::linkSwitched (int left, const Parameter& link) noexcept
{
    // Accepts the message only if the id names a left strip and the parameter really is that
    // strip's link switch.
    if (! isPairLeft (left) || root.channels[left]->link != &link)
        return;

    const int right = left + 1;
    auto& l = *root.channels[left];
    auto& r = *root.channels[right];

    if (isOn (&link))
    {
        // The left strip wins: the destination comes first in the call, so the right one is
        // overwritten.
        copyLinked (r, l);
        panHard (left, right);

        // Head amps hang under the root rather than in a strip, so copyLinked() does not reach
        // them.
        if (left < Strip::inputCount && isOn (root.config->linkPreamp))
            copyHeadAmp (left, right);

        // A bus pair: every strip's send to the right bus follows its send
        // to the left one.
        if (left >= Strip::firstBus)
        {
            // d is the left bus counted from 0. Linking the third and fourth bus gives d = 2, and
            // sends[2] is copied to sends[3] in each input and return. The pan of a send is left
            // out.
            const int d = left - Strip::firstBus;
            for (int s = 0; s <= lastReturn; ++s)
            {
                auto* from = root.channels[s]->mix->sends[d];
                auto* to = root.channels[s]->mix->sends[d + 1];
                copyValue (*to->level, *from->level);
                copyValue (*to->tap, *from->tap);
                copyValue (*to->grpon, *from->grpon);
            }
        }

        // Solo does not follow the left side as the other values do: if just one of the two
        // switches is ON, the other is turned ON too.
        auto* soloLeft = root.stat->soloSwitches[left];
        auto* soloRight = root.stat->soloSwitches[right];
        if (isOn (soloLeft) && ! isOn (soloRight))
            soloRight->setIndex (1);
        else if (isOn (soloRight) && ! isOn (soloLeft))
            soloLeft->setIndex (1);
    }

    // Reached for unlinking as well, which copies no values but still announces the sections of
    // both strips.
    notifyPair (left, right);
    recomputeSolo();
}

void OfflineEmulation::panHard (int left, int right) noexcept
{
    auto& l = *root.channels[left]->mix;
    auto& r = *root.channels[right]->mix;

    // A strip may lack a main pan; then only the send pans below are considered.
    if (l.pan != nullptr && r.pan != nullptr)
    {
        l.pan->setReal (-100.0f);
        r.pan->setReal (100.0f);
    }

    if (left < Strip::inputCount)
    {
        // The step of 2 visits the first send of each bus pair, whose pan serves the pair. Only
        // inputs get this, as only their sends are panned here.
        for (int d = 0; d < StripSend::busSends; d += 2)
        {
            l.sends[d]->pan->setReal (-100.0f);
            r.sends[d]->pan->setReal (100.0f);
        }
    }
}

void OfflineEmulation::notifyPair (int left, int right) noexcept
{
    for (int strip : { left, right })
    {
        auto& c = *root.channels[strip];
        // Gate and dynamics are optional in a strip, while the mix is taken for granted.
        if (c.gate != nullptr)
            c.gate->changed();
        if (c.dyn != nullptr)
            c.dyn->changed();
        c.mix->changed();
    }
}

void OfflineEmulation::copyHeadAmp (int fromStrip, int toStrip) noexcept
{
    const int from = headAmpOfChannel (fromStrip);
    const int to = headAmpOfChannel (toStrip);
    // Both strips may have selected the same source; then they share one head amp and there is
    // nothing to copy.
    if (from < 0 || to < 0 || from == to)
        return;

    auto& source = *root.headAmps[from];
    auto& destination = *root.headAmps[to];
    copyValue (*destination.gain, *source.gain);
    // Phantom power exists only on some head amps, so both sides are tested. Gain needs no test,
    // and copyValue() converts it by real value when the ranges differ.
    if (source.phantom != nullptr && destination.phantom != nullptr)
        copyValue (*destination.phantom, *source.phantom);
}

//==============================================================================
// 3. A section coupling switched ON. The record names the linkcfg node, so
// the switch itself tells the section (its id: 0 preamp, 1 eq, 2 dyn,
// 3 fdrmute).
void OfflineEmulation::linkConfigSwitched (const Parameter& switched) noexcept
{
    const auto& config = *root.config;
    // The order must match the ids of the switches, because the id is used as the index. The
    // pointer comparison below rejects any other parameter that happens to have an id from 0 to 3.
    // Switching a coupling OFF leaves all values as they are.
    const Parameter* switches[] = { config.linkPreamp, config.linkEq, config.linkDyn, config.linkFdrmute };
    const int section = switched.id;
    if (section < 0 || section > 3 || switches[section] != &switched || ! isOn (&switched))
        return;

    auto copySection = [this] (TreeNode* to, TreeNode* from)
    {
        // Either pointer is null when a strip lacks the section, which is then skipped.
        if (to != nullptr && from != nullptr)
            copyLinked (*to, *from);
    };

    for (int left = 0; left <= lastBus; ++left)
    {
        // Taking left sides only handles each linked pair once and keeps the copy going from left
        // to right.
        if (! isPairLeft (left) || ! isLinked (left))
            continue;

        auto& l = *root.channels[left];
        auto& r = *root.channels[left + 1];

        switch (section)
        {
            case 0:
                // The switch is already ON here, so the coupling test inside copyLinked() lets the
                // section through.
                copySection (r.preamp, l.preamp);
                if (left < Strip::inputCount)
                    copyHeadAmp (left, left + 1);
                break;
            case 1:
                copySection (r.eq, l.eq);
                copySection (r.geq, l.geq);
                break;
            case 2:
                copySection (r.gate, l.gate);
                copySection (r.dyn, l.dyn);
                break;
            default:
                copySection (r.mix, l.mix);
                // The memberships go along with the mix, in line with isCoupled(), which treats
                // both as one kind.
                copySection (r.grp, l.grp);
                break;
        }
    }
}

//==============================================================================
// 4. Changes in linked strips.
void OfflineEmulation::copyWithinPair (int kind, int strip, Parameter& changed) noexcept
{
    // Unlike the copy made when linking, this one works from either side: whichever strip changed
    // is the source. The kind comes from the change message and selects the coupling switch.
    if (! isLinked (strip) || changed.noLink || isPan (changed) || ! isCoupled (kind))
        return;

    if (auto* target = counterpart (changed, *root.channels[strip], *root.channels[partnerOf (strip)]))
        copyValue (*target, changed);
}

void OfflineEmulation::copyToLinkedBus (int strip, Parameter& changed) noexcept
{
    if (strip < 0 || strip > lastReturn)
        return;

    auto& mix = *root.channels[strip]->mix;
    for (int d = 0; d < StripSend::busSends; ++d)
    {
        auto& send = *mix.sends[d];
        // Finds the bus by comparing the parameter's parent with each send of the strip.
        if (changed.parent != &send)
            continue;

        if (! isOn (root.config->buslinks[d / 2]))
            return;

        // The flipped bit gives the other bus in either direction, 2 to 3 and 3 to 2, so both
        // sends of a pair can lead. Parameters other than the three below, such as the pan, are
        // not copied.
        auto& other = *mix.sends[d ^ 1];
        if (&changed == send.level)
            copyValue (*other.level, changed);
        else if (&changed == send.tap)
            copyValue (*other.tap, changed);
        else if (&changed == send.grpon)
            copyValue (*other.grpon, changed);
        return;
    }
}

void OfflineEmulation::copySoloSwitch (Parameter& changed) noexcept
{
    const int strip = changed.id;
    if (strip < 0 || strip >= MixerStatus::soloSwitchCount || root.stat->soloSwitches[strip] != &changed)
        return;

    if (isLinked (strip))
        copyValue (*root.stat->soloSwitches[partnerOf (strip)], changed);
}

void OfflineEmulation::copyHeadAmpChange (Parameter& changed) noexcept
{
    if (! isOn (root.config->linkPreamp))
        return;

    int changedAmp = -1;
    // The parameter's parent is compared with each head amp to find its index; -1 remains if none
    // matches.
    for (int h = 0; h < HeadAmp::count; ++h)
        if (changed.parent == root.headAmps[h])
            changedAmp = h;
    if (changedAmp < 0)
        return;

    // A head amp holds no list of its users, so every input is asked which one it uses. Several
    // inputs may share it, and the partner of each linked one is then updated.
    for (int strip = 0; strip < Strip::inputCount; ++strip)
    {
        if (! isLinked (strip) || headAmpOfChannel (strip) != changedAmp)
            continue;

        const int other = headAmpOfChannel (partnerOf (strip));
        // Skips a partner without a head amp, and one on the same amp, which has the new value
        // already.
        if (other < 0 || other == changedAmp)
            continue;

        auto& source = *root.headAmps[changedAmp];
        auto& destination = *root.headAmps[other];
        if (&changed == source.gain)
            copyValue (*destination.gain, changed);
        else if (&changed == source.phantom && destination.phantom != nullptr)
            copyValue (*destination.phantom, changed);
    }
}

//==============================================================================
// 5. Mute groups.
void OfflineEmulation::muteGroupSwitched (int group, const Parameter& switched) noexcept
{
    const auto& config = *root.config;
    if (group < 0 || group >= MixerConfig::muteGroupCount || config.muteGroups[group] != &switched)
        return;

    const bool on = isOn (&switched);

    // The loop stops before the main LR strip, so mute groups leave it alone.
    for (int strip = 0; strip < Strip::mainLR; ++strip)
    {
        auto* grp = root.channels[strip]->grp;
        if (grp == nullptr || grp->mute == nullptr)
            continue;

        // Membership is a bit mask with one bit per group: the value 5, binary 101, means groups 0
        // and 2.
        const int membership = grp->mute->getIndex();
        if ((membership & (1 << group)) == 0)
            continue;

        if (on)
        {
            // on is the opposite of muted: 0 silences the strip and 1 opens it. As a change in the
            // mix section, it comes back to react() like any other.
            root.channels[strip]->mix->on->setIndex (0);
            continue;
        }

        // A strip stays muted while another of its groups is active. With membership 5, releasing
        // group 0 opens the strip only if group 2 is off. The released group itself is left out of
        // the search.
        bool inAnotherActiveGroup = false;
        for (int g = 0; g < MixerConfig::muteGroupCount; ++g)
            if (g != group && (membership & (1 << g)) != 0 && isOn (config.muteGroups[g]))
                inAnotherActiveGroup = true;

        if (! inAnotherActiveGroup)
            root.channels[strip]->mix->on->setIndex (1);
    }
}

} // namespace orva
