#pragma once

#include <vector>

namespace orva
{

class BoundControl;
class Parameter;

/** The bound controls of one page, so that a change record refreshes exactly
    the controls that show its parameter.

    A control belongs to one list at a time; adding it to another moves it.
    A control that is destroyed leaves its list, and a list that is destroyed
    lets go of its controls, so neither ever points at the other after it is
    gone. Message thread only.
*/
class BoundControlList
{
public:
    BoundControlList() = default;
    ~BoundControlList();

    void add (BoundControl& control);
    template <class... Controls>
    void add (BoundControl& first, Controls&... others)
    {
        add (first);
        (add (others), ...);
    }
    void remove (BoundControl& control) noexcept;

    /** Refreshes every control that shows param; how many that were. */
    int refresh (const Parameter& param);
    /** Refreshes every control (after rebinding, or when the page shows). */
    void refreshAll();

    int size() const noexcept;
    bool contains (const BoundControl& control) const noexcept;

private:
    void compact();

    std::vector<BoundControl*> controls;
    // A refresh may destroy another control of the list (a page that rebuilds
    // itself): its slot is emptied then and closed up afterwards.
    int refreshing = 0;
    bool hasGaps = false;

    BoundControlList (const BoundControlList&) = delete;
    BoundControlList& operator= (const BoundControlList&) = delete;
};

} // namespace orva
