/*
 * Builds a status node of two enumerations, the source and its pre/post position, both worded from
 * tables in MixerWords.
 */
#include "AnalyserSource.h"

#include "Parameter.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

AnalyserSource::AnalyserSource()
    : TreeNode ("rta", NodeKind::status, 0)
{
    source = appendChild (Parameter::enumeration ("source", 0, MixerWords::stripSources));
    pos = appendChild (Parameter::enumeration ("pos", 1, MixerWords::prePost));
}

} // namespace orva
