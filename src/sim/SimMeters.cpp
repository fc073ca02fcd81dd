/*
 * Keeps the meter subscriptions and computes the levels they carry. tick() walks the streams,
 * drops those not renewed in time and, for each one due, has fill() write the values that it packs
 * into an OSC blob for the sender. fill() reads from one shared mix, which mixAt() recomputes when
 * the instant changes, so the streams sent in one tick agree with each other. Levels are doubles
 * in dB down to floorDb, which stands for silence, and become 16-bit units at the very end.
 */
#include "SimMeters.h"

#include "model/Strip.h"
#include "model/StripConfig.h"
#include "model/StripPreamp.h"
#include "model/StripCompressor.h"
#include "model/StripGate.h"
#include "model/StripMix.h"
#include "model/StripSend.h"
#include "model/MixerConfig.h"
#include "model/DcaGroup.h"
#include "model/GroupMembership.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/MixerStatus.h"
#include "model/TapeStatus.h"
#include "model/MeterStore.h"
#include "model/AnalyserSource.h"
#include "model/StripEq.h"
#include "SimAnalyserBands.h"

#include <osc/OscOutboundPacketStream.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orva
{

namespace
{
    // The space after the port closes the client part of the key. Without it the prefix for port
    // 1000 would also match the streams of port 10001 in unsubscribe().
    std::string keyOf (const SimMeters::Client& client, const std::string& alias)
    {
        return (client.host + ":" + juce::String (client.port) + " ").toStdString() + alias;
    }

    // Counts in 1/256 dB: -6 dB becomes -1536, and the floor of -128 dB is exactly the lowest
    // int16_t. Levels above 0 dB are held at 0.
    int16_t toUnits (double db)
    {
        return (int16_t) std::clamp (db * 256.0, -32768.0, 0.0);
    }

    // The prefix is 8 characters long, so a length of 9 or 10 leaves room for a slot of one or two
    // digits. Returns -1 for a path that names no slot.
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
    // Subscribing again under the same alias replaces the stream, with its slot and rate. The rate
    // multiplies baseIntervalMs, so 1 sends every 50 ms and 20 once a second. A lastSent of 0
    // makes the stream due at once when the clock has already passed one interval.
    s = { client, alias, slot, a, std::clamp (c, 1, 20), now, 0 };
}

// Extends a stream that still exists; one that has expired is not brought back and needs a new
// subscribe().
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
    // erase() returns the iterator after the removed entry, so the loop steps forward itself only
    // when it keeps one.
    for (auto i = streams.begin(); i != streams.end();)
        i = i->first.rfind (prefix, 0) == 0 ? streams.erase (i) : std::next (i);
}

void SimMeters::tick (juce::uint32 now, const Sender& send)
{
    const double seconds = now / 1000.0;

    for (auto i = streams.begin(); i != streams.end();)
    {
        auto& s = i->second;

        // The unsigned difference stays right when the millisecond counter wraps past zero;
        // comparing the two times directly would not.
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
            // Shifting byte by byte gives the same blob on any host byte order: a value of -1536
            // (0xfa00) goes out as 00 fa.
            for (int b = 0; b < 4; ++b)
                blob[b] = (char) ((count >> (8 * b)) & 0xff);
            for (int v = 0; v < count; ++v)
            {
                blob[4 + 2 * v] = (char) (values[v] & 0xff);
                blob[5 + 2 * v] = (char) ((values[v] >> 8) & 0xff);
            }

            // Has to hold the alias, the type tags and the padded blob together; oscpack throws
            // when a message does not fit. It must grow along with MeterStore::valueCapacity.
            char buffer[512];
            osc::OutboundPacketStream stream (buffer, sizeof (buffer));
            stream << osc::BeginMessage (s.alias.c_str())
                   << osc::Blob (blob, (osc::osc_bundle_element_size_t) (4 + 2 * count))
                   << osc::EndMessage;
            send (s.client, stream.Data(), (int) stream.Size());
        }

        // Reached only by streams that stay, since the expiry branch has already moved the
        // iterator on.
        ++i;
    }
}

