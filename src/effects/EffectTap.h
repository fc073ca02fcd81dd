#pragma once

#include <array>
#include <cstdint>

namespace orva
{

class EffectSlot;
class Parameter;

/** The tap tempo of one effect slot, shared by every view of the slot: the
    last taps, the tempo they give, and the light that blinks at the tempo
    the slot's tap parameter holds.

    Times are milliseconds of a monotonic clock, passed in, so that the
    averaging can be driven by a test as well as by clicks. */
class EffectTap
{
public:
    /** The periods, in milliseconds, that a tap parameter can take. */
    struct Periods
    {
        int shortest = 0;
        int longest = 0;
    };

    static constexpr int history = 4;
    static constexpr int longestTap = 5000;
    static constexpr int shortestUsableLongest = 500;
    static constexpr int shortestBlink = 125;
    static constexpr int blinkTicks = 3;

    /** The index of a type's tap parameter, or -1 for a type without one. */
    static int tapIndex (int type) noexcept;
    /** The slot's tap parameter for its current type, or null. */
    static Parameter* tapParameter (const EffectSlot& slot) noexcept;
    /** The period range of a parameter's law (ms, s or Hz); a longest of 0
        for a parameter in any other unit. */
    static Periods periodsOf (const Parameter& param) noexcept;

    /** One tap at now: sets the tap parameter once four taps agree. */
    void tap (EffectSlot& slot, uint32_t now);
    /** Follows the tap parameter's value or definition: the light's period. */
    void updateBlink (const EffectSlot& slot);
    /** A tick of the page's timer; true when the light changed. */
    bool tick (uint32_t now);
    /** How long the page's timer may wait before a tick can change the
        light: one tick while the light is on or due, else until the next
        blink. */
    int msUntilChange (uint32_t now, int tickMs) const noexcept;

    bool isLit() const noexcept { return lit; }
    int blinkPeriod() const noexcept { return period; }
    const std::array<int, history>& intervals() const noexcept { return taps; }

private:
    void forget() noexcept { taps[0] = 0; }

    uint32_t lastTap = 0;
    std::array<int, history> taps {};
    int period = 0;
    uint32_t lastBlink = 0;
    int countdown = 0;
    bool lit = false;
};

} // namespace orva
