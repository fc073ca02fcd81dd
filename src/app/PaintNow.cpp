// The X declarations JUCE keeps behind this switch are needed here only.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "PaintNow.h"

namespace orva
{

void paintNow (juce::Component& window)
{
    auto* peer = window.getPeer();
    if (peer == nullptr)
        return;

   #if JUCE_LINUX || JUCE_BSD
    auto* x = juce::XWindowSystem::getInstance();
    auto* display = x->getDisplay();
    const auto w = (::Window) (juce::pointer_sized_uint) peer->getNativeHandle();
    if (display != nullptr)
    {
        x->processPendingPaintsForWindow (w);

        // A drawing still under way: one round trip lets its completion arrive.
        if (x->getNumPaintsPendingForWindow (w) > 0)
        {
            {
                juce::XWindowSystemUtilities::ScopedXLock lock;
                juce::X11Symbols::getInstance()->xSync (display, False);
            }
            x->processPendingPaintsForWindow (w);
        }
    }
   #endif

    peer->performAnyPendingRepaintsNow();

   #if JUCE_LINUX || JUCE_BSD
    // The drawing leaves in Xlib's output buffer, which otherwise goes out
    // only with the next call that flushes it: at the next frame.
    if (display != nullptr)
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        juce::X11Symbols::getInstance()->xFlush (display);
    }
   #endif
}

} // namespace orva
