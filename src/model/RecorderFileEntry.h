#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** One entry of the recorder's directory listing (/-stat/usb/NNN). */
class RecorderFileEntry : public TreeNode
{
public:
    static constexpr int count = 200;

    /** number counts from 1; the id from 0. */
    explicit RecorderFileEntry (int number);

    Parameter* type = nullptr;
    Parameter* name = nullptr;
};

} // namespace orva
