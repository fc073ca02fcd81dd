#include "EffectContent.h"

#include "Cfxcombi.h"
#include "Cfxdeesser.h"
#include "Cfxdualfx.h"
#include "Cfxgeq.h"
#include "Cfxlimiter.h"
#include "Cfxmoddelay.h"
#include "Cfxulticomp.h"
#include "Cfxvntrev.h"
#include "Cfxvntroom.h"
#include "EffectPanel.h"
#include "EffectPanelTable.h"
#include "NeedlePanel.h"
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

std::unique_ptr<EffectContent> EffectContent::create (int type, Cfxnode& local)
{
    const juce::String panelClass (EffectPanelTable::rowFor (type).className);
    if (panelClass == "Cfxulticomp")
        return std::make_unique<Cfxulticomp> (type, local);
    if (NeedlePanel::hasNeedle (type))
        return std::make_unique<NeedlePanel> (type, local);
    if (panelClass == "Cfxmoddelay")
        return std::make_unique<Cfxmoddelay> (type, local);
    if (panelClass == "Cfxcombi")
        return std::make_unique<Cfxcombi> (type, local);
    if (panelClass == "Cfxvntroom")
        return std::make_unique<Cfxvntroom> (type);
    if (panelClass == "Cfxgeq")
        return std::make_unique<Cfxgeq> (type);
    if (panelClass == "Cfxdualfx")
        return std::make_unique<Cfxdualfx> (type);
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
