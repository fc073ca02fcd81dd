#pragma once

#include <string>

namespace orva
{

class QuestionBox;
class TreeNode;

/** The gate, compressor and EQ settings that the channel editors offer as
    presets, as text in the scene line format. Their addresses resolve from
    the channel they are applied to. */
class BuiltInPresets
{
public:
    static constexpr int gatePresetCount = 4;
    static constexpr int dynPresetCount = 4;

    /** The text of preset n (1..4); null for any other n. */
    static const char* gatePresetText (int n) noexcept;
    static const char* dynPresetText (int n) noexcept;
    /** The four-band text for channels and returns, the six-band text for
        buses and the main (and for any other band count). */
    static const char* eqInitText (int bands) noexcept;

    /** Apply the text to a channel-like node; true when every value of it
        was accepted. A preset number out of range changes nothing. Each is
        one undo step, like a preset file.

        Each value is written again until the mixer confirms it. With told,
        what it never confirms is told there as "Preset incomplete", with
        the count and the first node; without, the writes count for the
        caller's own batch where there is one (the EQ reset of a paste). */
    static bool applyGatePreset (TreeNode& channel, int n, QuestionBox* told = nullptr) noexcept;
    static bool applyDynPreset (TreeNode& channel, int n, QuestionBox* told = nullptr) noexcept;
    static bool applyEqInit (TreeNode& channel, int bands, QuestionBox* told = nullptr) noexcept;

    static constexpr const char* incompleteTitle = "Preset incomplete";

private:
    static bool apply (TreeNode& channel, const char* text, const std::string& what, QuestionBox* told) noexcept;
};

} // namespace orva