//==============================================================================
namespace
{
    constexpr int inputs = Strip::inputCount;
    constexpr int returnsEnd = Strip::firstBus;      // aux and effect returns before it
    constexpr int fxSendsEnd = Strip::mainLR;
    constexpr int meterSlots = 10;

    // A missing fader counts as silence, while a missing switch counts as on in isOnOrAbsent().
    // Callers rely on this difference for strips that lack one of them.
    double faderDb (const Parameter* p)
    {
        return p != nullptr ? Parameter::faderDb (p->getIndex(), p->maxIndex) : SimMeters::floorDb;
    }

    bool isOnOrAbsent (const Parameter* p) { return p == nullptr || p->getIndex() != 0; }

    /** Power sum of two levels. */
    double plusDb (double a, double b)
    {
        // A level at the floor adds nothing, so the other is returned unchanged. Otherwise powers
        // add: -20 and -20 dB give about -17 dB.
        if (a <= SimMeters::floorDb) return b;
        if (b <= SimMeters::floorDb) return a;
        return 10.0 * std::log10 (std::pow (10.0, a / 10.0) + std::pow (10.0, b / 10.0));
    }

    /** A source that swells slowly and breathes a little faster on top; no
        two sources move alike, none goes above -5 dB. */
    double sourceDb (int source, double seconds)
    {
        const double phase = source * 1.7;
        return -16.0 - (source % 5) * 1.5 + 7.0 * std::sin (seconds * 0.45 + phase)
               + 3.5 * std::sin (seconds * 2.3 + phase * 2.0);
    }

    // Strips up to 20 use their own index in the solo switches; later ones skip ahead by 18, so
    // strip 21 reads entry 39.
    int soloEntry (int strip) { return strip <= 20 ? strip : strip + 18; }

    // The sources a strip can be patched to: the analog inputs and the two
    // line inputs in the order of insrc, then the USB returns.
    constexpr int lineInputL = 16, inputOff = 18, firstUsbReturn = 40;

    /** The source that feeds an input channel or the aux return, as the
        routing patches it; -1 for none. */
    int patchedSource (const Strip& strip, int index)
    {
        const auto* preamp = strip.preamp;
        const auto* usb = strip.config->rtnsrc;
        // The USB return takes precedence over the analog patch while its switch is on. The aux
        // return counts in pairs: index 1 gives source 41 for an input channel but 42 for the aux.
        if (preamp != nullptr && preamp->rtnsw != nullptr && isOn (preamp->rtnsw) && usb != nullptr)
            return firstUsbReturn + usb->getIndex() * (index < inputs ? 1 : 2);

        if (index >= inputs)
            return lineInputL;
        const int source = strip.config->insrc->getIndex();
        return source == inputOff ? -1 : source;
    }
}

SimMeters::SimMeters (MixerRoot& mixer) : root (mixer)
{
}

// What a strip's own fader, its DCAs and its mutes do to the signal, as one gain in dB. Faders add
// up: -10 dB on the strip and -5 dB on its DCA make -15 dB. Any mute returns the floor at once.
// The sum may fall below the floor, so computeMix() clamps after adding it.
double SimMeters::gainDb (int strip) const
{
    const auto* ch = root.channels[strip];
    if (ch->mix == nullptr || ! isOnOrAbsent (ch->mix->on))
        return floorDb;

    double gain = faderDb (ch->mix->fader);
    if (ch->grp == nullptr || ch->grp->dca == nullptr)
        return gain;

    const int dcas = ch->grp->dca->getIndex(), muteGroups = ch->grp->mute->getIndex();
    for (int k = 0; k < DcaGroup::count; ++k)
    {
        // Membership is a bit mask with one bit per group: 5 puts the strip in DCAs 0 and 2. The
        // mute groups below are read the same way.
        if ((dcas >> k & 1) == 0)
            continue;
        if (! isOnOrAbsent (root.dcas[k]->on))
            return floorDb;
        gain += faderDb (root.dcas[k]->fader);
    }

    for (int k = 0; k < MixerConfig::muteGroupCount; ++k)
        if ((muteGroups >> k & 1) != 0 && root.config->muteGroups[k]->getIndex() != 0)
            return floorDb;

    return gain;
}

