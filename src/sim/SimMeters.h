#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace orva
{

class Cnode;

/** The simulator's meter streams: subscriptions by client and alias, and
    values that follow a test signal through the simulated mixer state. */
class SimMeters
{
public:
    static constexpr juce::uint32 lifetimeMs = 10000;
    static constexpr juce::uint32 baseIntervalMs = 50;

    explicit SimMeters (Cnode& mixerRoot) : root (mixerRoot) {}

    struct Client { juce::String host; int port = 0; };
    using Sender = std::function<void (const Client&, const char* data, int size)>;

    void subscribe (const Client& client, const std::string& alias, const std::string& path,
                    int a, int b, int c, juce::uint32 now);
    void renew (const Client& client, const std::string& alias, juce::uint32 now);
    /** An empty alias stops every stream of the client. */
    void unsubscribe (const Client& client, const std::string& alias);

    /** Sends every stream that is due and drops the expired ones. */
    void tick (juce::uint32 now, const Sender& send);

    int activeStreams() const noexcept { return (int) streams.size(); }

    /** Fills the values of one stream; returns their count, 0 for an unknown path. */
    int fill (int slot, int selected, double seconds, int16_t* out) const;

private:
    struct Stream
    {
        Client client;
        std::string alias;
        int slot = 0, selected = 0, rate = 1;
        juce::uint32 renewed = 0, lastSent = 0;
    };

    double signalDb (int source, double seconds) const;
    double channelDb (int channel, double seconds) const;
    double faderDb (const char* address) const;
    bool isOn (const char* address) const;
    double gateReduction (int channel, double seconds) const;
    double dynReduction (const char* prefix, double inputDb) const;
    double realAt (const char* address, double fallback) const;

    Cnode& root;
    std::map<std::string, Stream> streams; // by client and alias
};

} // namespace orva
