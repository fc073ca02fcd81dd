#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** A user-chosen set of strips (/-localprefs/userN). */
class UserStripSet : public TreeNode
{
public:
    static constexpr int capacity = 40;

    UserStripSet (const char* name, int setId);

    Parameter* count = nullptr;
    Parameter* showmix = nullptr;
    Parameter* channels[capacity] {}; // all named "channel", ids 0..39
};

} // namespace orva
