/*
 * Finds a strip's gate or compressor in the mixer tree and gathers borrowed pointers to the
 * parameters both have in common, so that callers can treat the two alike.
 */
#include "DynamicsSection.h"

#include "model/Strip.h"
#include "model/StripCompressor.h"
#include "model/StripGate.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"

namespace orva
{

namespace
{
    template <class Node>
    void take (DynamicsSection& s, Node* n) noexcept
    {
        // Leaving node null is what makes exists, isRecordOf and isOn report false for a missing
        // section.
        if (n == nullptr)
            return;

        s.node = n;
        s.on = n->on;
        s.attack = n->attack;
        s.hold = n->hold;
        s.release = n->release;
        s.filter = n->filter;
    }
}

DynamicsSection DynamicsSection::of (const MixerRoot& mixer, int stripIndex, int kind) noexcept
{
    DynamicsSection s;
    if (stripIndex < 0 || stripIndex >= Strip::count || mixer.channels[stripIndex] == nullptr)
        return s;

    const auto& strip = *mixer.channels[stripIndex];
    // The argument stores the typed pointer and passes it on in one go, so at most one of gate and
    // dyn is ever set here.
    if (kind == gateKind)
        take (s, s.gate = strip.gate);
    else
        take (s, s.dyn = strip.dyn);
    return s;
}

bool DynamicsSection::isRecordOf (const ChangeMessage& m) const noexcept
{
    return node != nullptr && m.isFor (node->kind, node->id);
}

bool DynamicsSection::isOn() const noexcept
{
    return on != nullptr && on->getIndex() == 1;
}

} // namespace orva
