#pragma once

#include <string>

namespace orva
{

class Strip;

/** Whether a channel preset's text fits a channel: every line an address
    below the channel that the channel has, with values it takes. A file
    that is no preset, or one of another kind of strip (a bus's EQ for an
    input channel), fails at its first such line before anything is set. */
class PresetFit
{
public:
    /** The first line (counted from 1) that does not fit; 0 when all do.
        line receives its text. */
    static int firstUnfitLine (const std::string& text, const Strip& channel, std::string& line);
};

} // namespace orva
