#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** Name, colour and sources of a strip or DCA ("config"). */
class StripConfig : public TreeNode
{
public:
    /** The parameters follow the strip index a: input channels (and, because
        they are built with their DCA index, DCAs) have an input source and a
        USB return, returns a USB return pair, everything else neither. */
    StripConfig (int stripIndex, int nodeId);

    Parameter* name = nullptr;
    Parameter* color = nullptr;
    Parameter* insrc = nullptr;  // null unless a <= 15
    Parameter* rtnsrc = nullptr; // null for buses, effect sends and main
};

} // namespace orva
