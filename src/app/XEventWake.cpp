// The X declarations JUCE keeps behind this switch are needed here only.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "XEventWake.h"

namespace orva
{

XEventWake::XEventWake (juce::Component& w)
    : juce::ComponentMovementWatcher (&w),
      window (w)
{
   #if JUCE_LINUX || JUCE_BSD
    if (auto* display = juce::XWindowSystem::getInstance()->getDisplay())
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        wakeAtom = juce::X11Symbols::getInstance()->xInternAtom (display, "ORVA_EDIT_WAKE", False);
    }
   #endif
    componentPeerChanged();
}

XEventWake::~XEventWake()
{
    detach();
}

void XEventWake::detach()
{
    // A peer that was replaced is already gone.
    if (peer != nullptr && juce::ComponentPeer::isValidPeer (peer))
        peer->removeVBlankListener (this);
    peer = nullptr;
}

void XEventWake::componentPeerChanged()
{
    detach();
    if (wakeAtom == 0)
        return;
    peer = window.getPeer();
    if (peer != nullptr)
        peer->addVBlankListener (this);
}

void XEventWake::onVBlank()
{
   #if JUCE_LINUX || JUCE_BSD
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    const auto target = (::Window) (juce::pointer_sized_uint) window.getWindowHandle();
    if (display == nullptr || target == 0)
        return;

    auto* x = juce::X11Symbols::getInstance();
    juce::XWindowSystemUtilities::ScopedXLock lock;
    if (x->xEventsQueued (display, QueuedAlready) == 0)
        return;

    // JUCE ignores client messages of a type it does not know.
    XEvent wake {};
    wake.xclient.type = ClientMessage;
    wake.xclient.window = target;
    wake.xclient.message_type = wakeAtom;
    wake.xclient.format = 32;
    x->xSendEvent (display, target, False, NoEventMask, &wake);
    x->xFlush (display);
   #endif
}

} // namespace orva
