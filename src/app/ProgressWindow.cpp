/*
 * Watches a worker thread by polling its source functions and shows a modal alert with a progress
 * bar while the thread runs. A start notice from any thread becomes an async update, which starts
 * a timer on the message thread. Each tick creates the window once the delay has passed, refreshes
 * it, or closes it and stops the timer when the thread has ended.
 */
#include "ProgressWindow.h"

#include "controls/Palette.h"

namespace orva
{

namespace
{
    // While the thread runs the window follows its progress closely.
    constexpr int pollMs = 20;
}

ProgressWindow::ProgressWindow (const juce::String& t, Source s)
    : title (t), source (std::move (s))
{
}

ProgressWindow::~ProgressWindow()
{
    // A start notice still queued must go first, otherwise it could restart the timer on an object
    // being destroyed.
    cancelPendingUpdate();
    stopTimer();
    hide();
}

void ProgressWindow::handleAsyncUpdate()
{
    startedAt = juce::Time::getMillisecondCounter();
    startTimer (pollMs);
    // The first check runs at once, so a zero delay shows the window without waiting for a tick.
    timerCallback();
}

void ProgressWindow::timerCallback()
{
    const bool running = source.isRunning != nullptr && source.isRunning();

    if (! running)
    {
        hide();
        stopTimer();
        return;
    }

    if (window == nullptr)
    {
        // The unsigned difference stays right when the millisecond counter wraps. With a start at
        // 1000 and a delay of 500, a tick at 1480 returns and one at 1500 shows the window.
        if ((int) (juce::Time::getMillisecondCounter() - startedAt) < source.showAfterMs)
            return;
        show();
    }

    // A negative value makes JUCE's bar show activity without a percentage.
    progress = source.progress != nullptr ? juce::jlimit (0.0, 1.0, source.progress()) : -1.0;
    if (source.status != nullptr)
        window->setMessage (source.status());
}

void ProgressWindow::show()
{
    progress = 0;
    window = std::make_unique<juce::AlertWindow> (title, juce::String(), juce::MessageBoxIconType::NoIcon);
    window->setColour (juce::AlertWindow::textColourId, juce::Colour (Palette::text));
    window->setColour (juce::AlertWindow::backgroundColourId, juce::Colour (Palette::dialog));
    window->setColour (juce::AlertWindow::outlineColourId, juce::Colour (Palette::accent));
    // The bar keeps a reference to this member, so later ticks move it just by assigning the
    // value.
    window->addProgressBarComponent (progress);
    window->addButton ("Cancel", 1, juce::KeyPress (juce::KeyPress::escapeKey));
    if (source.status != nullptr)
        window->setMessage (source.status());

    // The callback may run after the window is deleted. The pointer is then null and is tested
    // first, so a destroyed owner is not touched.
    juce::Component::SafePointer<juce::AlertWindow> safe (window.get());
    window->enterModalState (true, juce::ModalCallbackFunction::create ([this, safe] (int result) {
                                 // 1: the Cancel button; 0: closed because the thread ended.
                                 if (safe != nullptr && result == 1 && source.cancel)
                                     source.cancel();
                             }),
                             false);
}

void ProgressWindow::hide()
{
    if (window != nullptr)
        window->exitModalState (0);
    window.reset();
}

} // namespace orva
