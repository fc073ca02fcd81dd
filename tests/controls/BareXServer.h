#pragma once

namespace orva::test
{

/** Creates the window-manager atoms that JUCE expects to exist. A bare X
    server (Xvfb without a window manager) does not have WM_PROTOCOLS until
    some client interns it, and JUCE's first desktop window then dies with a
    BadAtom error. */
void internWindowManagerAtoms();

} // namespace orva::test
