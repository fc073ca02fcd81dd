#pragma once

#include "ProgressWindow.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>
#include <mutex>

namespace orva
{

class ChangeQueue;
class WriteBatch;

/** Follows the file load running on the change queue, for its progress
    window: a big scene takes minutes line by line, and without a window the
    user neither knew how far it was nor could stop it. The window shows
    while lines are applied; its "Cancel" stops the load between two lines.
    What it applied, and what the mixer did not confirm, is told by whoever
    started the load (FileDialogActions). */
class LoadProgress
{
public:
    static constexpr const char* title = "Loading...";
    /** A load quicker than this (a preset) shows no window at all. */
    static constexpr int showAfterMs = 700;

    /** Watches the queue's text jobs from now until destruction. */
    explicit LoadProgress (ChangeQueue& queue);
    ~LoadProgress();

    ProgressWindow::Source source();

    /** A load started: on the thread that started it. */
    std::function<void()> onStarted;

private:
    std::shared_ptr<WriteBatch> current() const;
    static juce::String statusOf (const WriteBatch& batch);

    ChangeQueue& queue;
    mutable std::mutex lock;
    std::shared_ptr<WriteBatch> batch;
};

} // namespace orva
