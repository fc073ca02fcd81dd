#pragma once

#include <functional>

namespace orva
{

class EditorState;
class MixerRoot;
class Parameter;
class QuestionBox;

/** What the setup pages use of the editor: the trees, the questions, and
    the few acts on the connection that only the editor can do. */
struct SetupContext
{
    MixerRoot& mixer;
    EditorState& local;
    QuestionBox& questions;
    std::function<bool()> isConnected;
    /** The mixer's network settings into the pages' working copy. */
    std::function<void()> copyNetworkSettings;
    /** The working copy into the mixer's preferences, through the queue. */
    std::function<void()> applyNetworkSettings;
    /** Sends a parameter at once, ahead of the queue's pace. */
    std::function<void (Parameter&)> sendNow;
};

} // namespace orva
