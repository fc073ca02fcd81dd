#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

namespace orva
{

class Strip;
class TreeNode;

/** The sections of a channel that a channel preset file holds.

    A preset is written relative to its channel (addresses such as "/gate"),
    so that it can be loaded into any other channel; lines for sections that
    the other channel lacks are skipped when it is loaded.
*/
class ChannelPresets
{
public:
    enum Section
    {
        complete = 1,
        input,
        gate,
        eq,
        compressor,
        sends,
        output
    };

    /** The text of the preset selector, which is also the save title.
        Sections outside 1..7 mean the complete channel. */
    static const char* selectorText (int section) noexcept;
    /** The word that the default file name carries ("gate", "eq", ...). */
    static const char* fileWord (int section) noexcept;

    /** The nodes the section writes for this channel, in file order; empty
        when the channel has no such section (a gate preset of a bus). */
    static std::vector<const TreeNode*> sectionNodes (const Strip& channel, int section);

    /** The preset file's text; empty when the channel has no such section. */
    static std::string presetText (const Strip& channel, int section);

    /** The channel's name, or the default name of its strip when it has none. */
    static juce::String channelName (const Strip& channel);
    /** Name, '_', file word and ".chn" in directory, such as 'Vocal_gate.chn'. */
    static juce::File defaultFile (const Strip& channel, int section,
                                   const juce::File& directory = juce::File::getSpecialLocation (juce::File::userHomeDirectory));

private:
    static int normalised (int section) noexcept;
    static juce::String stripDefaultName (int stripIndex);
};

} // namespace orva
