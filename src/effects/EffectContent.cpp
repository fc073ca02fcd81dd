#include "EffectContent.h"

#include "Cfxdeesser.h"
#include "Cfxlimiter.h"
#include "Cfxvntrev.h"
#include "EffectPanel.h"
#include "EffectTypes.h"
#include "model/Cfxunit.h"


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
    if (type == EffectTypes::typeOfWord ("LIM"))
        return std::make_unique<Cfxlimiter> (type);
    if (type == EffectTypes::typeOfWord ("DES") || type == EffectTypes::typeOfWord ("DES2"))
        return std::make_unique<Cfxdeesser> (type);
    if (type == EffectTypes::typeOfWord ("VREV"))
        return std::make_unique<Cfxvntrev> (type);
    return std::make_unique<EffectPanel> (type);
}

const int16_t* EffectContent::slotMeters (const ChangeMessage& m) const noexcept
{
    if (m.letter != 'M' || m.id != effectMeterStream || m.pointer == nullptr || slot == nullptr)
        return nullptr;
    return static_cast<const int16_t*> (m.pointer) + metersPerSlot * slot->id;
}

} // namespace orva
