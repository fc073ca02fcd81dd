/*
 * Builds an input stage whose phantom pointer stays null above number 16.
 */
#include "Cheadamp.h"

#include "Cparam.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

Cheadamp::Cheadamp (int number)
    : Cnode (number, "%02d", NodeKind::headAmp, number)
{
    if (number <= microphoneCount)
    {
        gain = appendChild (Cparam::real ("gain", 0, -12.0f, 60.0f, 145, "%+.1f", Cparam::unitDb));
        phantom = appendChild (Cparam::enumeration ("phantom", 1, MixerWords::offOn));
    }
    else
    {
        // Both gains step by 0.5 dB: 72 dB over 144 intervals above, 32 dB over 64 here.
        gain = appendChild (Cparam::real ("gain", 0, -12.0f, 20.0f, 65, "%+.1f", Cparam::unitDb));
    }
}

} // namespace orva
