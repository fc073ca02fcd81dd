#include "GraphsTestSupport.h"

#include "controls/BareXServer.h"
#include "controls/ControlLookAndFeel.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orva::test
{
    XSession* xSession = nullptr;
}

int main (int argc, char** argv)
{
    // A private X server of our own: the curves are shown in real windows
    // and dragged with real pointer events through it.
    orva::test::XSession x (1280, 800);
    if (! x.isOpen())
    {
        std::fprintf (stderr, "no X server (Xvfb) could be started\n");
        return 1;
    }
    setenv ("DISPLAY", x.displayName().c_str(), 1);
    orva::test::xSession = &x;

    orva::test::internWindowManagerAtoms();
    juce::ScopedJuceInitialiser_GUI gui;
    orva::ControlLookAndFeel lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);

    ::testing::InitGoogleTest (&argc, argv);
    const int result = RUN_ALL_TESTS();

    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    orva::test::xSession = nullptr;
    return result;
}
