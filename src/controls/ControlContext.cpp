/*
 * Lets a control find shared editor state by walking outwards through its parents, then answers
 * yes/no questions from it. Each query reads the preference objects afresh, and null preferences
 * read as off.
 */
#include "ControlContext.h"

#include "model/EditorPreferences.h"
#include "model/Parameter.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

ControlContext::ControlContext (const EditorPreferences* prefs, Parameter* selidx, std::function<bool()> running)
    : preferences (prefs), selectedChannel (selidx), metersRunning (std::move (running))
{
}

const ControlContext& ControlContext::of (const juce::Component& control)
{
    for (auto* c = &control; c != nullptr; c = c->getParentComponent())
        if (auto* holder = dynamic_cast<const Holder*> (c))
            if (auto* context = holder->getControlContext())
                return *context;

    // Shared by callers outside every holder; static, so the returned reference stays valid.
    static const ControlContext none;
    return none;
}

bool ControlContext::isMouseWheelOff() const noexcept
{
    return preferences != nullptr && isOn (preferences->mousewheeloff);
}

bool ControlContext::isFineFaderMode() const noexcept
{
    return preferences != nullptr && preferences->fdrfine != nullptr
        && preferences->fdrfine->getIndex() == 1;
}

bool ControlContext::isAutoSelectOnFaderMove() const noexcept
{
    // A bit test, not an equality: index 3 also has the flag, index 1 does not.
    return preferences != nullptr && preferences->autosel != nullptr
        && (preferences->autosel->getIndex() & 2) != 0;
}

bool ControlContext::areMetersRunning() const
{
    return metersRunning != nullptr && metersRunning();
}

} // namespace orva
