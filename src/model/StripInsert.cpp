#include "StripInsert.h"

#include "Strip.h"
#include "Parameter.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    // The main LR takes a whole stereo effect, every other strip one side.
    const char* const stereoSlots[] = { "OFF", "Fx1", "Fx2", "Fx3", "Fx4" };
    const char* const slotSides[] = { "OFF", "Fx1A", "Fx1B", "Fx2A", "Fx2B", "Fx3A", "Fx3B", "Fx4A", "Fx4B" };
}

StripInsert::StripInsert (int a)
    : TreeNode ("insert", NodeKind::insert, a)
{
    on = appendChild (Parameter::enumeration ("on", 0, MixerWords::offOn));

    if (a == Strip::mainLR)
        sel = appendChild (Parameter::enumeration ("sel", 1, stereoSlots));
    else
        sel = appendChild (Parameter::enumeration ("sel", 1, slotSides));
}

} // namespace orva
