#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;
class Cscfilter;

/** The compressor of an input channel, bus or the main LR ("dyn"). */
class Cchcomp : public Cnode
{
public:
    explicit Cchcomp (int stripIndex);

    Cparam* on = nullptr;
    Cparam* mode = nullptr;
    Cparam* det = nullptr;
    Cparam* env = nullptr;
    Cparam* thr = nullptr;
    Cparam* ratio = nullptr;
    Cparam* knee = nullptr;
    Cparam* mgain = nullptr;
    Cparam* attack = nullptr;
    Cparam* hold = nullptr;
    Cparam* release = nullptr;
    Cparam* mix = nullptr;
    Cparam* keysrc = nullptr; // null on the main LR
    Cparam* autoTime = nullptr; // the parameter "auto"
    Cscfilter* filter = nullptr;
};

} // namespace orva
