#pragma once

#include "PageRow.h"

#include <vector>

namespace orva
{

/** Every page of the editor, one row each, in the order in which change
    records reach them, which is also the order they are built in. */
namespace PageTable
{
    const std::vector<PageRow>& rows();
    /** The row whose window the command opens and closes; null for none. */
    const PageRow* forCommand (juce::CommandID command);
}

} // namespace orva
