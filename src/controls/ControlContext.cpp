#include "ControlContext.h"

#include "model/EditorPreferences.h"
#include "model/Parameter.h"

namespace orva
{

namespace
{
    const EditorPreferences* preferences = nullptr;
    Parameter* selectedChannel = nullptr;

    std::function<bool()>& runningSource()
    {
        static std::function<bool()> source;
        return source;
    }
}

ControlContext::Scope::Scope (const EditorPreferences* prefs, Parameter* selidx, std::function<bool()> metersRunning)
{
    setPreferences (prefs);
    setSelectedChannel (selidx);
    setMetersRunningSource (std::move (metersRunning));
}

ControlContext::Scope::~Scope()
{
    setPreferences (nullptr);
    setSelectedChannel (nullptr);
    setMetersRunningSource (nullptr);
}

void ControlContext::setPreferences (const EditorPreferences* prefs) noexcept  { preferences = prefs; }
const EditorPreferences* ControlContext::getPreferences() noexcept             { return preferences; }

bool ControlContext::isMouseWheelOff() noexcept
{
    return preferences != nullptr && isOn (preferences->mousewheeloff);
}

bool ControlContext::isFineFaderMode() noexcept
{
    return preferences != nullptr && preferences->fdrfine != nullptr
        && preferences->fdrfine->getIndex() == 1;
}

bool ControlContext::isAutoSelectOnFaderMove() noexcept
{
    return preferences != nullptr && preferences->autosel != nullptr
        && (preferences->autosel->getIndex() & 2) != 0;
}

void ControlContext::setSelectedChannel (Parameter* selidx) noexcept  { selectedChannel = selidx; }
Parameter* ControlContext::getSelectedChannel() noexcept              { return selectedChannel; }

void ControlContext::setMetersRunningSource (std::function<bool()> source)
{
    runningSource() = std::move (source);
}

bool ControlContext::areMetersRunning()
{
    auto& source = runningSource();
    return source != nullptr && source();
}

} // namespace orva
