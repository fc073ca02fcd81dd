#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** The mixer's analyser settings (/-prefs/rta). */
class Crtaprefs : public Cnode
{
public:
    Crtaprefs();

    Cparam* det = nullptr;
    Cparam* decay = nullptr;
    Cparam* peakhold = nullptr;
};

} // namespace orva
