#include "ChannelPresets.h"

#include "model/Cchannel.h"
#include "model/Cchcomp.h"
#include "model/Cchconfig.h"
#include "model/Cchgate.h"
#include "model/Cchmix.h"
#include "model/Cchpeq.h"
#include "model/Cchpreamp.h"
#include "model/Cgeq.h"
#include "model/Cparam.h"

namespace orva
{

namespace
{
    struct SectionTexts
    {
        const char* selector;
        const char* word;
    };

    const SectionTexts sectionTexts[] = {
        { "Save complete channel preset...", "chn" },
        { "Save input/source preset...", "input" },
        { "Save gate preset...", "gate" },
        { "Save EQ preset...", "eq" },
        { "Save compressor preset...", "comp" },
        { "Save sends preset...", "sends" },
        { "Save output preset...", "output" }
    };

    void add (std::vector<const Cnode*>& nodes, const Cnode* node)
    {
        if (node != nullptr)
            nodes.push_back (node);
    }
}

int ChannelPresets::normalised (int section) noexcept
{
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

std::vector<const Cnode*> ChannelPresets::sectionNodes (const Cchannel& channel, int section)
{
    std::vector<const Cnode*> nodes;
    const bool isInput = channel.id < Cchannel::inputCount;

    switch (normalised (section))
    {
        case input:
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
            for (auto* send : channel.mix->sends)
                add (nodes, send);
            break;

        case output:
            add (nodes, channel.mix->on);
            add (nodes, channel.mix->fader);
            add (nodes, channel.mix->lr);
            add (nodes, channel.mix->pan);
            break;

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

std::string ChannelPresets::presetText (const Cchannel& channel, int section)
{
    std::string text;
    for (auto* node : sectionNodes (channel, section))
        text += node->toText (channel.pathLength);
    return text;
}

juce::String ChannelPresets::stripDefaultName (int a)
{
    if (a < Cchannel::auxReturn)
        return juce::String (a + 1).paddedLeft ('0', 2);
    if (a == Cchannel::auxReturn)
        return "Aux";
    if (a < Cchannel::firstBus)
        return "FX " + juce::String (a - Cchannel::firstFxReturn + 1);
    if (a < Cchannel::firstFxSend)
        return "Bus " + juce::String (a - Cchannel::firstBus + 1);
    if (a < Cchannel::mainLR)
        return "FX " + juce::String (a - Cchannel::firstFxSend + 1);
    return "LR";
}

juce::String ChannelPresets::channelName (const Cchannel& channel)
{
    const juce::String name (channel.config->name->textValue());
    return name.isEmpty() ? stripDefaultName (channel.id) : name;
}

juce::File ChannelPresets::defaultFile (const Cchannel& channel, int section, const juce::File& directory)
{
    // A name such as "Gtr L/R" must stay one file name rather than point
    // into a directory that does not exist.
    const auto name = channelName (channel).replaceCharacters ("/\\", "__");
    return directory.getChildFile (name + "_" + fileWord (section) + ".chn");
}

} // namespace orva
