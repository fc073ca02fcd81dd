/*
 * Runs a table of argument lists through CommandLine::parse() and checks which mixer addresses it
 * accepts and in what form it keeps them.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using namespace orva;

TEST (CommandLineTest, MixerAddressIsReadAsFourDecimalNumbers)
{
    struct Case { juce::StringArray arguments; bool accepted; juce::String address; };
    // The rejected cases: three parts, a part above 255, a host name and a missing value.
    const Case cases[] = {
        { { "--mixer", "192.168.1.20" }, true, "192.168.1.20" },
        // Zero-padded parts are decimal here, not octal as the resolver reads them.
        { { "--mixer", "192.168.001.020" }, true, "192.168.1.20" },
        { { "--mixer", "192.168.1" }, false, {} },
        { { "--mixer", "192.168.1.256" }, false, {} },
        { { "--mixer", "mixer.local" }, false, {} },
        { { "--mixer" }, false, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.arguments.joinIntoString (" "));
        // Made anew for each case, so no address or error carries over.
        CommandLine options;
        juce::String error;
        EXPECT_EQ (options.parse (c.arguments, error), c.accepted);
        // An error text must appear exactly when parsing fails.
        EXPECT_EQ (error.isEmpty(), c.accepted) << error;
        if (c.accepted)
            EXPECT_EQ (options.mixerAddress, c.address);
    }
}
