#include "UdpConnection.h"

namespace orva
{

namespace
{
    // Short enough that a stop request is noticed at once, long enough that an
    // idle connection costs nothing.
    constexpr int waitTimeoutMs = 20;
    // Reading into more than the limit tells an oversized datagram from one
    // that just fits.
    constexpr int readCapacity = 65536;
}

UdpConnection::UdpConnection (DatagramReceiver& r)
    : juce::Thread ("UDP connection"), receiver (r)
{
}

UdpConnection::~UdpConnection()
{
    closeSocket();
}

bool UdpConnection::openSocket (const juce::String& host, int port)
{
    const juce::ScopedLock lock (sendLock);

    if (socket != nullptr)
        return true;

    auto s = std::make_unique<juce::DatagramSocket> (true);
    s->setEnablePortReuse (true);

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
    {
        // An empty datagram to the socket's own port ends the receive
        // thread's wait at once rather than at its timeout: replacing the
        // socket and shutting down should not cost a wait each.
        const juce::ScopedLock lock (sendLock);
        if (socket != nullptr)
            socket->write ("127.0.0.1", socket->getBoundPort(), "", 0);
    }
    stopThread (2000);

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

    while (s != nullptr && ! threadShouldExit())
    {
        const int ready = s->waitUntilReady (true, waitTimeoutMs);

        if (ready < 0)
            return;

        if (ready > 0)
            receiveOne (*s, buffer);
    }
}

void UdpConnection::receiveOne (juce::DatagramSocket& s, juce::HeapBlock<char>& buffer)
{
    juce::String sender;
    int senderPort = 0;
    const int n = s.read (buffer.get(), readCapacity, false, sender, senderPort);

    if (n > 0 && n <= datagramLimit && (n % 4) == 0 && postEnabled.load())
        receiver.datagramReceived (buffer.get(), n, sender);
}

} // namespace orva
