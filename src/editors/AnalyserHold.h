#pragma once

#include <functional>

namespace orva
{

/** How an EQ editor holds the mixer's analyser for the curve behind it:
    holder is the editor, strip the strip the curve is drawn for, or -1 when
    the analyser no longer shows there. */
using AnalyserHold = std::function<void (const void* holder, int strip)>;

} // namespace orva
