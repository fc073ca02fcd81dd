#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** USB return trim and input polarity and low cut of a strip ("preamp"). The
    analog gain lives in the head amp that the input source maps to. */
class Cchpreamp : public Cnode
{
public:
    explicit Cchpreamp (int stripIndex);

    Cparam* rtntrim = nullptr;
    Cparam* rtnsw = nullptr;
    Cparam* invert = nullptr; // input channels only
    Cparam* hpon = nullptr;   // input channels only
    Cparam* hpf = nullptr;    // input channels only
};

} // namespace orva
