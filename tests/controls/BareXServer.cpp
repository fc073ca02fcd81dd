#include "BareXServer.h"

#include <dlfcn.h>

#include <initializer_list>

namespace orva::test
{

void internWindowManagerAtoms()
{
    // libX11 is loaded the way JUCE loads it, so the tests need no X headers.
    void* x11 = dlopen ("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (x11 == nullptr)
        return;

    using OpenDisplay = void* (*) (const char*);
    using InternAtom = unsigned long (*) (void*, const char*, int);

    auto open = reinterpret_cast<OpenDisplay> (dlsym (x11, "XOpenDisplay"));
    auto intern = reinterpret_cast<InternAtom> (dlsym (x11, "XInternAtom"));

    // The connection stays open until the process ends: when its last client
    // leaves, Xvfb resets and forgets every atom again. A static keeps it
    // reachable, so LeakSanitizer does not count it as lost.
    static void* display = nullptr;
    if (open != nullptr && intern != nullptr && display == nullptr)
        if ((display = open (nullptr)) != nullptr)
            for (auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING",
                                "WM_CHANGE_STATE", "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE",
                                "_NET_WM_STATE_HIDDEN", "_NET_WM_WINDOW_TYPE_COMBO", "_NET_WM_WINDOW_TYPE_NORMAL" })
                intern (display, name, 0);
}

} // namespace orva::test
