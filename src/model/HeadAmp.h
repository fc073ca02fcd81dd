#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** An analog input stage /headamp/01..24, id = its number. 01 to 16 are
    microphone inputs with phantom power, 17 to 24 line inputs. */
class HeadAmp : public TreeNode
{
public:
    static constexpr int count = 24;
    static constexpr int microphoneCount = 16;

    explicit HeadAmp (int number);

    Parameter* gain = nullptr;
    Parameter* phantom = nullptr; // microphone inputs only
};

} // namespace orva
