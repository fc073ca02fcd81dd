#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace orva
{

class Strip;
class Parameter;
class MixerRoot;

/** The simulator's meter streams: subscriptions by client and alias, and
    values that follow a test signal through the simulated mixer state.

    Every source strip carries a signal of its own that swells slowly; the
    simulated mixer then does what a mixer does to it: the fader, the DCAs
    and the mute (its own, a DCA's or a mute group's) act on every strip,
    sends feed the buses and effect sends, the effect sends feed their
    returns, and the strips routed to LR sum into the main. The mix is worked
    out once per instant, from parameter pointers taken at construction, so
    that the streams only copy from it.
*/
class SimMeters
{
public:
    static constexpr juce::uint32 lifetimeMs = 10000;
    static constexpr juce::uint32 baseIntervalMs = 50;
    static constexpr double floorDb = -128.0;

    explicit SimMeters (MixerRoot& mixer);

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

    /** Fills the values of one stream at an instant; returns their count, 0
        for an unknown path. selected is the strip index the stream was
        subscribed for. */
    int fill (int slot, int selected, double seconds, int16_t* out);

private:
    static constexpr int strips = 32, dcaCount = 4;

    struct Stream
    {
        Client client;
        std::string alias;
        int slot = 0, selected = 0, rate = 1;
        juce::uint32 renewed = 0, lastSent = 0;
    };

    /** The levels of every strip at one instant, in dB. */
    struct Mix
    {
        double seconds = -1.0;
        std::array<double, strips> input {};  // what reaches the strip, before its fader
        std::array<double, strips> output {}; // after fader, DCAs and mutes
        std::array<double, dcaCount> dca {};
        double monitor = floorDb;
        bool soloed = false;
    };

    const Mix& mixAt (double seconds);
    void computeMix (double seconds);
    double gainDb (int strip) const;
    double sendDb (int strip, int send) const;
    double gateReduction (int strip) const;
    double dynReduction (int strip) const;

    MixerRoot& root;
    Mix mix;
    std::map<std::string, Stream> streams; // by client and alias
};

} // namespace orva
