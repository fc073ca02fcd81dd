/*
 * Builds one input stage, whose number decides the gain range and whether there is phantom power.
 */
#include "HeadAmp.h"

#include "Parameter.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

HeadAmp::HeadAmp (int number)
    : TreeNode (number, "%02d", NodeKind::headAmp, number)
{
    if (number <= microphoneCount)
    {
        gain = appendChild (Parameter::real ("gain", 0, -12.0f, 60.0f, 145, "%+.1f", Parameter::unitDb));
        phantom = appendChild (Parameter::enumeration ("phantom", 1, MixerWords::offOn));
    }
    else
    {
        // Line inputs stop at 20 dB and leave phantom null, so callers must check it.
        gain = appendChild (Parameter::real ("gain", 0, -12.0f, 20.0f, 65, "%+.1f", Parameter::unitDb));
    }
}

} // namespace orva
