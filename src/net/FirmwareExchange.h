#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace orva
{

/** The updater's side of the firmware update protocol, without sockets,
    threads or clocks: it is told what the mixer answered (or that nothing
    came in time) and says what to send next and how long to listen for the
    answer, until the outcome is decided.

    "us**" begins; the file follows in 1024-byte pieces ("sW**", the piece's
    offset, the piece), each sent up to three times while unanswered; a file
    of ten pieces or fewer cannot be firmware; "sUpd" programs and "ur**"
    reboots. Every step but the last must be answered with a first byte 'Y';
    any other answer fails the update at once.
*/
class FirmwareExchange
{
public:
    static constexpr int pieceSize = 1024;
    static constexpr int datagramSize = pieceSize + 8;
    static constexpr juce::int64 minimumSize = 10 * pieceSize;
    /** Polls of about a millisecond each that a step waits for its answer. */
    static constexpr int replyPolls = 500;
    static constexpr int attempts = 3;
    /** The mixer's pause before it can be asked how programming went. */
    static constexpr int programPauseMs = 500;
    /** How long "Device will reboot now!" stays on show before the end. */
    static constexpr int rebootHoldMs = 2000;

    enum class Outcome { running, succeeded, failed };

    /** What to do next. Nothing to send (size 0) means the outcome is
        decided. The data lies in the exchange's own buffer, valid until its
        next call. */
    struct Send
    {
        const char* data = nullptr;
        int size = 0;
        /** After sending, wait this long before listening, or before the
            end when no answer is expected. */
        int afterMs = 0;
        /** Listen for the answer for this many polls; 0 expects none. */
        int polls = 0;
    };

    /** Reads the next piece of the file into the buffer given, up to its
        size; 0 or less at the end of the file or on a read error. */
    using ReadPiece = std::function<int (char* into, int capacity)>;

    FirmwareExchange (juce::int64 fileSize, ReadPiece read);

    /** The first datagram. */
    Send begin();
    /** The mixer's answer to the last datagram. */
    Send received (const void* data, int size);
    /** Nothing came within the polls the last step listened for. */
    Send timedOut();
    /** The user's "Cancel": the update fails at once. */
    void cancel() noexcept;

    Outcome outcome() const noexcept { return result; }
    const char* statusText() const noexcept { return status; }
    double progress() const noexcept { return done; }
    /** Pieces sent and acknowledged so far. */
    int piecesAcknowledged() const noexcept { return pieces; }

private:
    enum class Step { none, start, piece, program, reboot };

    Send accepted();
    Send nextPiece();
    Send program();
    Send fail();
    Send sendFixed (Step step, const char* text, int afterMs, int polls);

    const juce::int64 fileSize;
    ReadPiece read;
    Step step = Step::none;
    Outcome result = Outcome::running;
    const char* status = "";
    double done = 0;
    int pieces = 0;
    int tries = 0;
    juce::int64 offset = 0;
    char datagram[datagramSize] = {};
};

} // namespace orva
