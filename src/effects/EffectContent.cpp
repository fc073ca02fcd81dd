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
    setOpaque (true);
}

std::unique_ptr<EffectContent> EffectContent::create (int type, EffectWindowState& local)
{
    const juce::String panelClass (EffectPanelTable::rowFor (type).className);
    if (panelClass == "UltimoCompressorPanel")
        return std::make_unique<UltimoCompressorPanel> (type, local);
    if (NeedlePanel::hasNeedle (type))
        return std::make_unique<NeedlePanel> (type, local);
    if (panelClass == "ModDelayPanel")
        return std::make_unique<ModDelayPanel> (type, local);
    if (panelClass == "CombinatorPanel")
        return std::make_unique<CombinatorPanel> (type, local);
    if (panelClass == "VintageRoomPanel")
        return std::make_unique<VintageRoomPanel> (type);
    if (panelClass == "GraphicEqPanel")
        return std::make_unique<GraphicEqPanel> (type);
    if (panelClass == "DualEffectPanel")
        return std::make_unique<DualEffectPanel> (type);
    if (type == EffectTypes::typeOfWord ("LIM"))
        return std::make_unique<LimiterPanel> (type);
    if (type == EffectTypes::typeOfWord ("DES") || type == EffectTypes::typeOfWord ("DES2"))
        return std::make_unique<DeesserPanel> (type);
    if (type == EffectTypes::typeOfWord ("VREV"))
        return std::make_unique<VintageReverbPanel> (type);
    return std::make_unique<EffectPanel> (type);
}

const int16_t* EffectContent::slotMeters (const ChangeMessage& m) const noexcept
{
    const auto* values = m.meterValues (MeterStream::effects);
    if (values == nullptr || slot == nullptr)
        return nullptr;
    return values + metersPerSlot * slot->id;
}

} // namespace orva
