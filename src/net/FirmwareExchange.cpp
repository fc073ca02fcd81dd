/*
 * Steps through a firmware update one datagram at a time without sending anything itself: each
 * call returns what to send, the delay and the number of polls for a reply. After begin, the
 * caller passes answers to received and missing ones to timedOut; accepted replies lead from start
 * through the pieces to programming and reboot. All datagrams are built in one shared buffer.
 */
#include "FirmwareExchange.h"

#include <cstring>

namespace orva
{

FirmwareExchange::FirmwareExchange (juce::int64 size, ReadPiece reader) : fileSize (size), read (std::move (reader)) {}

FirmwareExchange::Send FirmwareExchange::begin()
{
    return sendFixed (Step::start, "us**", 0, replyPolls);
}

FirmwareExchange::Send FirmwareExchange::sendFixed (Step next, const char* text, int afterMs, int polls)
{
    step = next;
    std::memcpy (datagram, text, 4);
    return { datagram, 4, afterMs, polls };
}

FirmwareExchange::Send FirmwareExchange::received (const void* data, int size)
{
    // A reply that comes before begin or after the end must not move the exchange, so it yields an
    // empty Send.
    if (result != Outcome::running || step == Step::none || step == Step::reboot)
        return {};

    if (size < 1 || static_cast<const char*> (data)[0] != 'Y')
        return fail();

    return accepted();
}

// The buffer still holds the last piece, so a repeat needs no new read. The first send counts too:
// a piece goes out at most attempts times.
FirmwareExchange::Send FirmwareExchange::timedOut()
{
    if (result != Outcome::running || step == Step::none || step == Step::reboot)
        return {};

    // Another attempt is for a piece that got no answer; a piece the
    // mixer refused fails the update.
    if (step == Step::piece && ++tries < attempts)
        return { datagram, datagramSize, 0, replyPolls };

    return fail();
}

void FirmwareExchange::cancel() noexcept
{
    if (result == Outcome::running)
        fail();
}

FirmwareExchange::Send FirmwareExchange::accepted()
{
    switch (step)
    {
        case Step::start:
            status = "Transferring data...";
            return nextPiece();

        case Step::piece:
            ++pieces;
            // offset already counts this piece at full size, padding included, hence the cap at
            // 1.0.
            done = fileSize > 0 ? juce::jmin (1.0, (double) offset / (double) fileSize) : 1.0;
            return nextPiece();

        case Step::program:
            result = Outcome::succeeded;
            status = "Device will reboot now!";
            return sendFixed (Step::reboot, "ur**", rebootHoldMs, 0);

        case Step::none:
        case Step::reboot:
        default:
            return {};
    }
}

FirmwareExchange::Send FirmwareExchange::nextPiece()
{
    // Clearing first leaves a short last piece padded with zeros.
    std::memset (datagram + 8, 0, pieceSize);
    const int n = read ? read (datagram + 8, pieceSize) : 0;
    if (n <= 0)
        return program();

    datagram[0] = 0x73; datagram[1] = 0x57; datagram[2] = 0x2a; datagram[3] = 0x2a;
    // Lowest byte first: offset 0x1234 is written as 34 12 00 00.
    for (int i = 0; i < 4; ++i)
        datagram[4 + i] = (char) ((offset >> (8 * i)) & 0xff);
    offset += pieceSize;

    step = Step::piece;
    tries = 0;
    return { datagram, datagramSize, 0, replyPolls };
}

FirmwareExchange::Send FirmwareExchange::program()
{
    // A file of ten pieces or fewer cannot be firmware.
    if (offset <= minimumSize)
        return fail();

    status = "Programming...";
    done = 1.0;
    // The mixer needs time in proportion to the image before it answers.
    return sendFixed (Step::program, "sUpd", programPauseMs, (int) (offset / 32));
}

FirmwareExchange::Send FirmwareExchange::fail()
{
    result = Outcome::failed;
    status = "Update failed, please try again!";
    step = Step::none;
    return {};
}

} // namespace orva
