/*
 * Turns a section of a strip into the list of tree nodes that its preset holds, and from that list
 * into the preset text. It also supplies the words, titles and default file names that go with a
 * section. The section number passes through one range check before it selects a table row or a
 * switch case, so all the lookups agree on what an unknown number means. The strip is only read.
 */
#include "ChannelPresets.h"

#include "model/Strip.h"
#include "model/StripCompressor.h"
#include "model/StripConfig.h"
#include "model/StripGate.h"
#include "model/StripMix.h"
#include "model/StripEq.h"
#include "model/StripPreamp.h"
#include "model/StripGraphicEq.h"
#include "model/Parameter.h"

namespace orva
{

namespace
{
    struct SectionTexts
    {
        const char* selector;
        const char* word;
    };

    // The rows follow the Section enum, which starts at 1, so section s is found at index s - 1. A
    // new section needs its row at the same place in this table, and the range check in
    // normalised() has to cover it.
    const SectionTexts sectionTexts[] = {
        { "Save complete channel preset...", "chn" },
        { "Save input/source preset...", "input" },
        { "Save gate preset...", "gate" },
        { "Save EQ preset...", "eq" },
        { "Save compressor preset...", "comp" },
        { "Save sends preset...", "sends" },
        { "Save output preset...", "output" }
    };

    // Leaves out nodes the strip does not have. This is what makes an empty list mean "no such
    // section", and it lets presetText use each pointer without a test.
    void add (std::vector<const TreeNode*>& nodes, const TreeNode* node)
    {
        if (node != nullptr)
            nodes.push_back (node);
    }
}

int ChannelPresets::normalised (int section) noexcept
{
    // Both 0 and 8 become complete (1), which keeps the table index between 0 and 6.
    return section >= complete && section <= output ? section : complete;
}

const char* ChannelPresets::selectorText (int section) noexcept
{
    return sectionTexts[normalised (section) - 1].selector;
}

const char* ChannelPresets::fileWord (int section) noexcept
{
    return sectionTexts[normalised (section) - 1].word;
}

std::vector<const TreeNode*> ChannelPresets::sectionNodes (const Strip& channel, int section)
{
    std::vector<const TreeNode*> nodes;
    const bool isInput = channel.id < Strip::inputCount;

    switch (normalised (section))
    {
        case input:
            // For any other strip the list stays empty, even if it has a preamp.
            if (isInput)
            {
                add (nodes, channel.preamp);
                add (nodes, channel.config->insrc);
                add (nodes, channel.config->rtnsrc);
            }
            break;

        case gate:
            add (nodes, channel.gate);
            break;

        case eq:
            // A graphic EQ alone is no EQ preset: without a parametric EQ the
            // strip has none to save.
            if (channel.eq != nullptr)
            {
                add (nodes, channel.eq);
                add (nodes, channel.geq);
            }
            break;

        case compressor:
            add (nodes, channel.dyn);
            break;

        case sends:
            // Entries may be null for sends the strip lacks; add() drops those and keeps the order
            // of the rest.
            for (auto* send : channel.mix->sends)
                add (nodes, send);
            break;

        case output:
            add (nodes, channel.mix->on);
            add (nodes, channel.mix->fader);
            add (nodes, channel.mix->lr);
            add (nodes, channel.mix->pan);
            break;

        // After normalised() only complete arrives here. The config and mix pointers are used
        // without a test and must be set for every strip, whereas preamp, gate, eq and dyn may be
        // null. The mix node is added whole instead of value by value as in the output section.
        default:
            add (nodes, channel.config->name);
            add (nodes, channel.config->color);
            add (nodes, channel.preamp);
            add (nodes, channel.gate);
            add (nodes, channel.eq);
            add (nodes, channel.dyn);
            add (nodes, channel.mix);
            break;
    }

    return nodes;
}

std::string ChannelPresets::presetText (const Strip& channel, int section)
{
    std::string text;
    // The nodes' texts are joined without a separator, in list order, so the order in sectionNodes
    // is the order in the file.
    for (auto* node : sectionNodes (channel, section))
        text += node->toText (channel.pathLength);
    return text;
}

juce::String ChannelPresets::stripDefaultName (int a)
{
    // The tests climb through the strip indices, and each relies on the ones before it having
    // returned, so their order matters. Index 0 gives "01" and index 9 gives "10"; firstFxReturn
    // gives "FX 1", and so does firstFxSend.
    if (a < Strip::auxReturn)
        return juce::String (a + 1).paddedLeft ('0', 2);
    if (a == Strip::auxReturn)
        return "Aux";
    if (a < Strip::firstBus)
        return "FX " + juce::String (a - Strip::firstFxReturn + 1);
    if (a < Strip::firstFxSend)
        return "Bus " + juce::String (a - Strip::firstBus + 1);
    if (a < Strip::mainLR)
        return "FX " + juce::String (a - Strip::firstFxSend + 1);
    return "LR";
}

juce::String ChannelPresets::channelName (const Strip& channel)
{
    const juce::String name (channel.config->name->textValue());
    return name.isEmpty() ? stripDefaultName (channel.id) : name;
}

juce::File ChannelPresets::defaultFile (const Strip& channel, int section, const juce::File& directory)
{
    // A name such as "Gtr L/R" must stay one file name rather than point
    // into a directory that does not exist.
    const auto name = channelName (channel).replaceCharacters ("/\\", "__");
    // A strip named "Gtr L/R" saves its gate as "Gtr L_R_gate.chn".
    return directory.getChildFile (name + "_" + fileWord (section) + ".chn");
}

} // namespace orva
