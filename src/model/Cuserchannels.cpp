#include "Cuserchannels.h"

#include "Cparam.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

Cuserchannels::Cuserchannels (const char* setName, int setId)
    : Cnode (setName, NodeKind::localPrefs, setId)
{
    count = appendChild (Cparam::integer ("count", 0, 0, capacity));
    showmix = appendChild (Cparam::enumeration ("showmix", 1, MixerWords::offOn));

    // The strips are read and written as one line in order, never by name.
    for (int i = 0; i < capacity; ++i)
        channels[i] = appendChild (Cparam::integer ("channel", i, 0, 36));
}

} // namespace orva
