#include "Cchmix.h"

#include "Cchannel.h"
#include "Cparam.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

Cchmix::Cchmix (int a)
    : Cnode ("mix", NodeKind::mix, a)
{
    on = appendChild (Cparam::enumeration ("on", 0, MixerWords::offOn));
    fader = appendChild (Cparam::real ("fader", 1, -144.0f, 10.0f, 1024, "#f"));

    if (a < Cchannel::firstFxSend)
        lr = appendChild (Cparam::enumeration ("lr", 2, MixerWords::offOn));

    if (a < Cchannel::firstFxSend || a == Cchannel::mainLR)
    {
        pan = appendChild (Cparam::real ("pan", 3, -100.0f, 100.0f, 101, "%+f"));
        // Stored without the setter: building announces nothing and leaves
        // the value unconfirmed until the mixer or a file sets it.
        pan->index = pan->indexForReal (0.0f);
    }

    if (a < Cchannel::firstBus)
        addSends (a);
}

void Cchmix::addSends (int a)
{
    for (int d = 0; d < Cchsend::count; ++d)
        sends[d] = appendChild (new Cchsend (d + 1, a));

    for (int d = 0; d < Cchsend::busSends; ++d)
        sends[d]->panLink = sends[d & ~1]->pan;
}

} // namespace orva
