#include "UserStripSet.h"

#include "Parameter.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

UserStripSet::UserStripSet (const char* setName, int setId)
    : TreeNode (setName, NodeKind::localPrefs, setId)
{
    count = appendChild (Parameter::integer ("count", 0, 0, capacity));
    showmix = appendChild (Parameter::enumeration ("showmix", 1, MixerWords::offOn));

    // The strips are read and written as one line in order, never by name.
    for (int i = 0; i < capacity; ++i)
        channels[i] = appendChild (Parameter::integer ("channel", i, 0, 36));
}

} // namespace orva
