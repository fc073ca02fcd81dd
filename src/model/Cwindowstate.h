#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** Whether a utility window was open and where it was
    (/-localprefs/windows/NAME). */
class Cwindowstate : public Cnode
{
public:
    Cwindowstate (const char* name, int windowId);

    Cparam* actpage = nullptr;
    Cparam* state = nullptr;
};

} // namespace orva
