/*
 * Keeps a page's controls and the back pointer in each of them in step, and refreshes them on
 * demand. While a refresh runs, removal only empties a slot; compact closes the gaps once the
 * outermost refresh has ended.
 */
#include "BoundControlList.h"

#include "BoundControl.h"

#include <algorithm>

namespace orva
{

BoundControlList::~BoundControlList()
{
    for (auto* c : controls)
        if (c != nullptr)
            c->list = nullptr;
}

void BoundControlList::add (BoundControl& control)
{
    if (control.list == this)
        return;
    // Must come before the pointer changes, since remove ignores a control that names another
    // list.
    if (control.list != nullptr)
        control.list->remove (control);

    control.list = this;
    controls.push_back (&control);
}

void BoundControlList::remove (BoundControl& control) noexcept
{
    if (control.list != this)
        return;
    control.list = nullptr;

    const auto it = std::find (controls.begin(), controls.end(), &control);
    if (it == controls.end())
        return;

    // Erasing here would shift later controls down under the running index, and the next one would
    // be skipped.
    if (refreshing > 0)
    {
        *it = nullptr;
        hasGaps = true;
    }
    else
    {
        controls.erase (it);
    }
}

int BoundControlList::refresh (const Parameter& param)
{
    int count = 0;
    // A count rather than a flag, because one control's refresh may start another on the same
    // list.
    ++refreshing;

    // By index: a refresh may add controls to the end.
    for (size_t i = 0; i < controls.size(); ++i)
        if (auto* c = controls[i]; c != nullptr && c->shows (param))
        {
            c->refresh();
            ++count;
        }

    --refreshing;
    compact();
    return count;
}

void BoundControlList::refreshAll()
{
    ++refreshing;

    for (size_t i = 0; i < controls.size(); ++i)
        if (auto* c = controls[i])
            c->refresh();

    --refreshing;
    compact();
}

void BoundControlList::compact()
{
    if (refreshing > 0 || ! hasGaps)
        return;

    controls.erase (std::remove (controls.begin(), controls.end(), nullptr), controls.end());
    hasGaps = false;
}

int BoundControlList::size() const noexcept
{
    return (int) std::count_if (controls.begin(), controls.end(), [] (auto* c) { return c != nullptr; });
}

bool BoundControlList::contains (const BoundControl& control) const noexcept
{
    return control.list == this;
}

} // namespace orva
