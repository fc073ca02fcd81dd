#pragma once

#include "controls/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class EditorPreferences;
class Parameter;

/** What distinguishes one utility window from another: its state entry, its
    title, looks and standard size. */
struct WindowDescription
{
    /** Entry in /-localprefs/windows (EditorPreferences::WindowIndex); 0, the main
        window's, for none. */
    int entry = 0;
    const char* title = "";
    juce::uint32 background = Palette::panelLight;
    int buttons = juce::DocumentWindow::allButtons;
    /** Index of the window's always-on-top flag in winontop; -1 for none. */
    int pin = -1;
    /** The window takes its content's size instead of a fixed one. */
    bool contentSized = false;
    /** Only the analyser resizes, with a corner resizer. */
    bool resizable = false;
    /** The standard size, also forced when a stored state is restored. */
    int width = 0, height = 0;
    /** The preference that makes the window compact; null for none. */
    Parameter* EditorPreferences::* compact = nullptr;
    /** The standard size while compact (0: the same as otherwise). */
    int compactWidth = 0, compactHeight = 0;
    /** The smallest size of a resizable window, normal and compact. */
    int minWidth = 0, minHeight = 0, compactMinWidth = 0, compactMinHeight = 0;
    /** Restoring a state keeps the stored size instead of the standard one. */
    bool keepsRestoredSize = false;
};

} // namespace orva
