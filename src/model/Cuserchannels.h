#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** A user-chosen set of strips (/-localprefs/userN). */
class Cuserchannels : public Cnode
{
public:
    static constexpr int capacity = 40;

    Cuserchannels (const char* name, int setId);

    Cparam* count = nullptr;
    Cparam* showmix = nullptr;
    Cparam* channels[capacity] {}; // all named "channel", ids 0..39
};

} // namespace orva
