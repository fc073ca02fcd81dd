/*
 * Declares the node that holds the mixer's commands, with a direct pointer to each parameter.
 */
#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** One-shot commands to the mixer (/-action). */
class MixerActions : public TreeNode
{
public:
    MixerActions();

    // The constructor sets all eight of these pointers.
    Parameter* initall = nullptr;
    Parameter* savestate = nullptr;
    Parameter* clearsolo = nullptr;
    Parameter* updnet = nullptr;
    Parameter* wlanscan = nullptr;
    Parameter* setclock = nullptr;
    Parameter* editname = nullptr;
    Parameter* pastepreset = nullptr;
};

} // namespace orva
