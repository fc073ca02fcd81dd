/*
 * Builds the analyser's spectrum from a level: fill() lays a fixed bump, a downward tilt and a
 * small moving ripple over it, then adds the EQ curve that eqDb() sums from the bands at each
 * centre given by bandHz(). Nothing is kept between calls, so equal arguments give equal bands.
 */
#include "SimAnalyserBands.h"

#include "model/EqBand.h"
#include "model/Parameter.h"
#include "model/StripEq.h"

#include <algorithm>
#include <cmath>

namespace orva
{

namespace
{
    // The order has to match the indices of the band's type parameter, which bandDb() receives as
    // a plain int.
    enum BandType { lowCut, lowShelf, peak, vintagePeak, highShelf, highCut };

    double square (double x) { return x * x; }

    double bandDb (int type, double hz, double fc, double gain, double q)
    {
        const double ratio = hz / fc;
        switch (type)
        {
            // Both cuts are 3 dB down at fc; one octave past it the ratio term is 16, which gives
            // about -12.3 dB.
            case lowCut:    return -10.0 * std::log10 (1.0 + std::pow (ratio, -4.0));
            case highCut:   return -10.0 * std::log10 (1.0 + std::pow (ratio, 4.0));
            case lowShelf:  return gain / (1.0 + square (ratio));
            case highShelf: return gain * square (ratio) / (1.0 + square (ratio));
            default:        return gain * std::exp (-0.5 * square (2.0 * q * std::log2 (ratio)));
        }
    }
}

double SimAnalyserBands::bandHz (int band)
{
    // The + 0.5 takes the middle of each band: band 0 lies near 20.7 Hz, band 99 near 19.3 kHz.
    return 20.0 * std::pow (10.0, 3.0 * (band + 0.5) / bandCount);
}

double SimAnalyserBands::eqDb (const StripEq& eq, double hz)
{
    if (eq.on == nullptr || eq.on->getIndex() == 0)
        return 0.0;

    double db = 0.0;
    for (int b = 0; b < eq.bandCount; ++b)
        if (const auto* band = eq.bands[b])
            db += bandDb (band->type->getIndex(), hz, band->f->realValue(), band->g->realValue(), band->q->realValue());
    return db;
}

void SimAnalyserBands::fill (int source, double levelDb, const StripEq* eq, double seconds, int16_t* out)
{
    // Each source has a body of its own somewhere in the spectrum, over a
    // spectrum that falls towards the highs and fades at both ends.
    const double body = 12.0 + (source * 23) % 70;

    for (int i = 0; i < bandCount; ++i)
    {
        const double shape = -0.12 * i + 12.0 * std::exp (-square ((i - body) / 7.0))
                             - (i < 8 ? (8 - i) * 2.5 : 0.0) - (i > 92 ? (i - 92) * 3.0 : 0.0)
                             + 2.0 * std::sin (seconds * 3.0 + i * 0.4 + source);
        const double db = levelDb + shape - 6.0 + (eq != nullptr ? eqDb (*eq, bandHz (i)) : 0.0);
        out[i] = (int16_t) std::clamp (db * 256.0, -32768.0, 0.0);
    }
}

} // namespace orva
