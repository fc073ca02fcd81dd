/*
 * Runs a table of address, mask and gateway texts through NetworkAddressCheck::problem and
 * compares the sentence it returns, where an empty one means that the three texts are accepted.
 */
#include "net/NetworkAddressCheck.h"

#include <gtest/gtest.h>

namespace orva
{

TEST (NetworkAddressCheck, RefusesWhatMakesNoNetworkAndSaysWhy)
{
    struct Case
    {
        NetworkAddressCheck::Texts texts;
        // True for an address set by hand, false for one obtained by DHCP. Without it the subnet
        // rules are skipped but the form still counts: "1.2.3.4.5" is refused even with false.
        bool fixed;
        // The whole sentence is compared, so a change of wording in the check needs the same
        // change here.
        const char* reason;
    };
    const Case cases[] = {
        { { "192.168.1.50", "255.255.255.0", "192.168.1.1" }, true, "" },
        { { "192.168.1.50", "255.255.255.0", "0.0.0.0" }, true, "" },   // no gateway
        { { "10.0.0.7", "255.0.0.0", "10.200.0.1" }, true, "" },
        { { "10.0.0.7", "0.0.0.0", "0.0.0.0" }, true, "Subnet Mask 0.0.0.0 makes no subnet" },
        { { "192.168.1.50", "255.255.255.0", "192.168.1.255" }, true, "Gateway is the subnet's broadcast address" },
        { { "192.168.1.0", "255.255.255.0", "192.168.1.1" }, true, "IP Address is the subnet's network address" },
        { { "192.168.1.255", "255.255.255.0", "192.168.1.1" }, true, "IP Address is the subnet's broadcast address" },
        { { "10.0.0.0", "255.0.0.0", "0.0.0.0" }, true, "IP Address is the subnet's network address" },
        { { "10.1.2.2", "255.255.255.252", "10.1.2.1" }, true, "" },
        { { "10.1.2.2", "255.255.255.252", "10.1.2.3" }, true, "Gateway is the subnet's broadcast address" },
        { { "10.1.2.3", "255.255.255.252", "10.1.2.1" }, true, "IP Address is the subnet's broadcast address" },
        // A point-to-point subnet of two addresses, and one of one.
        { { "10.1.2.4", "255.255.255.254", "10.1.2.5" }, true, "" },
        { { "10.1.2.4", "255.255.255.255", "0.0.0.0" }, true, "" },
        // With DHCP the mixer is given its address: no subnet is checked.
        { { "192.168.1.255", "0.0.0.0", "192.168.1.255" }, false, "" },
        { { "192.168.001.050", "255.255.255.0", "192.168.1.1" }, true, "" },
        { { "192.168.1", "255.255.255.0", "192.168.1.1" }, true, "IP Address is not four numbers 0..255" },
        { { "192.168.1.256", "255.255.255.0", "192.168.1.1" }, true, "IP Address is not four numbers 0..255" },
        { { "1..2.3", "255.255.255.0", "192.168.1.1" }, true, "IP Address is not four numbers 0..255" },
        { { "", "255.255.255.0", "192.168.1.1" }, false, "IP Address is not four numbers 0..255" },
        { { "1.2.3.4.5", "255.255.255.0", "192.168.1.1" }, false, "IP Address is not four numbers 0..255" },
        { { "1.2.3.4", "255.255.255", "1.2.3.1" }, true, "Subnet Mask is not four numbers 0..255" },
        { { "1.2.3.4", "255.255.255.0", "1.2.3.1000" }, true, "Gateway is not four numbers 0..255" },
        { { "1.2.3.4", "255.0.255.0", "1.2.3.1" }, true, "Subnet Mask is not contiguous" },
        { { "1.2.3.4", "255.255.255.1", "1.2.3.1" }, true, "Subnet Mask is not contiguous" },
        { { "192.168.1.50", "255.255.255.0", "192.168.2.1" }, true, "Gateway is outside the subnet" },
        // The mixer asks for its address, so only the forms count.
        { { "192.168.1.50", "255.0.255.0", "10.0.0.1" }, false, "" },
    };

    // EXPECT lets the remaining rows run after one fails, and the three texts streamed behind it
    // tell which row it was.
    for (const auto& c : cases)
        EXPECT_EQ (NetworkAddressCheck::problem (c.texts, c.fixed), juce::String (c.reason))
            << c.texts.address << " " << c.texts.mask << " " << c.texts.gateway;
}

} // namespace orva
