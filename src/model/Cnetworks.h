#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** One wireless network found by the mixer's scan (/-stat/networks/NN). */
class Cnetworks : public Cnode
{
public:
    static constexpr int count = 10;

    /** number counts from 1; the id from 0. */
    explicit Cnetworks (int number);

    Cparam* ssid = nullptr;
    Cparam* strength = nullptr;
    Cparam* flags = nullptr;
};

} // namespace orva
