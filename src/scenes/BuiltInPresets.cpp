/*
 * Holds the preset texts and writes one of them into a channel through its text reader. The public
 * apply functions look up a text and a name for the undo label, and the private apply wraps the
 * writing in one edit step and, where needed, a write batch.
 */
#include "BuiltInPresets.h"

#include "model/EditJournal.h"
#include "model/EditStep.h"
#include "model/TreeNode.h"
#include "model/WriteBatch.h"

#include <cstring>
#include <optional>

namespace orva
{

namespace
{
    const char* const gatePresets[BuiltInPresets::gatePresetCount] = {
        "/gate ON GATE -32.5 60.0 8 12.6 116 SELF\n"
        "/gate/filter ON HC12 101.4\n",

        "/gate ON EXP4 -56.0 60.0 5 31.7 101 SELF\n"
        "/gate/filter ON 3.0 479.8\n",

        "/gate ON EXP2 -41.0 60.0 12  126 752 SELF\n"
        "/gate/filter OFF 3.0 990.9\n",

        "/gate ON EXP2 -44.0 60.0 16  126 983 SELF\n"
        "/gate/filter ON 3.0 611.0\n"
    };

    const char* const dynPresets[BuiltInPresets::dynPresetCount] = {
        "/dyn ON COMP RMS LOG -30.0 4.0 2 6.00 16 0.32 116 100 SELF\n"
        "/dyn/filter OFF HC12 176.2\n",

        "/dyn ON COMP PEAK LOG -26.0 3.0 1 0.00 18 3.99 77 100 SELF\n"
        "/dyn/filter OFF 3.0 611.0\n",

        "/dyn ON COMP PEAK LOG -31.0 3.0 2 6.00 24 0.63 18 100 SELF\n"
        "/dyn/filter OFF 2.0 532.1\n",

        "/dyn ON COMP PEAK LOG -25.5 3.0 2 6.00 10 10.0 151 100 SELF\n"
        "/dyn/filter ON 3.0 611.0\n"
    };

    // Both texts carry the same comment line, the six-band one included.
    const char* const fourBandEqInit =
        "# console eq 4 band init file \n"
        "eq/1 PEQ 125 0 2\n"
        "eq/2 PEQ 500 0 2\n"
        "eq/3 PEQ 2000 0 2\n"
        "eq/4 HShv 10k 0 2\n";

    const char* const sixBandEqInit =
        "# console eq 4 band init file \n"
        "eq/1 LShv 80 0 2\n"
        "eq/2 PEQ 160 0 2\n"
        "eq/3 PEQ 500 0 2\n"
        "eq/4 PEQ 2000 0 2\n"
        "eq/5 PEQ 5000 0 2\n"
        "eq/6 HShv 10k 0 2\n";
}

const char* BuiltInPresets::gatePresetText (int n) noexcept
{
    // Presets count from 1 and the array from 0, so n = 4 reads entry 3 and n = 5 gives null.
    return n >= 1 && n <= gatePresetCount ? gatePresets[n - 1] : nullptr;
}

const char* BuiltInPresets::dynPresetText (int n) noexcept
{
    return n >= 1 && n <= dynPresetCount ? dynPresets[n - 1] : nullptr;
}

const char* BuiltInPresets::eqInitText (int bands) noexcept
{
    return bands == 4 ? fourBandEqInit : sixBandEqInit;
}

bool BuiltInPresets::apply (TreeNode& channel, const char* text, const std::string& what, QuestionBox* told) noexcept
{
    // An unknown preset number arrives here as null and leaves before a label, an edit step or a
    // batch is made.
    if (text == nullptr)
        return false;
    const auto label = EditJournal::label (channel.path) + " " + what;
    const EditStep step (channel, label);
    // The optional lets the scope outlive the branch that opens it, so that it still covers
    // applyText below. With told a new batch is opened even inside another one; without it, only
    // when none is current. Being declared after step, the scope ends before the edit step does.
    std::optional<WriteBatch::Scope> confirmed;
    if (told != nullptr)
        confirmed.emplace (WriteBatch::toldTo (*told, label, incompleteTitle), true);
    else if (WriteBatch::current() == nullptr)
        confirmed.emplace (std::make_shared<WriteBatch> (label), true);
    return channel.applyText (text, (int) std::strlen (text));
}

bool BuiltInPresets::applyGatePreset (TreeNode& channel, int n, QuestionBox* told) noexcept
{
    return apply (channel, gatePresetText (n), "gate preset " + std::to_string (n), told);
}

bool BuiltInPresets::applyDynPreset (TreeNode& channel, int n, QuestionBox* told) noexcept
{
    return apply (channel, dynPresetText (n), "comp preset " + std::to_string (n), told);
}

bool BuiltInPresets::applyEqInit (TreeNode& channel, int bands, QuestionBox* told) noexcept
{
    // eqInitText gives a text for every band count, so the null exit of apply is not taken here.
    return apply (channel, eqInitText (bands), "EQ reset", told);
}

} // namespace orva
