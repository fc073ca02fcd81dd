#pragma once

#include "Csnapitem.h"

namespace orva
{

class Cparam;

/** The mixer's snapshot store (/-snap): the current snapshot, the load, save
    and delete commands and the 64 stored entries. */
class Csnapshot : public Cnode
{
public:
    static constexpr int nameId = 999;

    Csnapshot();

    Cparam* name = nullptr;
    Cparam* index = nullptr;
    Cparam* load = nullptr;
    Cparam* save = nullptr;
    Cparam* remove = nullptr; // the command "delete"
    Csnapitem* items[Csnapitem::count] {};
};

} // namespace orva
