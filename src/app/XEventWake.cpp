// The X declarations JUCE keeps behind this switch are needed here only.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "XEventWake.h"

namespace orva
{

namespace
{
    // Often enough that a key is handled before a person notices, seldom
    // enough to cost nothing measurable.
    constexpr int checkIntervalMs = 10;
}

XEventWake::XEventWake (juce::Component& w)
    : window (w)
{
   #if JUCE_LINUX || JUCE_BSD
    if (auto* display = juce::XWindowSystem::getInstance()->getDisplay())
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        wakeAtom = juce::X11Symbols::getInstance()->xInternAtom (display, "ORVA_EDIT_WAKE", False);
        startTimer (checkIntervalMs);
    }
   #endif
}

XEventWake::~XEventWake()
{
    stopTimer();
}

void XEventWake::timerCallback()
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
