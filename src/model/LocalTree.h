#pragma once

#include "EditorState.h"

#include <memory>

namespace orva
{

class MixerRoot;

/** Builds the editor-local tree with its paths, every value at its initial
    value (and marked valid: these are the editor's own values, not yet
    unconfirmed mixer values). The MIDI switches of the setup node take bits
    0..6 of the mixer tree's /-prefs/midiconfig when a mixer tree is given.
    Nothing is announced while building. */
std::unique_ptr<EditorState> buildLocalTree (const MixerRoot* mixer = nullptr);

} // namespace orva
