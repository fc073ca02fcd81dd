#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace orva
{

/** The progress window of a worker thread (the transfer at connection, the
    firmware update): it appears while the thread runs, shows its progress
    and status text, and its "Cancel" button asks the thread to stop. The
    thread knows nothing of it; the window watches the thread from the moment
    it is told that the thread started until the thread has ended, and sleeps
    otherwise. */
class ProgressWindow : private juce::Timer,
                       private juce::AsyncUpdater
{
public:
    struct Source
    {
        std::function<bool()> isRunning;
        std::function<double()> progress;
        std::function<juce::String()> status; // optional
        std::function<void()> cancel;
        /** The window waits this long after the start before it appears,
            so that work done at once shows nothing. */
        int showAfterMs = 0;
    };

    ProgressWindow (const juce::String& title, Source source);
    ~ProgressWindow() override;

    bool isShowing() const noexcept { return window != nullptr; }

    /** The thread has started; may be called from any thread. */
    void threadStarted() { triggerAsyncUpdate(); }

private:
    void handleAsyncUpdate() override;
    void timerCallback() override;
    void show();
    void hide();

    const juce::String title;
    Source source;
    double progress = 0;
    juce::uint32 startedAt = 0;
    std::unique_ptr<juce::AlertWindow> window;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgressWindow)
};

} // namespace orva
