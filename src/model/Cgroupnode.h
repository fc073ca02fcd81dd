#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** Group switches of the main section (local/groups): four mutegrp, then
    the automix and autolgo switches of automix groups X and Y. The names
    repeat, so path lookup reaches only the first of each. */
class Cgroupnode : public Cnode
{
public:
    static constexpr int muteGroupCount = 4;
    static constexpr int automixGroups = 2;

    explicit Cgroupnode (int nodeId);

    Cparam* mutegrp[muteGroupCount] {}; // ids 0..3
    Cparam* automix[automixGroups] {};  // X, Y: ids 4, 6
    Cparam* autolgo[automixGroups] {};  // X, Y: ids 5, 7
};

} // namespace orva
