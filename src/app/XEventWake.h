#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** Keeps X input from waiting in Xlib's queue.

    JUCE's event loop reads X events only when the connection's socket has
    data. Any X call made outside that read (a repaint, a focus request, a
    window query) can pull pending events off the socket into Xlib's own
    queue, and those then wait for the next unrelated input: a key press
    right after a window opened or closed took effect only with the next key
    or mouse move, or was handed to the wrong window together with it.
    This checks Xlib's queue at every frame of the window's display (JUCE's
    own frame callback, so an idle editor wakes no more often than JUCE does
    anyway) and, when events wait there, sends the window a message of no
    meaning so that the socket wakes the loop and everything queued is
    handled. */
class XEventWake : private juce::ComponentMovementWatcher,
                   private juce::ComponentPeer::VBlankListener
{
public:
    explicit XEventWake (juce::Component& window);
    ~XEventWake() override;

private:
    void onVBlank() override;
    void componentPeerChanged() override;
    void componentMovedOrResized (bool, bool) override {}
    void componentVisibilityChanged() override {}
    void detach();

    juce::Component& window;
    juce::ComponentPeer* peer = nullptr;
    unsigned long wakeAtom = 0;

    JUCE_DECLARE_NON_COPYABLE (XEventWake)
};

} // namespace orva
