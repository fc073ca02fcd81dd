/*
 * Finds the strips that compete for an effect slot and carries out a new insert choice. choose()
 * collects the clashing holders. With none it goes straight to take(); otherwise it asks first and
 * releases the holders before take() sets the value. take() may then ask a second question, about
 * the slot's mode.
 */
#include "InsertRule.h"

#include "Strip.h"
#include "StripInsert.h"
#include "EffectSlot.h"
#include "Parameter.h"
#include "MixerRoot.h"
#include "QuestionBox.h"

namespace orva
{

int InsertRule::slotOf (int stripIndex, int value) noexcept
{
    if (value <= 0)
        return -1;
    // Integer division joins the two halves: values 3 and 4 both give slot 1, which the main LR
    // reaches with value 2.
    return stripIndex == Strip::mainLR ? value - 1 : (value - 1) / 2;
}

bool InsertRule::clash (int stripA, int valueA, int stripB, int valueB) noexcept
{
    const int slot = slotOf (stripA, valueA);
    // Without the test for a negative slot, two strips that are both "OFF" would clash, since -1
    // equals -1.
    if (slot < 0 || slot != slotOf (stripB, valueB))
        return false;
    // The main LR's stereo insert takes both halves of its slot.
    return stripA == Strip::mainLR || stripB == Strip::mainLR || valueA == valueB;
}

std::vector<Parameter*> InsertRule::holders (const MixerRoot& mixer, int stripIndex, int value)
{
    std::vector<Parameter*> found;
    for (auto* other : mixer.channels)
        if (other != nullptr && other->id != stripIndex && other->insert != nullptr
            && clash (stripIndex, value, other->id, other->insert->sel->getIndex()))
            found.push_back (other->insert->sel);
    return found;
}

void InsertRule::choose (MixerRoot& mixer, QuestionBox& questions, int stripIndex, int value,
                         std::function<void (bool)> taken)
{
    auto* sel = mixer.channels[stripIndex]->insert->sel;
    // taken is not called on this path.
    if (value == sel->getIndex())
        return;

    auto held = holders (mixer, stripIndex, value);
    if (held.empty())
    {
        take (mixer, questions, stripIndex, value);
        if (taken)
            taken (true);
        return;
    }

    // The callback holds mixer and questions by reference, so both must outlive the open question.
    // held is a copy of the list found before asking.
    questions.ask (QuestionBox::Icon::question, "Insert position already in use!", "Do you want to overwrite?",
                   { "Overwrite", "Cancel" },
                   [&mixer, &questions, stripIndex, value, held, taken = std::move (taken)] (int answer) {
                       const bool overwrite = answer == 0;
                       if (overwrite)
                       {
                           // The old holders go to "OFF" before the new value is set, so the slot
                           // is not claimed twice in between.
                           for (auto* other : held)
                               other->setIndex (0);
                           take (mixer, questions, stripIndex, value);
                       }
                       if (taken)
                           taken (overwrite);
                   });
}

void InsertRule::take (MixerRoot& mixer, QuestionBox& questions, int stripIndex, int value)
{
    mixer.channels[stripIndex]->insert->sel->setIndex (value);

    const int slot = slotOf (stripIndex, value);
    // "OFF" has no slot, and -1 must not reach the fxUnits index below.
    if (slot < 0)
        return;
    auto* slotInsert = mixer.fxUnits[slot]->insert;
    if (slotInsert->getIndex() != 0)
        return;
    // The channel keeps its choice whatever the answer.
    questions.ask (QuestionBox::Icon::question, "Side-chain Effect!", "Switch to Insert mode?", { "Insert on", "Cancel" },
                   [slotInsert] (int answer) {
                       if (answer == 0)
                           slotInsert->setIndex (1);
                   });
}

} // namespace orva
