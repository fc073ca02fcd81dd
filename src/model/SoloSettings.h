/*
 * Declares the solo node, whose public pointers are null until the constructor fills them and
 * afterwards give direct access to each setting.
 */
#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** Monitor and solo settings (/config/solo). */
class SoloSettings : public TreeNode
{
public:
    SoloSettings();

    Parameter* level = nullptr;
    Parameter* source = nullptr;
    Parameter* sourcetrim = nullptr;
    Parameter* chmode = nullptr;
    Parameter* busmode = nullptr;
    Parameter* dimatt = nullptr;
    Parameter* dim = nullptr;
    Parameter* mono = nullptr;
    Parameter* mute = nullptr;
    Parameter* dimpfl = nullptr;
};

} // namespace orva
