#pragma once

#include <functional>
#include <utility>

namespace orva
{

/** Undoes a link between two members of an owner as it is destroyed.

    Declared after both ends of the link, it goes before either of them, so a
    callback, listener or sink pointer never outlives what it points to and
    the owner's destructor need not take anything apart by hand.
*/
class Unhook
{
public:
    explicit Unhook (std::function<void()> undoLink) : undo (std::move (undoLink)) {}
    ~Unhook()
    {
        if (undo)
            undo();
    }

    Unhook (const Unhook&) = delete;
    Unhook& operator= (const Unhook&) = delete;

private:
    std::function<void()> undo;
};

} // namespace orva
