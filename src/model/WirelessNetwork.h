#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** One wireless network found by the mixer's scan (/-stat/networks/NN). */
class WirelessNetwork : public TreeNode
{
public:
    static constexpr int count = 10;

    /** number counts from 1; the id from 0. */
    explicit WirelessNetwork (int number);

    Parameter* ssid = nullptr;
    Parameter* strength = nullptr;
    Parameter* flags = nullptr;
};

} // namespace orva
