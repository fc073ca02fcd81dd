#include "EffectSlot.h"

#include "StripMix.h"
#include "EffectParameter.h"
#include "Parameter.h"
#include "MixerRoot.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    /** Every parameter below node, announced again as the mixer's: nothing
        is sent, every view of them refreshes. */
    void reannounceBelow (TreeNode& node) noexcept
    {
        for (auto* child = node.firstChildOrNull(); child != nullptr; child = node.childAfter (child))
        {
            if (child->isParameter())
                child->announceChange (*static_cast<Parameter*> (child), true);
            else
                reannounceBelow (*child);
        }
    }
}

EffectSlot::EffectSlot (int unit)
    : TreeNode (unit + 1, "%1d", NodeKind::effectUnit, unit)
{
    type = appendChild (Parameter::enumeration ("type", typeIdBase + unit, typeCount, EffectTypes::typeWords()));
    insert = appendChild (Parameter::enumeration ("insert", unit, MixerWords::offOn));
    par = appendChild (new TreeNode ("par", NodeKind::effectParameters, unit));

    // The ids tell slot and parameter number apart in one value.
    for (int n = 1; n <= parameterCount; ++n)
        pars[n - 1] = par->appendChild (new EffectParameter (n, unit + 256 * (n - 1)));

    // The slot starts as the first type with its defaults, still unconfirmed
    // (not valid) until the mixer, a file or the user sets them.
    for (int i = 0; i < parameterCount; ++i)
    {
        defineEffectParameter (0, i, *pars[i]);
        pars[i]->index = pars[i]->law().clamp (pars[i]->indexForReal (EffectTypes::effectDefault (0, i)));
    }
    shapedType = 0;
}

void EffectSlot::defineEffectParameter (int effectType, int index, EffectParameter& parameter) noexcept
{
    if (const auto* definition = EffectTypes::definition (effectType, index))
        parameter.define (*definition);
    else
        parameter.defineInactive();
}

void EffectSlot::childChanged (int childId)
{
    if (childId >= typeIdBase)
        effectTypeChanged();
    else
        insertChanged();
}

bool EffectSlot::mixerConnected() const noexcept
{
    const auto* sink = root()->changeSink();
    return sink != nullptr && sink->isConnected();
}

void EffectSlot::effectTypeChanged() noexcept
{
    bool reshaped = false;
    {
        // The type is read under the lock, so the last reshape follows the
        // last type set, whichever thread set it.
        std::lock_guard<std::mutex> lock (shapeLock);
        const int shape = type->getIndex();
        if (shape != shapedType.load())
        {
            for (int i = 0; i < parameterCount; ++i)
                defineEffectParameter (shape, i, *pars[i]);
            shapedType = shape;
            reshaped = true;
        }
    }

    if (! mixerConnected())
        loadDefaults();
    else if (reshaped)
        // The mixer resets the slot itself. A preset's PreDelay 20 over a
        // hall's 20 must still be sent, or the mixer keeps the new default.
        for (auto* p : pars)
            p->valid.store (false, std::memory_order_relaxed);
}

void EffectSlot::loadDefaults() noexcept
{
    // Set outside the shape lock: each value is announced, and announcing may
    // wait for room in the change queue. A type changed meanwhile ends this.
    const int shape = shapedType.load();
    const int n = EffectTypes::effectParameterCount (shape);
    resetting = true;
    for (int i = 0; i < parameterCount && shapedType.load() == shape; ++i)
    {
        if (i < n)
            pars[i]->setReal (EffectTypes::effectDefault (shape, i));
        else
            pars[i]->setIndex (0); // the one value of an unused parameter
    }
    resetting = false;
}

void EffectSlot::insertChanged() noexcept
{
    // A slot used as an insert has no effect return of its own in use, so
    // every view of its return strip has something to redraw.
    auto* mixerRoot = dynamic_cast<MixerRoot*> (root());
    if (mixerRoot == nullptr)
        return;

    if (auto* strip = mixerRoot->channels[Strip::firstFxReturn + id]; strip != nullptr && strip->mix != nullptr)
        reannounceBelow (*strip->mix);
}

} // namespace orva
