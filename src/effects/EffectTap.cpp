/*
 * Turns a series of taps into a tempo and writes it to the slot's tap parameter, and blinks a
 * light at the period that parameter holds. The two halves meet in the parameter: tap writes it,
 * and updateBlink must be called after a change of value or type to read the period back. From
 * then on tick switches the light, and msUntilChange tells the caller how long it can wait before
 * the next tick. A zero in taps[0] marks an empty history, and a zero period means no blinking.
 */
#include "EffectTap.h"

#include "model/EffectTypes.h"
#include "model/EffectParameter.h"
#include "model/EffectSlot.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace orva
{

int EffectTap::tapIndex (int type) noexcept
{
    // The rate or time that the tempo of a piece sets, by type word. The
    // mood filter's tap sets its LFO speed, the one tempo it has.
    static constexpr const char* firstParameter[] = { "CRS", "FLNG", "PHAS", "ROTA", "PAN", "CR/R", "FL/R",
                                                      "D/RV", "D/CR", "D/FL", "MODD", "3TAP", "4TAP", "FILT" };
    const char* word = EffectTypes::word (type);
    for (const char* w : firstParameter)
        if (std::strcmp (word, w) == 0)
            return 0;
    // This type's tap parameter is its second one; -1 tells callers that there is nothing to tap.
    return std::strcmp (word, "DLY") == 0 ? 1 : -1;
}

Parameter* EffectTap::tapParameter (const EffectSlot& slot) noexcept
{
    const int i = tapIndex (slot.type->getIndex());
    return i >= 0 ? slot.pars[i] : nullptr;
}

EffectTap::Periods EffectTap::periodsOf (const Parameter& param) noexcept
{
    const auto law = param.law();
    const float low = law.realFor (law.minIndex), high = law.realFor (law.maxIndex);
    Periods p;

    switch (law.unit)
    {
        case Parameter::unitMs: p = { (int) low, (int) high }; break;
        case Parameter::unitS:  p = { (int) (low * 1000.0f), (int) (high * 1000.0f) }; break;
        // Period is the reciprocal of frequency, so the ends swap: 0.5 to 10 Hz gives 100 to 2000
        // ms. A highest rate of 0 yields a shortest period above longestTap, which no tempo can
        // meet.
        case Parameter::unitHz:
            p.shortest = high > 0.0f ? (int) (1000.0f / high) : 99999;
            p.longest = low > 0.0f ? (int) (1000.0f / low) : longestTap;
            break;
        default: return {};
    }

    p.longest = std::min (p.longest, longestTap);
    return p;
}

void EffectTap::tap (EffectSlot& slot, uint32_t now)
{
    // The unsigned difference stays right when the millisecond clock wraps. lastTap moves on
    // before any return, so even an ignored tap is the start of the next interval.
    const int interval = (int) (now - lastTap);
    lastTap = now;

    auto* param = tapParameter (slot);
    if (param == nullptr)
        return;

    const auto periods = periodsOf (*param);
    // Too quick a tap is dropped but the history survives, unlike the cases below that forget it.
    if (periods.longest < shortestUsableLongest || interval < periods.shortest)
        return;

    // After a long pause this tap only starts a new series.
    if (interval > periods.longest)
        return forget();

    // The first interval fills all four places, so it equals the average, passes the check below
    // and sets a tempo at the second tap of a series.
    if (taps[0] == 0)
        taps.fill (interval);

    const int average = std::accumulate (taps.begin(), taps.end(), 0) / history;
    // Accepts 10 percent either way: with an average of 500, intervals from 450 to 550 count, and
    // 560 clears the history. The next tap is then measured from this one.
    if (100 * interval < 90 * average || 100 * interval > 110 * average)
        return forget();

    std::rotate (taps.begin(), taps.begin() + 1, taps.end());
    taps.back() = interval;
    // Makes the next blink due at once, so the light falls in with the tapping.
    lastBlink = 0;

    const int tempo = std::accumulate (taps.begin(), taps.end(), 0) / history;
    // The history may hold intervals taken while the slot had another type with another range.
    if (tempo < periods.shortest || tempo > periods.longest)
        return;

    switch (param->law().unit)
    {
        case Parameter::unitMs: param->setReal ((float) tempo); break;
        case Parameter::unitS:  param->setReal ((float) tempo / 1000.0f); break;
        // Only Hz gets here, since any other unit has a longest period of 0 and returned earlier.
        default:             param->setReal (1000.0f / (float) tempo); break;
    }
}

void EffectTap::updateBlink (const EffectSlot& slot)
{
    period = 0;
    const auto* param = tapParameter (slot);
    if (param == nullptr || periodsOf (*param).longest < shortestUsableLongest)
        return;

    const float v = param->realValue();
    switch (param->law().unit)
    {
        case Parameter::unitMs: period = (int) v; break;
        case Parameter::unitS:  period = (int) (v * 1000.0f); break;
        default:             period = v > 0.0f ? (int) (1000.0f / v) : 0; break;
    }
    // Periods under 125 ms leave the light off, as does a rate of 0.
    if (period < shortestBlink)
        period = 0;
}

bool EffectTap::tick (uint32_t now)
{
    const bool wasLit = lit;

    // A due blink lights for three ticks: countdown goes 3, 2, 1, and the light goes out on the
    // third tick after this one.
    if (period > 0 && now - lastBlink >= (uint32_t) period)
    {
        lastBlink = now;
        lit = true;
        countdown = blinkTicks;
    }
    else if (countdown > 0 && --countdown == 0)
        lit = false;

    if (period == 0 && countdown == 0)
        lit = false;
    return lit != wasLit;
}

int EffectTap::msUntilChange (uint32_t now, int tickMs) const noexcept
{
    const auto since = now - lastBlink;
    if (countdown > 0 || period == 0 || since >= (uint32_t) period)
        return tickMs;
    // With a period of 500, 200 ms since the last blink and a tick of 40, the wait is 300; it is
    // never shorter than one tick.
    return std::max (tickMs, period - (int) since);
}

} // namespace orva
