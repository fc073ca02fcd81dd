#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** One routed output (/routing/GROUP/NN): its signal source and tap. The id
    numbers all 42 outputs across the four groups. */
class RoutedOutput : public TreeNode
{
public:
    static constexpr int firstMain = 0;
    static constexpr int mainCount = 2;
    static constexpr int firstAux = 2;
    static constexpr int auxCount = 6;
    static constexpr int firstLoom = 8;
    static constexpr int loomCount = 16;
    static constexpr int firstUsb = 24;
    static constexpr int usbCount = 18;
    static constexpr int count = 42;

    /** number counts from 1 within the output's group. */
    RoutedOutput (int number, int outputId);

    Parameter* src = nullptr;
    Parameter* pos = nullptr; // null for the main outputs
};

} // namespace orva
