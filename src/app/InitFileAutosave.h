#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <string>

namespace orva
{

class InitFile;

/** Writes the init file a short while after offline edits settle.

    A show prepared offline lives only in the init file, which the normal
    shut-down writes. An exit that never gets there (a logout, a crash, a
    lost display) would take hours of preparation with it; written 2 s after
    the last edit, it loses at most those seconds. Edits may be reported from
    any thread; the file is written on the message thread, as at exit.
*/
class InitFileAutosave : private juce::AsyncUpdater,
                         private juce::Timer
{
public:
    static constexpr int settleMs = 2000;

    /** isOffline tells whether the editor is still without a mixer when the
        wait is over; written hears how each write went. */
    InitFileAutosave (InitFile& file, std::function<bool()> isOffline,
                      std::function<void (const juce::Result&)> written);
    ~InitFileAutosave() override;

    /** A saved value was edited offline just now. */
    void edited() noexcept { triggerAsyncUpdate(); }

private:
    void handleAsyncUpdate() override;
    void timerCallback() override;

    InitFile& file;
    std::function<bool()> isOffline;
    std::function<void (const juce::Result&)> written;

    JUCE_DECLARE_NON_COPYABLE (InitFileAutosave)
};

} // namespace orva
