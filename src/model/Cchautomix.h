#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** Automatic mixing group and weight of an input channel ("automix"). */
class Cchautomix : public Cnode
{
public:
    explicit Cchautomix (int stripIndex);

    Cparam* group = nullptr;
    Cparam* weight = nullptr;
};

} // namespace orva
