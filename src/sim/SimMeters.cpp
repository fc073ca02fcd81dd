#include "SimMeters.h"

#include "model/Cparam.h"
#include "net/MeterStore.h"

#include <osc/OscOutboundPacketStream.h>

#include <algorithm>
#include <cmath>

namespace orva
{

namespace
{
    constexpr double floorDb = -128.0;

    std::string keyOf (const SimMeters::Client& client, const std::string& alias)
    {
        return (client.host + ":" + juce::String (client.port) + " ").toStdString() + alias;
    }

    int16_t toUnits (double db)
    {
        return (int16_t) std::clamp (db * 256.0, -32768.0, 0.0);
    }

    int slotOfPath (const std::string& path)
    {
        if (path.rfind ("/meters/", 0) != 0 || path.size() < 9 || path.size() > 10)
            return -1;
        const int slot = std::atoi (path.c_str() + 8);
        return slot >= 0 && slot < MeterStore::slotCount ? slot : -1;
    }
}

void SimMeters::subscribe (const Client& client, const std::string& alias, const std::string& path,
                           int a, int, int c, juce::uint32 now)
{
    const int slot = slotOfPath (path);
    if (slot < 0)
        return;

    auto& s = streams[keyOf (client, alias)];
    s = { client, alias, slot, a, std::clamp (c, 1, 20), now, 0 };
}

void SimMeters::renew (const Client& client, const std::string& alias, juce::uint32 now)
{
    auto found = streams.find (keyOf (client, alias));
    if (found != streams.end())
        found->second.renewed = now;
}

void SimMeters::unsubscribe (const Client& client, const std::string& alias)
{
    if (! alias.empty())
    {
        streams.erase (keyOf (client, alias));
        return;
    }

    const auto prefix = keyOf (client, {});
    for (auto i = streams.begin(); i != streams.end();)
        i = i->first.rfind (prefix, 0) == 0 ? streams.erase (i) : std::next (i);
}

void SimMeters::tick (juce::uint32 now, const Sender& send)
{
    const double seconds = now / 1000.0;

    for (auto i = streams.begin(); i != streams.end();)
    {
        auto& s = i->second;

        if (now - s.renewed > lifetimeMs)
        {
            i = streams.erase (i);
            continue;
        }

        if (now - s.lastSent >= baseIntervalMs * (juce::uint32) s.rate)
        {
            s.lastSent = now;

            int16_t values[MeterStore::valueCapacity] {};
            const int count = fill (s.slot, s.selected, seconds, values);

            // Blob contents are little-endian: a count, then the values.
            char blob[4 + 2 * MeterStore::valueCapacity];
            for (int b = 0; b < 4; ++b)
                blob[b] = (char) ((count >> (8 * b)) & 0xff);
            for (int v = 0; v < count; ++v)
            {
                blob[4 + 2 * v] = (char) (values[v] & 0xff);
                blob[5 + 2 * v] = (char) ((values[v] >> 8) & 0xff);
            }

            char buffer[512];
            osc::OutboundPacketStream stream (buffer, sizeof (buffer));
            stream << osc::BeginMessage (s.alias.c_str())
                   << osc::Blob (blob, (osc::osc_bundle_element_size_t) (4 + 2 * count))
                   << osc::EndMessage;
            send (s.client, stream.Data(), (int) stream.Size());
        }

        ++i;
    }
}

//==============================================================================
double SimMeters::realAt (const char* address, double fallback) const
{
    auto* node = root.findAddress (address);
    return node != nullptr && node->isParameter() ? static_cast<Cparam*> (node)->realValue() : fallback;
}

double SimMeters::faderDb (const char* address) const
{
    auto* node = root.findAddress (address);
    if (node == nullptr || ! node->isParameter())
        return 0;
    auto* p = static_cast<Cparam*> (node);
    return Cparam::faderDb (p->getIndex(), p->maxIndex);
}

bool SimMeters::isOn (const char* address) const
{
    auto* node = root.findAddress (address);
    return node == nullptr || ! node->isParameter() || static_cast<Cparam*> (node)->getIndex() != 0;
}

double SimMeters::signalDb (int source, double seconds) const
{
    // Each source gets its own slow swell so that meters visibly move apart.
    return -20.0 + 12.0 * std::sin (seconds * 2.1 + source * 0.7) - (source % 5) * 2.0;
}

double SimMeters::channelDb (int channel, double seconds) const
{
    char base[32];
    std::snprintf (base, sizeof (base), "/ch/%02d/mix/on", channel + 1);
    if (! isOn (base))
        return floorDb;
    std::snprintf (base, sizeof (base), "/ch/%02d/mix/fader", channel + 1);
    return std::max (floorDb, signalDb (channel, seconds) + faderDb (base));
}

double SimMeters::gateReduction (int channel, double seconds) const
{
    char address[32];
    std::snprintf (address, sizeof (address), "/ch/%02d/gate/on", channel + 1);
    if (! isOn (address))
        return 0;
    std::snprintf (address, sizeof (address), "/ch/%02d/gate/thr", channel + 1);
    const double threshold = realAt (address, -80.0);
    const double level = signalDb (channel, seconds);
    return level < threshold ? std::max (-60.0, level - threshold) : 0;
}

double SimMeters::dynReduction (const char* prefix, double inputDb) const
{
    char address[48];
    std::snprintf (address, sizeof (address), "%s/dyn/on", prefix);
    if (! isOn (address))
        return 0;
    std::snprintf (address, sizeof (address), "%s/dyn/thr", prefix);
    const double threshold = realAt (address, 0.0);
    // A fixed 4:1 ratio is close enough for a meter.
    return inputDb > threshold ? -(inputDb - threshold) * 0.75 : 0;
}

int SimMeters::fill (int slot, int selected, double seconds, int16_t* out) const
{
    const int count = MeterStore::expectedCount (slot);
    char prefix[32];

    auto channelPrefix = [&prefix] (int ch) { std::snprintf (prefix, sizeof (prefix), "/ch/%02d", ch + 1); return prefix; };
    auto busDb = [&] (int bus) {
        char a[32];
        std::snprintf (a, sizeof (a), "/bus/%d/mix/fader", bus + 1);
        return signalDb (40 + bus, seconds) + faderDb (a);
    };
    const double mainDb = signalDb (60, seconds) + faderDb ("/lr/mix/fader") + (isOn ("/lr/mix/on") ? 0 : floorDb);

    for (int i = 0; i < count; ++i)
    {
        double db = signalDb (i, seconds);

        switch (slot)
        {
            case 0:
            {
                const int ch = std::clamp (selected, 0, 15);
                const double in = signalDb (ch, seconds);
                const double values[8] = { in, in - 1, gateReduction (ch, seconds),
                                           dynReduction (channelPrefix (ch), in), channelDb (ch, seconds),
                                           channelDb (ch, seconds) - 1, in - 6, in - 3 };
                db = values[i];
                break;
            }
            case 1:
                if (i < 16)       db = channelDb (i, seconds);
                else if (i < 26)  db = signalDb (i, seconds) - 6;
                else if (i < 32)  db = busDb (i - 26);
                else if (i < 36)  db = signalDb (i, seconds) - 10;
                else if (i < 38)  db = mainDb - (i - 36);
                else              db = floorDb;
                break;
            case 4: // a falling spectrum with a little movement
                db = -20.0 - 0.3 * i + 4.0 * std::sin (seconds * 3.0 + i * 0.4);
                break;
            case 6:
                if (i < 16)       db = gateReduction (i, seconds);
                else if (i < 32)  db = dynReduction (channelPrefix (i - 16), signalDb (i - 16, seconds));
                else              db = 0;
                break;
            case 7:
                db = -20.0 - std::clamp (channelDb (i, seconds), -20.0, 0.0);
                break;
            case 8:
            {
                char a[32];
                std::snprintf (a, sizeof (a), "/dca/%d/fader", i + 1);
                db = signalDb (50 + i, seconds) + faderDb (a);
                break;
            }
            case 9:
            {
                auto* state = root.findAddress ("/-stat/tape/state");
                const int s = state != nullptr && state->isParameter() ? static_cast<Cparam*> (state)->getIndex() : 0;
                db = (s == 2 || s == 4) ? signalDb (70 + i, seconds) : floorDb;
                break;
            }
            default:
                break;
        }

        out[i] = toUnits (db);
    }

    return count;
}

} // namespace orva
