#pragma once

#include "TreeNode.h"

#include "model/EffectTypes.h"

#include <atomic>
#include <mutex>

namespace orva
{

class EffectParameter;
class Parameter;

/** One effect slot /fx/1../fx/4: its effect type, its insert switch and the
    64 parameters whose meaning the type decides.

    When the type changes the slot redefines its parameters in place for the
    new type: those beyond the type's count become inactive. Offline it then
    sets each of them to the type's default, as the mixer does itself; while
    a mixer is connected the values stay until the mixer reports its own, but
    no longer count as the mixer's: the mixer has reset them, so a value set
    next is sent even where it equals the one the editor still holds.
*/
class EffectSlot : public TreeNode
{
public:
    static constexpr int count = 4;
    static constexpr int parameterCount = EffectTypes::maxParameterCount;
    static constexpr int typeCount = EffectTypes::typeCount;
    static constexpr int typeIdBase = 100;

    explicit EffectSlot (int unitIndex);

    void childChanged (int childId) override;

    /** Sets every parameter of the slot's type to its default and the unused
        ones to their one value, as choosing the type does offline. */
    void loadDefaults() noexcept;

    /** Gives parameter one parameter of an effect type's definition (index
        from 0); an index beyond the type's parameters makes it inactive. */
    static void defineEffectParameter (int type, int index, EffectParameter& parameter) noexcept;

    /** True while loadDefaults sets the values: what it sets is caused by
        the type, not edited for itself. */
    bool isResetting() const noexcept { return resetting.load(); }

    Parameter* type = nullptr;   // id 100 + slot index
    Parameter* insert = nullptr; // id slot index
    TreeNode* par = nullptr;
    EffectParameter* pars[parameterCount] {};

private:
    void effectTypeChanged() noexcept;
    void insertChanged() noexcept;
    bool mixerConnected() const noexcept;

    // Type changes can come from the GUI and from the queue thread at once;
    // the parameters take the shape of one type at a time.
    std::mutex shapeLock;
    std::atomic<int> shapedType { -1 };
    std::atomic<bool> resetting { false };
};

} // namespace orva
