#pragma once

#include "MixerRoot.h"

#include <memory>

namespace orva
{

/** Builds the complete mixer tree with its paths. Nothing is announced while
    building, and every value stays unconfirmed (not valid) until the mixer,
    a file or the user sets it. */
std::unique_ptr<MixerRoot> buildMixerTree();

} // namespace orva
