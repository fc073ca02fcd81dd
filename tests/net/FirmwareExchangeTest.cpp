/*
 * Plays the firmware update protocol without socket, thread or clock: begin(), received() and
 * timedOut() each hand back the next step to send, and a step of size 0 means there is none.
 * play() stands in for the mixer and keeps a record of the steps, while fileOf() supplies an image
 * of any size without a file. The tests then compare the record and the final outcome with what
 * each image size and answer should lead to.
 */
#include "net/FirmwareExchange.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace orva;

namespace
{
    // A step as sent. The bytes are copied out of the exchange's own memory; polls is 0 for a step
    // that expects no answer.
    struct Sent
    {
        std::string bytes;
        int afterMs, polls;
    };

    /** One update played through the exchange: every piece gets pieceAnswer
        (0: none in time), the other steps 'Y'. Returns what was sent. */
    std::vector<Sent> play (FirmwareExchange& exchange, char pieceAnswer)
    {
        std::vector<Sent> sent;
        for (auto next = exchange.begin(); next.size > 0;)
        {
            sent.push_back ({ std::string (next.data, (size_t) next.size), next.afterMs, next.polls });
            if (next.polls == 0)
                break;
            // A piece is recognised by its size alone, the other steps being shorter.
            const char answer = next.size == FirmwareExchange::datagramSize ? pieceAnswer : 'Y';
            next = answer == 0 ? exchange.timedOut() : exchange.received (&answer, 1);
        }
        return sent;
    }

    // The reader counts in the caller's variable, which must therefore outlive the exchange. Byte
    // i holds i modulo 256, and the end of the file is a return of 0: a size of 3000 read by 1024
    // gives 1024, 1024, 952, then 0.
    FirmwareExchange::ReadPiece fileOf (juce::int64 size, juce::int64& read)
    {
        return [size, &read] (char* into, int capacity)
        {
            const int n = (int) juce::jmin ((juce::int64) capacity, size - read);
            for (int i = 0; i < n; ++i)
                into[i] = (char) (read + i);
            read += juce::jmax (0, n);
            return n;
        };
    }
}

TEST (FirmwareExchange, PiecesAttemptsAndTheSizeOfAFirmwareDecideTheOutcome)
{
    struct Case { juce::int64 size; char answer; int pieces; bool programmed; };
    // With 1024 bytes a piece, 10240 makes exactly 10 pieces, too few to be programmed, and one
    // byte more makes the eleventh. Three pieces without an answer are the first one sent three
    // times.
    for (const Case c : { Case { 10240, 'Y', 10, false }, Case { 30000, 'N', 1, false }, Case { 30000, 0, 3, false },
                          Case { 10241, 'Y', 11, true } })
    {
        juce::int64 read = 0;
        FirmwareExchange exchange (c.size, fileOf (c.size, read));
        const auto sent = play (exchange, c.answer);

        std::vector<std::string> heads;
        for (const auto& s : sent)
            heads.push_back (s.bytes.substr (0, 4));
        EXPECT_EQ (std::count (heads.begin(), heads.end(), "sW**"), c.pieces) << c.size;
        EXPECT_EQ (heads.front(), "us**");
        EXPECT_EQ (heads.back() == "ur**", c.programmed) << c.size;
        EXPECT_EQ (exchange.outcome(), c.programmed ? FirmwareExchange::Outcome::succeeded
                                                    : FirmwareExchange::Outcome::failed) << c.size;
        EXPECT_STREQ (exchange.statusText(), c.programmed ? "Device will reboot now!" : "Update failed, please try again!");

        if (c.programmed)
        {
            // Programming is asked after a pause, for longer the larger the image;
            // the reboot expects no answer and is shown a while.
            const auto& program = sent[sent.size() - 2];
            EXPECT_EQ (program.bytes, "sUpd");
            EXPECT_EQ (program.afterMs, FirmwareExchange::programPauseMs);
            EXPECT_EQ (program.polls, 11 * 1024 / 32);
            EXPECT_EQ (sent.back().polls, 0);
            EXPECT_EQ (sent.back().afterMs, FirmwareExchange::rebootHoldMs);
        }

        // The outcome, once decided, is not changed by anything that comes later.
        EXPECT_EQ (exchange.received ("Y", 1).size, 0);
        EXPECT_EQ (exchange.timedOut().size, 0);
    }
}

TEST (FirmwareExchange, APieceCarriesItsOffsetAndCancelFailsAtOnce)
{
    juce::int64 read = 0;
    FirmwareExchange exchange (3000, fileOf (3000, read));
    exchange.begin();
    // The first 'Y' accepts the start and brings the piece at offset 0; the second acknowledges
    // that piece and brings the one at 1024, which is why one piece counts as acknowledged.
    auto piece = exchange.received ("Y", 1);
    piece = exchange.received ("Y", 1);
    ASSERT_EQ (piece.size, FirmwareExchange::datagramSize);
    // The offset follows the head as four bytes, lowest first: 1024 is 0x400, so 0, 4, 0, 0. The
    // explicit length keeps the zeros in the string.
    EXPECT_EQ (std::string (piece.data, 8), std::string ("sW**\0\4\0\0", 8));
    EXPECT_EQ ((unsigned char) piece.data[8], 0); // byte 1024 of the file
    EXPECT_EQ (exchange.piecesAcknowledged(), 1);

    exchange.cancel();
    EXPECT_EQ (exchange.outcome(), FirmwareExchange::Outcome::failed);
    EXPECT_EQ (exchange.received ("Y", 1).size, 0);
}
