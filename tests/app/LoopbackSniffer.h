#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orva::test
{

/** Sees every UDP datagram on this (private) network namespace's loopback,
    through a raw socket, so that a test can check what the editor sent
    without changing the editor or the mixer. Needs CAP_NET_RAW, which the
    test namespace grants. */
class LoopbackSniffer
{
public:
    struct Datagram
    {
        int sourcePort = 0, destinationPort = 0;
        std::string destination, payload;
    };

    LoopbackSniffer();
    ~LoopbackSniffer();

    bool isOpen() const noexcept { return socketFd >= 0; }

    /** Datagrams seen so far that went to port, on the address given or on any. */
    std::vector<Datagram> sentTo (int port, const std::string& address = {}) const;

private:
    void run();

    int socketFd = -1;
    std::atomic<bool> stopping { false };
    std::thread thread;
    mutable std::mutex lock;
    std::vector<Datagram> seen;
};

} // namespace orva::test
