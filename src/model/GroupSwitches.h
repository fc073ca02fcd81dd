#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** Group switches of the main section (local/groups): four mutegrp, then
    the automix and autolgo switches of automix groups X and Y. The names
    repeat, so path lookup reaches only the first of each. */
class GroupSwitches : public TreeNode
{
public:
    static constexpr int muteGroupCount = 4;
    static constexpr int automixGroups = 2;

    explicit GroupSwitches (int nodeId);

    Parameter* mutegrp[muteGroupCount] {}; // ids 0..3
    Parameter* automix[automixGroups] {};  // X, Y: ids 4, 6
    Parameter* autolgo[automixGroups] {};  // X, Y: ids 5, 7
};

} // namespace orva
