/*
 * Names the root and leaves its node pointers null for buildLocalTree.
 */
#include "Clocal.h"

#include "NodeKind.h"

namespace orva
{

Clocal::Clocal() noexcept
    : Cnode ("local", NodeKind::localGroup, 0)
{
}

} // namespace orva
