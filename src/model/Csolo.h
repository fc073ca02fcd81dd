/*
 * Declares the solo node as ten pointers, null by default and filled in by the constructor as it
 * appends each parameter to the node.
 */
#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** Monitor and solo settings (/config/solo). */
class Csolo : public Cnode
{
public:
    Csolo();

    Cparam* level = nullptr;
    Cparam* source = nullptr;
    Cparam* sourcetrim = nullptr;
    Cparam* chmode = nullptr;
    Cparam* busmode = nullptr;
    Cparam* dimatt = nullptr;
    Cparam* dim = nullptr;
    Cparam* mono = nullptr;
    Cparam* mute = nullptr;
    Cparam* dimpfl = nullptr;
};

} // namespace orva
