/*
 * Copies one mixer strip, pastes chosen scopes of it onto another and compares the strips' lines.
 * ChannelCopy::copy takes the source, prepare works out from the switches and the target either a
 * refusal or the lines to set, and the static apply writes them, so the tests call them in that
 * order. Sources are first filled with their widest texts, and targets are read before the paste
 * so that what must stay can be told from what must change.
 */
#include "scenes/ChannelCopy.h"

#include "model/MixerRoot.h"
#include "model/MixerTree.h"
#include "model/Parameter.h"
#include "model/StripConfig.h"
#include "model/StripEq.h"
#include "model/EqBand.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

namespace orva::test
{

namespace
{
    // Walks depth first and stops at a parameter, so f sees the leaves and not the nodes that
    // group them.
    void forEachParameter (TreeNode& node, const std::function<void (Parameter&)>& f)
    {
        if (node.isParameter())
            return f (static_cast<Parameter&> (node));
        for (auto* child = node.firstChildOrNull(); child != nullptr; child = node.childAfter (child))
            forEachParameter (*child, f);
    }

    /** Every value at the position whose file text is the longest. */
    void widestValues (Strip& strip)
    {
        forEachParameter (strip, [] (Parameter& p) {
            // The comma with void() drops setText's result, so that both ways out of the lambda
            // return nothing.
            if (p.isTextKind())
                return p.setText ("\"Wide\\Name\" with every letter it can hold",
                                  (int) std::strlen ("\"Wide\\Name\" with every letter it can hold")),
                       void();
            // Starting at -1 lets an empty text of width 0 still win at position 0; the strict
            // comparison keeps the first of equally wide positions.
            int widest = 0, width = -1;
            char text[256];
            for (int i = 0; i < p.positionCount(); ++i)
                if (const int w = p.formatIndex (i, text); w > width)
                    widest = i, width = w;
            p.setIndex (widest);
        });
    }

    /** The strip's lines by address below it, each with its values. */
    std::map<std::string, std::string> linesOf (const Strip& strip)
    {
        // A line is cut at its first blank: /config "Name" 5 gives the key /config and the rest as
        // its value. Leaving out the strip's own path makes the keys of two strips comparable.
        std::map<std::string, std::string> lines;
        std::istringstream in (strip.toText (strip.pathLength));
        for (std::string line; std::getline (in, line);)
            if (const auto blank = line.find (' '); blank != std::string::npos)
                lines[line.substr (0, blank)] = line.substr (blank + 1);
        return lines;
    }

