#include "UdpConnection.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace orva
{

namespace
{
    // Reading into more than the limit tells an oversized datagram from one
    // that just fits.
    constexpr int readCapacity = 65536;
}

UdpConnection::UdpConnection (DatagramReceiver& r)
    : juce::Thread ("UDP connection"), receiver (r)
{
    if (pipe2 (wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        wakePipe[0] = wakePipe[1] = -1;
}

UdpConnection::~UdpConnection()
{
    closeSocket();

    for (const int fd : wakePipe)
        if (fd >= 0)
            close (fd);
}

bool UdpConnection::openSocket (const juce::String& host, int port)
{
    const juce::ScopedLock lock (sendLock);

    if (socket != nullptr)
        return true;

    // Broadcast, but no address reuse: a client socket has no use for it,
    // and with it Linux hands out ports that other such sockets hold, so
    // that the mixer's answers would go to whichever of them binds last.
    // JUCE turns reuse on for every datagram socket it makes.
    auto s = std::make_unique<juce::DatagramSocket> (true);
    s->setEnablePortReuse (false);

    if (! s->bindToPort (0))
        return false;

    remoteHost = host;
    remotePort = port;
    socket = std::move (s);
    ++generation;
    startThread();
    return true;
}

void UdpConnection::closeSocket()
{
    signalThreadShouldExit();
    const bool woken = wakePipe[1] >= 0 && write (wakePipe[1], "", 1) == 1;
    juce::ignoreUnused (woken);
    stopThread (2000);

    char drained[16];
    while (wakePipe[0] >= 0 && read (wakePipe[0], drained, sizeof (drained)) > 0) {}

    const juce::ScopedLock lock (sendLock);
    socket.reset();
}

bool UdpConnection::sendBytes (const void* data, int size)
{
    const juce::ScopedLock lock (sendLock);
    return sendBytesTo (remoteHost, remotePort, data, size);
}

bool UdpConnection::sendBytesTo (const juce::String& host, int port, const void* data, int size)
{
    const juce::ScopedLock lock (sendLock);

    if (socket == nullptr || size <= 0)
        return false;

    return socket->write (host, port, data, size) == size;
}

bool UdpConnection::isOpen() const
{
    const juce::ScopedLock lock (sendLock);
    return socket != nullptr;
}

int UdpConnection::getLocalPort() const
{
    const juce::ScopedLock lock (sendLock);
    return socket != nullptr ? socket->getBoundPort() : -1;
}

juce::String UdpConnection::getRemoteHost() const
{
    const juce::ScopedLock lock (sendLock);
    return remoteHost;
}

int UdpConnection::getRemotePort() const
{
    const juce::ScopedLock lock (sendLock);
    return remotePort;
}

//==============================================================================
void UdpConnection::run()
{
    // The socket cannot go away under this thread: closeSocket stops the
    // thread before it deletes the socket.
    auto* s = socket.get();
    juce::HeapBlock<char> buffer (readCapacity);

    // Sleeps until a datagram arrives or closeSocket wakes it: an idle
    // connection costs nothing. Without the wake-up pipe it looks for a stop
    // request every 20 ms instead.
    const int timeoutMs = wakePipe[0] >= 0 ? -1 : 20;

    while (s != nullptr && ! threadShouldExit())
    {
        pollfd fds[2] = { { s->getRawSocketHandle(), POLLIN, 0 }, { wakePipe[0], POLLIN, 0 } };
        const int ready = poll (fds, wakePipe[0] >= 0 ? 2 : 1, timeoutMs);

        if (ready < 0 && errno == EINTR)
            continue;

        if (ready < 0 || (fds[0].revents & (POLLERR | POLLNVAL)) != 0)
            return;

        if ((fds[0].revents & POLLIN) != 0)
            receiveOne (*s, buffer);
    }
}

void UdpConnection::receiveOne (juce::DatagramSocket& s, juce::HeapBlock<char>& buffer)
{
    juce::String sender;
    int senderPort = 0;
    const int n = s.read (buffer.get(), readCapacity, false, sender, senderPort);

    if (n > 0 && n <= datagramLimit && (n % 4) == 0 && postEnabled.load())
        receiver.datagramReceived (buffer.get(), n, sender, senderPort);
}

} // namespace orva
