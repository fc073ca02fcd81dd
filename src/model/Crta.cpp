/*
 * Builds the rta status node from two choices; pos shares its word list with the pos of Crtasetup.
 */
#include "Crta.h"

#include "Cparam.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

Crta::Crta()
    : Cnode ("rta", NodeKind::status, 0)
{
    source = appendChild (Cparam::enumeration ("source", 0, MixerWords::stripSources));
    pos = appendChild (Cparam::enumeration ("pos", 1, MixerWords::prePost));
}

} // namespace orva
