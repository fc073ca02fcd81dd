#include "FirmwareUpdater.h"

#include "model/Cparam.h"

namespace orva
{

namespace
{
    constexpr int replyPolls = 500;
    constexpr int attempts = 3;
}

FirmwareUpdater::FirmwareUpdater (const NetworkState& s) : juce::Thread ("firmware update"), state (s) {}

FirmwareUpdater::~FirmwareUpdater()
{
    stopThread (10000);
}

bool FirmwareUpdater::launch (const juce::String& ip, const juce::File& updateFile, int updatePortNumber)
{
    if (isThreadRunning())
        return false;

    target = ip;
    file = updateFile;
    port = updatePortNumber;
    pieces.store (0);
    progress.store (0);
    outcome.store (Outcome::running);
    setStatus ({});
    startThread();

    if (onStarted)
        onStarted();
    return true;
}

juce::String FirmwareUpdater::getStatusText() const
{
    const juce::ScopedLock sl (statusLock);
    return status;
}

void FirmwareUpdater::setStatus (const juce::String& text)
{
    const juce::ScopedLock sl (statusLock);
    status = text;
}

//==============================================================================
void FirmwareUpdater::run()
{
    progress.store (0);
    const auto size = file.getSize();

    juce::DatagramSocket socket (true);
    socket.setEnablePortReuse (true);

    std::unique_ptr<juce::FileInputStream> in;
    bool ok = socket.bindToPort (0);

    if (ok)
    {
        in = std::make_unique<juce::FileInputStream> (file);
        ok = in->openedOk() && update (socket, *in, size);
    }

    if (! ok)
    {
        fail();
    }
    else
    {
        outcome.store (Outcome::succeeded);
        NetworkState::set (state.status, NetworkState::searching);
    }

    if (onFinished)
        onFinished();
}

bool FirmwareUpdater::update (juce::DatagramSocket& socket, juce::FileInputStream& in, juce::int64 size)
{
    if (! send (socket, "us**", 4) || waitForReply (socket, replyPolls) != 'Y')
        return false;

    setStatus ("Transferring data...");
    juce::int64 offset = 0;

    if (! sendPieces (socket, in, size, offset))
        return false;

    // A file of ten pieces or fewer cannot be firmware.
    if (offset <= minimumSize)
        return false;

    if (! program (socket, offset))
        return false;

    send (socket, "ur**", 4);
    setStatus ("Device will reboot now!");
    wait (2000);
    return true;
}

bool FirmwareUpdater::sendPieces (juce::DatagramSocket& socket, juce::FileInputStream& in, juce::int64 size,
                                  juce::int64& offset)
{
    char datagram[datagramSize];

    for (;;)
    {
        std::memset (datagram + 8, 0, pieceSize);
        const int n = in.read (datagram + 8, pieceSize);
        if (n <= 0)
            return true;

        if (threadShouldExit())
            return false;

        datagram[0] = 0x73; datagram[1] = 0x57; datagram[2] = 0x2a; datagram[3] = 0x2a;
        for (int i = 0; i < 4; ++i)
            datagram[4 + i] = (char) ((offset >> (8 * i)) & 0xff);
        offset += pieceSize;

        // Another attempt is for a piece that got no answer; a piece the
        // mixer refused fails the update.
        int reply = noReply;
        for (int attempt = 0; attempt < attempts && reply == noReply; ++attempt)
            if (send (socket, datagram, datagramSize))
                reply = waitForReply (socket, replyPolls);

        if (reply != 'Y' || threadShouldExit())
            return false;

        ++pieces;
        progress.store (size > 0 ? juce::jmin (1.0, (double) offset / (double) size) : 1.0);
    }
}

bool FirmwareUpdater::program (juce::DatagramSocket& socket, juce::int64 offset)
{
    setStatus ("Programming...");
    progress.store (1.0);

    if (! send (socket, "sUpd", 4))
        return false;

    wait (500);
    if (threadShouldExit())
        return false;

    // The mixer needs time in proportion to the image before it answers.
    return waitForReply (socket, (int) (offset / 32)) == 'Y';
}

bool FirmwareUpdater::send (juce::DatagramSocket& socket, const void* data, int size)
{
    return socket.write (target, port, data, size) == size;
}

int FirmwareUpdater::waitForReply (juce::DatagramSocket& socket, int polls)
{
    for (int i = 0; i < polls; ++i)
    {
        // Cancel must end programming at once, not after the mixer's answer.
        if (threadShouldExit())
            return noReply;

        if (socket.waitUntilReady (true, i == 0 ? 0 : 1) > 0)
        {
            char reply[4] = {};
            juce::String host;
            int fromPort = 0;
            const int n = socket.read (reply, 4, false, host, fromPort);

            // Any host could send a 'Y' to this port; only the mixer being
            // updated may accept a step. Its source port is its own affair.
            if (n > 0 && host == target)
                return (unsigned char) reply[0];
        }
    }

    return noReply;
}

void FirmwareUpdater::fail()
{
    setStatus ("Update failed, please try again!");
    outcome.store (Outcome::failed);
    NetworkState::set (state.status, NetworkState::searching);

    for (int i = 0; i < failureHoldMs / 40 && ! threadShouldExit(); ++i)
        wait (40);
}

} // namespace orva
