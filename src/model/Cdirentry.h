#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** One entry of the recorder's directory listing (/-stat/usb/NNN). */
class Cdirentry : public Cnode
{
public:
    static constexpr int count = 200;

    /** number counts from 1; the id from 0. */
    explicit Cdirentry (int number);

    Cparam* type = nullptr;
    Cparam* name = nullptr;
};

} // namespace orva