double SimMeters::sendDb (int strip, int send) const
{
    const auto* mix = root.channels[strip]->mix;
    const auto* s = mix != nullptr ? mix->sends[send] : nullptr;
    return s != nullptr ? faderDb (s->level) : floorDb;
}

// tick() passes the same seconds to each stream, so the exact comparison holds within a tick, and
// the initial -1 forces the first computation. A parameter changed between two calls for the same
// instant shows only at the next one.
const SimMeters::Mix& SimMeters::mixAt (double seconds)
{
    // Several streams go out at one tick: the mix is worked out once for it.
    if (seconds != mix.seconds)
        computeMix (seconds);
    return mix;
}

// The order of the steps follows the signal: a strip's input has to be set before apply() derives
// its output, and the effect sends need their outputs before the effect returns read them. The
// main comes after the strips that feed it, and the monitor last, as it may play the main.
void SimMeters::computeMix (double seconds)
{
    mix.seconds = seconds;
    auto& in = mix.input;
    auto& out = mix.output;

    // Clamping here keeps a muted strip at the floor, where plusDb() ignores it, instead of
    // letting the sum of two floors sink to -256 dB.
    auto apply = [&] (int strip) { out[strip] = std::max (floorDb, in[strip] + gainDb (strip)); };

    for (int s = 0; s <= Strip::auxReturn; ++s)
    {
        const int source = patchedSource (*root.channels[s], s);
        in[s] = source < 0 ? floorDb : sourceDb (source, seconds);
        apply (s);
    }

    // Buses and effect sends take what the inputs and returns send them; the
    // effect sends come back, a little lower, on the effect returns.
    for (int send = 0; send < StripSend::count; ++send)
    {
        const int target = Strip::firstBus + send;
        in[target] = floorDb;
        // Effect returns are let into the buses but not into the effect sends, which would
        // otherwise feed on their own output.
        for (int s = 0; s < returnsEnd; ++s)
            if (s <= Strip::auxReturn || send < StripSend::busSends)
                in[target] = plusDb (in[target], std::max (floorDb, out[s] + sendDb (s, send)));
        apply (target);
    }

    for (int r = 0; r < returnsEnd - Strip::firstFxReturn; ++r)
    {
        const int strip = Strip::firstFxReturn + r;
        in[strip] = std::max (floorDb, out[Strip::firstFxSend + r] - 3.0);
        apply (strip);
    }

    in[Strip::mainLR] = floorDb;
    // A strip without an LR switch is left out here; the null test comes first because
    // isOnOrAbsent() would count it as on.
    for (int s = 0; s < fxSendsEnd; ++s)
    {
        const auto* lr = root.channels[s]->mix->lr;
        if (lr != nullptr && isOnOrAbsent (lr))
            in[Strip::mainLR] = plusDb (in[Strip::mainLR], out[s]);
    }
    apply (Strip::mainLR);

    // A DCA carries no signal, so its meter is the power sum of its members after their faders.
    for (int k = 0; k < dcaCount; ++k)
    {
        mix.dca[k] = floorDb;
        for (int s = 0; s < Strip::mainLR; ++s)
            if ((root.channels[s]->grp->dca->getIndex() >> k & 1) != 0)
                mix.dca[k] = plusDb (mix.dca[k], out[s]);
    }

    // The monitor plays what is soloed, before the fader, or else the main.
    mix.soloed = false;
    mix.monitor = floorDb;
    for (int s = 0; s < strips; ++s)
        if (root.stat->soloSwitches[soloEntry (s)]->getIndex() != 0)
        {
            mix.soloed = true;
            mix.monitor = plusDb (mix.monitor, in[s]);
        }
    if (! mix.soloed)
        mix.monitor = out[Strip::mainLR];
}

// Reads the current mix, so mixAt() must have run for this instant. Each dB below the threshold
// takes away one more, down to -60: a level of -50 under a threshold of -40 gives -10.
double SimMeters::gateReduction (int strip) const
{
    const auto* gate = root.channels[strip]->gate;
    if (gate == nullptr || ! isOnOrAbsent (gate->on))
        return 0;
    const double level = mix.input[strip];
    const double threshold = gate->thr->realValue();
    return level < threshold ? std::max (-60.0, level - threshold) : 0;
}

