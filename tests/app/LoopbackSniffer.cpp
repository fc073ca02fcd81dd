/*
 * A background thread reads UDP packets from a raw socket, takes them apart and appends them to a
 * list that tests query through sentTo(). The list is shared under a mutex. If the socket cannot
 * be opened, no thread starts and the list stays empty, so check isOpen() first.
 */
#include "LoopbackSniffer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/udp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orva::test
{

LoopbackSniffer::LoopbackSniffer()
{
    socketFd = socket (AF_INET, SOCK_RAW, IPPROTO_UDP);
    if (socketFd >= 0)
        thread = std::thread ([this] { run(); });
}

LoopbackSniffer::~LoopbackSniffer()
{
    // The thread is joined before the socket is closed, so it never polls a closed descriptor; the
    // 50 ms poll timeout lets it notice the flag without traffic.
    stopping = true;
    if (thread.joinable())
        thread.join();
    if (socketFd >= 0)
        close (socketFd);
}

void LoopbackSniffer::run()
{
    std::vector<unsigned char> buffer (65536);

    while (! stopping)
    {
        pollfd p { socketFd, POLLIN, 0 };
        if (poll (&p, 1, 50) <= 0)
            continue;

        const auto n = recv (socketFd, buffer.data(), buffer.size(), 0);
        if (n < (ssize_t) sizeof (iphdr))
            continue;

        const auto* ip = reinterpret_cast<const iphdr*> (buffer.data());
        // A raw socket delivers the IP header too, and ihl counts 32-bit words: 5 means 20 bytes,
        // so the payload starts at 28, after the 8-byte UDP header.
        const size_t ipLength = (size_t) ip->ihl * 4;
        if ((size_t) n < ipLength + sizeof (udphdr))
            continue;

        const auto* udp = reinterpret_cast<const udphdr*> (buffer.data() + ipLength);
        Datagram d;
        d.sourcePort = ntohs (udp->source);
        d.destinationPort = ntohs (udp->dest);
        char address[INET_ADDRSTRLEN] = {};
        inet_ntop (AF_INET, &ip->daddr, address, sizeof (address));
        d.destination = address;
        d.payload.assign (reinterpret_cast<const char*> (buffer.data() + ipLength + sizeof (udphdr)),
                          (size_t) n - ipLength - sizeof (udphdr));

        const std::lock_guard<std::mutex> guard (lock);
        seen.push_back (std::move (d));
    }
}

std::vector<LoopbackSniffer::Datagram> LoopbackSniffer::sentTo (int port, const std::string& address) const
{
    const std::lock_guard<std::mutex> guard (lock);
    std::vector<Datagram> result;
    for (const auto& d : seen)
        if (d.destinationPort == port && (address.empty() || d.destination == address))
            result.push_back (d);
    return result;
}

} // namespace orva::test
