#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** One send of a channel or return to a bus (01..06) or an effect send
    (07..10), named by its send number. */
class StripSend : public TreeNode
{
public:
    static constexpr int count = 10;
    static constexpr int busSends = 6;

    StripSend (int sendNumber, int stripIndex);

    Parameter* level = nullptr;
    Parameter* grpon = nullptr;
    Parameter* tap = nullptr;
    Parameter* pan = nullptr; // sends 01, 03 and 05 only

    /** The pan of the bus pair this send feeds: the send's own pan for 01, 03
        and 05, the pan of the send before it for 02, 04 and 06, null for the
        effect sends. Set once the whole mix exists. */
    Parameter* panLink = nullptr;
};

} // namespace orva