double SimMeters::dynReduction (int strip) const
{
    const auto* dyn = root.channels[strip]->dyn;
    if (dyn == nullptr || ! isOnOrAbsent (dyn->on))
        return 0;
    const double over = mix.input[strip] - dyn->thr->realValue();
    // The ratio is read from the parameter's display word. Text that is no number parses as 0, and
    // the lower limit of 1 then means no compression and avoids a division by zero. At ratio 4, a
    // level 12 dB over the threshold is reduced by 9 dB.
    const double ratio = std::max (1.0, std::atof (dyn->ratio->word (dyn->ratio->getIndex())));
    return over > 0 ? -over * (1.0 - 1.0 / ratio) : 0;
}

int SimMeters::fill (int slot, int selected, double seconds, int16_t* out)
{
    if (slot < 0 || slot >= meterSlots)
        return 0;

    const int count = MeterStore::expectedCount (slot);
    // Has to come before the reductions below, which read the member mix and do not refresh it.
    const auto& m = mixAt (seconds);
    const int sel = std::clamp (selected, 0, Strip::mainLR);

    if (slot == streamNumber (MeterStream::analyser))
    {
        // The analyser listens where /-stat/rta says: a strip before or
        // after its fader, or the monitor.
        const int source = root.stat->rta->source->getIndex();
        const bool post = root.stat->rta->pos->getIndex() == 1;
        const bool isStrip = source < strips;
        const double level = isStrip ? (post ? m.output[source] : m.input[source]) : m.monitor;
        // The strip's EQ is applied whether the tap is before or after the fader; the monitor has
        // no EQ of its own to pass.
        SimAnalyserBands::fill (source, level, isStrip ? root.channels[source]->eq : nullptr, seconds, out);
        return count;
    }

    for (int i = 0; i < count; ++i)
    {
        double db = floorDb;

        switch (slot)
        {
            case 0:
            {
                const double values[8] = { m.input[sel], m.input[sel] - 1, gateReduction (sel), dynReduction (sel),
                                           m.output[sel], m.output[sel] - 1, m.input[sel] - 6, m.input[sel] - 3 };
                db = values[i];
                break;
            }
            // After the inputs the entries run in pairs up to 25, then one for each bus up to 35,
            // then two for the main and two for the monitor. The second of a pair is 1 dB lower,
            // so the two sides can be told apart.
            case 1:
                if (i < inputs)       db = m.output[i];
                else if (i < 26)      db = m.output[Strip::auxReturn + (i - inputs) / 2] - (i % 2);
                else if (i < 36)      db = m.output[Strip::firstBus + i - 26];
                else if (i < 38)      db = m.output[Strip::mainLR] - (i - 36);
                else                  db = m.monitor - (i - 38);
                break;
            // Shows the sources themselves, so neither patching nor faders move these values.
            case 2:
                db = sourceDb (i, seconds) - 4;
                break;
            // Each effect slot owns 14 entries falling by 1 dB each: entry 15 is the second one of
            // slot 1.
            case 3: // each effect slot shows what its send gives it
                db = m.output[Strip::firstFxSend + i / 14] - (i % 14);
                break;
            case 5:
                db = i >= 8 && i < 24 ? m.output[i - 8] : floorDb;
                break;
            case 6:
                if (i < inputs)           db = gateReduction (i);
                else if (i < 2 * inputs)  db = dynReduction (i - inputs);
                else if (i < 38)          db = dynReduction (Strip::firstBus + i - 2 * inputs);
                else                      db = dynReduction (Strip::mainLR);
                break;
            case 7: // the strips show -20 dB less the value, as gain reduction
                // A reduction of -9 dB becomes -11, and none at all stays at -20; the clamp keeps
                // the result from passing 0.
                db = -20.0 - std::clamp (dynReduction (i), -20.0, 0.0);
                break;
            case 8:
                db = m.dca[i];
                break;
            case 9:
            {
                const int s = root.stat->tape->state->getIndex();
                db = (s == 2 || s == 4) ? sourceDb (70 + i, seconds) : floorDb;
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
