#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** DCA and mute group memberships of a strip ("grp"), one bit per group.
    Empty on the main LR. */
class Cgrpmap : public Cnode
{
public:
    explicit Cgrpmap (int stripIndex);

    /** Solo and mute indicators depend on the memberships, so a change of
        them re-announces the solo state and the hard-mute switch while those
        are in effect. */
    void changed() override;

    Cparam* dca = nullptr;
    Cparam* mute = nullptr;
};

} // namespace orva
