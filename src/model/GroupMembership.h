#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** DCA and mute group memberships of a strip ("grp"), one bit per group.
    Empty on the main LR. */
class GroupMembership : public TreeNode
{
public:
    explicit GroupMembership (int stripIndex);

    /** Solo and mute indicators depend on the memberships, so a change of
        them re-announces the solo state and the hard-mute switch while those
        are in effect. */
    void changed() override;

    Parameter* dca = nullptr;
    Parameter* mute = nullptr;
};

} // namespace orva
