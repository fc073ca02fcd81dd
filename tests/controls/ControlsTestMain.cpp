#include "BareXServer.h"
#include "ControlTestSupport.h"

#include <gtest/gtest.h>

int main (int argc, char** argv)
{
    // Components need JUCE's GUI side and an X display (the test runs under Xvfb).
    orva::test::internWindowManagerAtoms();
    juce::ScopedJuceInitialiser_GUI gui;
    orva::ControlLookAndFeel lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);

    ::testing::InitGoogleTest (&argc, argv);
    const int result = RUN_ALL_TESTS();

    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return result;
}
