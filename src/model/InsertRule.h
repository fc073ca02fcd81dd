#pragma once

#include <functional>
#include <vector>

namespace orva
{

class Parameter;
class MixerRoot;
class QuestionBox;

/** What choosing an effect insert on a strip means, for every page that
    offers the choice.

    An input channel or bus inserts one half of an effect slot ("Fx2B",
    value 2 × slot + half + 1), the main LR a whole slot ("Fx2", value
    slot + 1); 0 is "OFF". Two strips' choices clash when they use the same
    slot and either is the main LR, or both take the same half. Taking an
    insert that another strip holds asks first and then takes it away from
    every holder; a slot that runs as a send effect is offered the switch to
    insert mode.
*/
class InsertRule
{
public:
    /** The effect slot 0..3 a strip's insert value uses; -1 for "OFF". */
    static int slotOf (int stripIndex, int value) noexcept;
    /** Whether two strips' insert values use the same effect. */
    static bool clash (int stripA, int valueA, int stripB, int valueB) noexcept;
    /** The insert selections of the other strips that clash with value on stripIndex. */
    static std::vector<Parameter*> holders (const MixerRoot& mixer, int stripIndex, int value);

    /** The user chose value for a strip's insert. taken (optional) says
        whether the strip took it: false when the user kept the other
        holder. A choice the strip already holds changes nothing. */
    static void choose (MixerRoot& mixer, QuestionBox& questions, int stripIndex, int value,
                        std::function<void (bool taken)> taken = {});

private:
    static void take (MixerRoot& mixer, QuestionBox& questions, int stripIndex, int value);
};

} // namespace orva
