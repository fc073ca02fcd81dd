#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** The mixer's analyser settings (/-prefs/rta). */
class AnalyserPreferences : public TreeNode
{
public:
    AnalyserPreferences();

    Parameter* det = nullptr;
    Parameter* decay = nullptr;
    Parameter* peakhold = nullptr;
};

} // namespace orva
