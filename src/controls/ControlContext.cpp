#include "ControlContext.h"

#include "model/Clocalprefs.h"
#include "model/Cparam.h"

namespace orva
{

namespace
{
    const Clocalprefs* preferences = nullptr;
    Cparam* selectedChannel = nullptr;

    std::function<bool()>& runningSource()
    {
        static std::function<bool()> source;
        return source;
    }
}

ControlContext::Scope::Scope (const Clocalprefs* prefs, Cparam* selidx, std::function<bool()> metersRunning)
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

void ControlContext::setPreferences (const Clocalprefs* prefs) noexcept  { preferences = prefs; }
const Clocalprefs* ControlContext::getPreferences() noexcept             { return preferences; }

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

void ControlContext::setSelectedChannel (Cparam* selidx) noexcept  { selectedChannel = selidx; }
Cparam* ControlContext::getSelectedChannel() noexcept              { return selectedChannel; }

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
