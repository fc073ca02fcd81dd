/*
 * Chooses and makes the panel class for an effect type, and finds a slot's own values in a meter
 * message. create only constructs the panel; the caller places it and binds it to a slot. Until
 * then slot is null and slotMeters returns null.
 */
#include "EffectContent.h"

#include "CombinatorPanel.h"
#include "DeesserPanel.h"
#include "DualEffectPanel.h"
#include "GraphicEqPanel.h"
#include "LimiterPanel.h"
#include "ModDelayPanel.h"
#include "UltimoCompressorPanel.h"
#include "VintageReverbPanel.h"
#include "VintageRoomPanel.h"
#include "EffectPanel.h"
#include "EffectPanelTable.h"
#include "NeedlePanel.h"
#include "model/EffectTypes.h"
#include "model/EffectSlot.h"


namespace orva
{

namespace
{
}

EffectContent::EffectContent()
{
    setSize (width, height);
    // JUCE paints nothing behind an opaque component, so each panel must fill its whole area.
    setOpaque (true);
}

std::unique_ptr<EffectContent> EffectContent::create (int type, EffectWindowState& local)
{
    using Panel = EffectPanelTable::Panel;
    const auto panel = EffectPanelTable::rowFor (type).panel;
    // The first match wins, so a row's ultimoCompressor goes before the needle test, and that test
    // before the remaining panels.
    if (panel == Panel::ultimoCompressor)
        return std::make_unique<UltimoCompressorPanel> (type, local);
    if (NeedlePanel::hasNeedle (type))
        return std::make_unique<NeedlePanel> (type, local);
    if (panel == Panel::modDelay)
        return std::make_unique<ModDelayPanel> (type, local);
    if (panel == Panel::combinator)
        return std::make_unique<CombinatorPanel> (type, local);
    if (panel == Panel::vintageRoom)
        return std::make_unique<VintageRoomPanel> (type);
    if (panel == Panel::graphicEq)
        return std::make_unique<GraphicEqPanel> (type);
    if (panel == Panel::dualEffect)
        return std::make_unique<DualEffectPanel> (type);
    if (type == EffectTypes::typeOfWord ("LIM"))
        return std::make_unique<LimiterPanel> (type);
    if (type == EffectTypes::typeOfWord ("DES") || type == EffectTypes::typeOfWord ("DES2"))
        return std::make_unique<DeesserPanel> (type);
    if (type == EffectTypes::typeOfWord ("VREV"))
        return std::make_unique<VintageReverbPanel> (type);
    // A type with no special case gets the plain panel.
    return std::make_unique<EffectPanel> (type);
}

const int16_t* EffectContent::slotMeters (const ChangeMessage& m) const noexcept
{
    const auto* values = m.meterValues (MeterStream::effects);
    if (values == nullptr || slot == nullptr)
        return nullptr;
    // Slots lie one after another: slot id 2 starts at 2 * metersPerSlot.
    return values + metersPerSlot * slot->id;
}

} // namespace orva
