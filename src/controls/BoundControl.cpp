/*
 * Takes a control out of its list as it dies.
 */
#include "BoundControl.h"

#include "BoundControlList.h"

namespace orva
{

BoundControl::~BoundControl()
{
    if (list != nullptr)
        list->remove (*this);
}

} // namespace orva
