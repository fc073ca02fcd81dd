#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** An analog input stage /headamp/01..24, id = its number. 01 to 16 are
    microphone inputs with phantom power, 17 to 24 line inputs. */
class Cheadamp : public Cnode
{
public:
    static constexpr int count = 24;
    static constexpr int microphoneCount = 16;

    explicit Cheadamp (int number);

    Cparam* gain = nullptr;
    Cparam* phantom = nullptr; // microphone inputs only
};

} // namespace orva
