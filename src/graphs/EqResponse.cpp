/*
 * Turns a strip's EQ settings into filter sections, and those into curve heights and handle
 * positions for a picture. loadStrip fills the six slots through setBand, clearBand and setLowCut;
 * curveColumns then walks the picture's columns from position to frequency, through responseDb, to
 * y. The owner sets mode separately, and mode and stripIndex together decide which slots a pass
 * multiplies, so both must be current before a curve is computed.
 */
#include "EqResponse.h"

#include "model/Strip.h"
#include "model/StripEq.h"
#include "model/StripPreamp.h"
#include "model/Parameter.h"
#include "model/EqBand.h"

#include <algorithm>
#include <cmath>

namespace orva
{

namespace
{
    // The two halves of a fourth-order Butterworth high-pass.
    constexpr double lowCutQ[2] = { 0.5411961, 1.306563 };
    // ln (20 kHz / 20 Hz): the width of the frequency axis.
    constexpr double logOfDecades = 6.90775527898213705205;
}

void EqResponse::setBand (int strip, int band, int type, float frequency, float gain, float q) noexcept
{
    // Stored before the range check, so a call with an unusable band still changes which strip the
    // section ranges are judged by.
    stripIndex = strip;
    if (band < 0 || band >= sectionCount)
        return;

    sections[band] = EqSection::forBand (type, frequency, gain, q);
    bandFrequency[band] = frequency;
    bandGain[band] = gain;
}

void EqResponse::setLowCut (float frequency) noexcept
{
    sections[lowCutSlot] = EqSection::highPass (frequency, lowCutQ[0]);
    sections[lowCutSlot + 1] = EqSection::highPass (frequency, lowCutQ[1]);
    bandFrequency[lowCutSlot] = frequency;
    bandGain[lowCutSlot] = 0.0f;
}

void EqResponse::clearBand (int band) noexcept
{
    // Only the section is reset: the slot's bandFrequency and bandGain keep their last values.
    if (band >= 0 && band < sectionCount)
        sections[band] = {};
}

void EqResponse::loadStrip (const Strip& strip) noexcept
{
    stripIndex = strip.id;
    int used = 0;

    if (strip.eq != nullptr)
    {
        for (; used < strip.eq->bandCount; ++used)
        {
            const auto& b = *strip.eq->bands[used];
            setBand (strip.id, used, b.type->getIndex(), b.f->realValue(), b.g->realValue(), b.q->realValue());
        }
    }

    for (int band = used; band < sectionCount; ++band)
        clearBand (band);

    // Must come after the clearing loop, which would otherwise wipe slots 4 and 5 again.
    if (strip.preamp != nullptr && strip.preamp->hpf != nullptr)
        setLowCut (strip.preamp->hpf->realValue());
}

int EqResponse::modeOf (const Strip& strip) noexcept
{
    const bool lowCutOn = strip.preamp != nullptr && strip.preamp->hpon != nullptr
                       && strip.preamp->hpon->getIndex() == 1;
    const bool eqOn = strip.eq != nullptr && strip.eq->on->getIndex() == 1;
    return (lowCutOn ? 2 : 0) + (eqOn ? 1 : 0);
}

//==============================================================================
bool EqResponse::isPassDrawn (int pass) const noexcept
{
    return pass == eqPass || (pass == lowCutPass && mode == 2);
}

int EqResponse::firstSection (int pass) const noexcept
{
    return pass == lowCutPass ? lowCutSlot : 0;
}

int EqResponse::endSection (int pass) const noexcept
{
    if (pass == lowCutPass)
        return sectionCount;

    // Outputs use all six bands; an input channel adds its low cut only
    // while both the EQ and the low cut are on.
    return stripIndex >= Strip::firstBus || mode >= 3 ? sectionCount : lowCutSlot;
}

double EqResponse::responseDb (double frequency, int pass) const noexcept
{
    const EqSection::Phase phase (frequency);
    double product = 1.0;

    // Cascaded filters multiply their gains, so the powers are multiplied and a single logarithm
    // is taken at the end.
    for (int k = firstSection (pass), end = endSection (pass); k < end; ++k)
        product *= sections[k].powerGain (phase);

    return EqSection::responseOfPower (product);
}

void EqResponse::curveColumns (int pass, int width, float height, float* ys) const noexcept
{
    // Avoids a division by zero; at width 0 the loop writes nothing. ys must hold width values.
    const double w = (double) std::max (width, 1);

    for (int x = 0; x < width; ++x)
        ys[x] = responseToY (responseDb (positionToFrequency (x / w), pass), height);
}

//==============================================================================
float EqResponse::frequencyToPosition (float frequency) noexcept
{
    // 200 Hz gives ln 10 / ln 1000 = 1/3. The floor keeps the logarithm finite at 0 Hz, and
    // frequencies below 20 Hz give negative positions.
    return (float) (std::log (std::max ((double) frequency, 0.00001) / lowestFrequency) / logOfDecades);
}

double EqResponse::positionToFrequency (double position) noexcept
{
    return lowestFrequency * std::exp (std::min (1.0, position) * logOfDecades);
}

float EqResponse::responseToY (double value, float height) const noexcept
{
    return mapResponse (value, height, scaleRange, centre);
}

float EqResponse::mapResponse (double value, float height, int range, float zeroPosition) noexcept
{
    // With height 100, range 40 and the zero line at 0.5, a 12 dB boost arrives as 24: 100 - 1.6 *
    // 100 * 0.5 = 20.
    return height - (float) (value / range + 1.0) * height * zeroPosition;
}

float EqResponse::gainToY (float gain, float height) const noexcept
{
    // Takes true dB, not the doubled value: 12 dB in the example above gives 50 - 100 * 12 / 40 =
    // 20, on the curve.
    return height * centre - height * gain / (float) scaleRange;
}

} // namespace orva
