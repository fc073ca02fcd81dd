#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class Clocal;
class Croot;
class WindowSet;

/** What the keyboard commands do. The main content component is the command
    target and hands each command here; a command whose target does not exist
    in the program yet answers false, so the command manager passes it on. */
class EditorCommands
{
public:
    EditorCommands (Croot& mixer, Clocal& local, WindowSet& windows);

    bool perform (juce::CommandID id);

private:
    bool windowCommand (juce::CommandID id);
    bool channelCommand (juce::CommandID id);
    void soloStrip (int strip);
    void stepFader (int strip, int direction);

    Croot& mixer;
    Clocal& local;
    WindowSet& windows;
};

} // namespace orva