    // Clears the array before setting the listed switches, so one array can serve several pastes.
    // The numbers are used as indices unchecked and must be below scopeCount.
    bool scopes (std::initializer_list<int> on, bool (&out)[ChannelCopy::scopeCount])
    {
        for (auto& s : out)
            s = false;
        for (int s : on)
            out[s] = true;
        return true;
    }
}

TEST (ChannelCopy, TheWidestChannelIsCopiedAndPastedWholeExceptItsSources)
{
    auto tree = buildMixerTree();
    auto& source = *tree->channels[0];
    auto& target = *tree->channels[6];
    widestValues (source);

    ChannelCopy copy;
    copy.copy (source);
    const auto targetBefore = linesOf (target);
    const int insrcBefore = target.config->insrc->getIndex(), rtnsrcBefore = target.config->rtnsrc->getIndex();

    bool all[ChannelCopy::scopeCount];
    scopes ({ 0, 1, 2, 3, 4, 5 }, all);
    const auto paste = copy.prepare (all, target);
    ASSERT_TRUE (paste.refusal.isEmpty()) << paste.refusal;
    EXPECT_TRUE (ChannelCopy::apply (paste, target));

    const auto from = linesOf (source), to = linesOf (target);
    ASSERT_EQ (from.size(), to.size());
    for (const auto& [address, values] : from)
    {
        const int scope = ChannelCopy::scopeOfLine (address);
        // This line is compared field by field because it travels only in part; as a whole it
        // would differ by the two sources.
        if (address == "/config")
        {
            // Name, icon and colour travel; the input and return sources stay.
            EXPECT_EQ (target.config->name->textCopy(), source.config->name->textCopy());
            EXPECT_EQ (target.config->color->getIndex(), source.config->color->getIndex());
            EXPECT_EQ (target.config->insrc->getIndex(), insrcBefore);
            EXPECT_EQ (target.config->rtnsrc->getIndex(), rtnsrcBefore);
        }
        else if (scope >= 0)
            EXPECT_EQ (to.at (address), values) << address;
        else
            EXPECT_EQ (to.at (address), targetBefore.at (address)) << address << " is in no paste scope";
    }
}

TEST (ChannelCopy, WhatTheTargetLacksRefusesThePasteAndChangesNothing)
{
    auto tree = buildMixerTree();
    ChannelCopy copy;
    widestValues (*tree->channels[2]);
    copy.copy (*tree->channels[2]);

    struct Case { int target; std::initializer_list<int> scopes; const char* refusal; };
    // One missing part refuses the whole paste: in the second case the bus does have scope 3, the
    // EQ, yet it is not pasted either, and the message names just the parts that are lacking.
    const Case cases[] = {
        { 21, { 2 }, "Bus 01 has no Gate: nothing was pasted." },
        { 21, { 1, 2, 3 }, "Bus 01 has no Input, Gate: nothing was pasted." },
        { 27, { 3, 5 }, "FX 1 Send has no EQ: nothing was pasted." },
    };
    for (const auto& c : cases)
    {
        auto& target = *tree->channels[c.target];
        const auto before = target.toText (0);
        bool on[ChannelCopy::scopeCount];
        scopes (c.scopes, on);
        const auto paste = copy.prepare (on, target);
        EXPECT_EQ (paste.refusal, juce::String (c.refusal));
        // A refused paste may still be handed to apply, which returns false and leaves the strip
        // alone.
        EXPECT_FALSE (ChannelCopy::apply (paste, target));
        EXPECT_EQ (target.toText (0), before) << c.refusal;
    }
}

TEST (ChannelCopy, ScopesThatFitPasteAsThePasteRulesSay)
{
    auto tree = buildMixerTree();
    auto& channel = *tree->channels[3];
    auto& bus = *tree->channels[22];
    widestValues (channel);
    widestValues (bus);
    bool on[ChannelCopy::scopeCount];

    // Every switch off: nothing.
    ChannelCopy copy;
    copy.copy (channel);
    const auto busBefore = bus.toText (0);
    auto paste = copy.prepare (*[&] { scopes ({}, on); return &on; }(), bus);
    EXPECT_TRUE (paste.refusal.isEmpty());
    EXPECT_TRUE (paste.lines.empty());
    EXPECT_EQ (bus.toText (0), busBefore);

    // "Sends/Out" onto a bus: the mix line lands, the sends have nowhere to go.
    scopes ({ 5 }, on);
    paste = copy.prepare (on, bus);
    EXPECT_TRUE (paste.refusal.isEmpty()) << paste.refusal;
    EXPECT_EQ (paste.lines.find ("/mix/01"), std::string::npos);
    // The blank in "/mix " keeps this from matching send lines such as "/mix/01".
    EXPECT_NE (paste.lines.find ("/mix "), std::string::npos);

    // A channel's four bands onto a bus: bands 1, 3, 4 and 6; 2 and 5 take the defaults.
    scopes ({ 3 }, on);
    ASSERT_TRUE (ChannelCopy::apply (copy.prepare (on, bus), bus));
    auto sameBand = [] (EqBand& a, EqBand& b) {
        return a.type->getIndex() == b.type->getIndex() && a.f->getIndex() == b.f->getIndex()
               && a.g->getIndex() == b.g->getIndex() && a.q->getIndex() == b.q->getIndex();
    };
    // Counted from zero: band index 1 of the channel, its second band, goes to index 2 of the bus,
    // its third.
    const int fourToSix[] = { 0, 2, 3, 5 };
    for (int b = 0; b < 4; ++b)
        EXPECT_TRUE (sameBand (*bus.eq->bands[fourToSix[b]], *channel.eq->bands[b])) << "band " << b + 1;
    // Indices 1 and 4 are bands 2 and 5, which have no counterpart. widestValues filled the whole
    // bus earlier, so defaults found here must come from the paste.
    for (int b : { 1, 4 })
    {
        EXPECT_EQ (bus.eq->bands[b]->g->realValue(), 0.0f);
        EXPECT_EQ (std::string (bus.eq->bands[b]->type->word (bus.eq->bands[b]->type->getIndex())), "PEQ");
    }
    EXPECT_NEAR (bus.eq->bands[1]->f->realValue(), 160.0f, 5.0f);
    EXPECT_NEAR (bus.eq->bands[4]->f->realValue(), 5000.0f, 100.0f);

    // A bus's six bands onto a channel: bands 1, 3, 4 and 6 become 1 to 4.
    widestValues (bus);
    copy.copy (bus);
    auto& other = *tree->channels[9];
    // The switches still select scope 3 alone, as set for the paste before.
    ASSERT_TRUE (ChannelCopy::apply (copy.prepare (on, other), other));
    const int sixToFour[] = { 0, 2, 3, 5 };
    for (int b = 0; b < 4; ++b)
        EXPECT_TRUE (sameBand (*other.eq->bands[b], *bus.eq->bands[sixToFour[b]])) << "band " << b + 1;
}

} // namespace orva::test
