#include "EffectContent.h"

#include "Cfxlimiter.h"
#include "EffectPanel.h"
#include "EffectTypes.h"
#include "model/Cfxunit.h"

#include <cstring>

namespace orva
{

namespace
{
    constexpr int effectMeterStream = 3;
}

EffectContent::EffectContent()
{
    setSize (width, height);
    setOpaque (true);
}

std::unique_ptr<EffectContent> EffectContent::create (int type)
{
    if (std::strcmp (EffectTypes::word (type), "LIM") == 0)
        return std::make_unique<Cfxlimiter> (type);
    return std::make_unique<EffectPanel> (type);
}

const int16_t* EffectContent::slotMeters (const ChangeMessage& m) const noexcept
{
    if (m.letter != 'M' || m.id != effectMeterStream || m.pointer == nullptr || slot == nullptr)
        return nullptr;
    return static_cast<const int16_t*> (m.pointer) + metersPerSlot * slot->id;
}

} // namespace orva
