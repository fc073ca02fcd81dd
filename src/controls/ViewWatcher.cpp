/*
 * Passes visibility changes on to a callback without saying what changed; the receiver can ask
 * isInView, which walks up the parents.
 */
#include "ViewWatcher.h"

namespace orva
{

ViewWatcher::ViewWatcher (juce::Component& watched, std::function<void()> onChange)
    : juce::ComponentMovementWatcher (&watched), component (watched), changed (std::move (onChange))
{
}

bool ViewWatcher::isInView() const noexcept
{
    for (auto* c = &component; c != nullptr; c = c->getParentComponent())
        if (! c->isVisible())
            return false;
    return true;
}

void ViewWatcher::componentVisibilityChanged()
{
    // Calling an empty std::function would throw.
    if (changed)
        changed();
}

} // namespace orva
