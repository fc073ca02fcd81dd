#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** The application's one command manager: created on first use, deleted
    when the main window closes (after the keys file was written). */
struct CommandManager
{
    /** Null once deleted. */
    static juce::ApplicationCommandManager* get();
    static void release();
};

} // namespace orva
