/*
 * Overfills the hand-over while no messages are pumped, then runs the message loop to check that
 * the backlog drains, that new datagrams are accepted again and that the drop count stays where it
 * was.
 */
#include "MessageLoop.h"

#include "app/DatagramHandOver.h"

#include <gtest/gtest.h>

namespace orva::test
{

TEST (DatagramHandOver, AFloodWaitingForTheMessageThreadIsBoundedAndCountedThenFlowsAgain)
{
    juce::ScopedJuceInitialiser_GUI gui;
    DatagramHandOver handOver;
    const char datagram[8] = "/xinfo";

    // The message thread is busy elsewhere while the flood comes in.
    constexpr int beyond = 1000;
    // Nothing leaves the backlog during this loop, so the first backlogLimit datagrams stay
    // waiting and the other 1000 are dropped.
    for (int i = 0; i < DatagramHandOver::backlogLimit + beyond; ++i)
        handOver.datagramReceived (datagram, 8, "127.0.0.1", 10024);

    EXPECT_EQ (handOver.getBacklog(), DatagramHandOver::backlogLimit);
    EXPECT_EQ (handOver.getDroppedCount(), (std::uint64_t) beyond);

    ASSERT_TRUE (runMessagesUntil ([&] { return handOver.getBacklog() == 0; }, 60000));

    handOver.datagramReceived (datagram, 8, "127.0.0.1", 10024);
    EXPECT_EQ (handOver.getBacklog(), 1) << "once worked off, datagrams are taken again";
    EXPECT_EQ (handOver.getDroppedCount(), (std::uint64_t) beyond);
    runMessagesUntil ([&] { return handOver.getBacklog() == 0; }, 60000);
}

} // namespace orva::test
