#include "StripMix.h"

#include "Strip.h"
#include "Parameter.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

StripMix::StripMix (int a)
    : TreeNode ("mix", NodeKind::mix, a)
{
    on = appendChild (Parameter::enumeration ("on", 0, MixerWords::offOn));
    fader = appendChild (Parameter::real ("fader", 1, -144.0f, 10.0f, 1024, "#f"));

    if (a < Strip::firstFxSend)
        lr = appendChild (Parameter::enumeration ("lr", 2, MixerWords::offOn));

    if (a < Strip::firstFxSend || a == Strip::mainLR)
    {
        pan = appendChild (Parameter::real ("pan", 3, -100.0f, 100.0f, 101, "%+f"));
        // Stored without the setter: building announces nothing and leaves
        // the value unconfirmed until the mixer or a file sets it.
        pan->index = pan->indexForReal (0.0f);
    }

    if (a < Strip::firstBus)
        addSends (a);
}

void StripMix::addSends (int a)
{
    for (int d = 0; d < StripSend::count; ++d)
        sends[d] = appendChild (new StripSend (d + 1, a));

    for (int d = 0; d < StripSend::busSends; ++d)
        sends[d]->panLink = sends[d & ~1]->pan;
}

} // namespace orva
