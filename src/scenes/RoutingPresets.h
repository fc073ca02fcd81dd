#pragma once

#include <string>

namespace orva
{

class TreeNode;

/** The twelve built-in routing presets: four each on the "USB Returns",
    "USB Sends" and "Strata" tabs. Each text starts with a title line that
    changes nothing (its address is the root, its first word no value),
    stored in the Windows-1252 code page as the mixer's own presets are, and
    goes on in the scene line format from the root. */
class RoutingPresets
{
public:
    static constexpr int perTab = 4;

    /** The preset's button text; null for a mode without presets or a
        button out of range. mode is that of RoutingModes. */
    static const char* buttonText (int mode, int button) noexcept;
    /** The preset's text; empty where buttonText is null. */
    static std::string text (int mode, int button);
    /** Sets the preset on the mixer tree as one undo step, like a routing
        scene: a patch half old and half new is no state to undo into. */
    static void apply (TreeNode& root, int mode, int button);
};

} // namespace orva
