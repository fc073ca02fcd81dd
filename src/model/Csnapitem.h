#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** One of the mixer's 64 stored snapshots (/-snap/NN), id 0..63. */
class Csnapitem : public Cnode
{
public:
    static constexpr int count = 64;

    /** number counts from 1; the id from 0. */
    explicit Csnapitem (int number);

    Cparam* name = nullptr;
    Cparam* scope = nullptr;
};

} // namespace orva
