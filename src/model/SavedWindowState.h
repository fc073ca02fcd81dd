#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** Whether a utility window was open and where it was
    (/-localprefs/windows/NAME). */
class SavedWindowState : public TreeNode
{
public:
    SavedWindowState (const char* name, int windowId);

    Parameter* actpage = nullptr;
    Parameter* state = nullptr;
};

} // namespace orva
