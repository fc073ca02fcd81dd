#pragma once

#include "CombinatorBandMeter.h"
#include "EffectPanel.h"
#include "controls/FxButton.h"
#include "controls/ClickArea.h"

#include <array>
#include <memory>

namespace orva
{

class EffectWindowState;

/** The combinator, one layer per page: the knobs and switches of its row in
    the panel table, of which Thr, Gain and Lock follow the band chosen in
    the window state's `fxcombisel`; five band meters with a button under
    each that chooses its band; a band-solo switch kept in the window
    state's button 3 and mirrored to `SoloBd`; and two lights in buttons 1
    and 2, SBC and PEAK, that show and choose `MeterSel`. */
class CombinatorPanel : public EffectPanel
{
public:
    static constexpr int bands = 5, perLayer = 29;
    /** The window state's buttons (from 0): the lights and the solo switch. */
    static constexpr int sbcLight = 0, peakLight = 1, soloButton = 2;

    enum class BandPart { threshold, gain, lock };

    CombinatorPanel (int type, EffectWindowState& local);

    bool handleMessage (const ChangeMessage& message) override;
    void bindSlot (EffectSlot& slot, int page, int type) override;
    void paint (juce::Graphics&) override;

    CombinatorBandMeter& meter (int k) noexcept { return meters[(size_t) k]; }
    juce::Button& bandButton (int k) noexcept { return *bandButtons[(size_t) k]; }
    FxButton& soloSwitch() noexcept { return *solo; }
    /** sbcLight or peakLight. */
    FxButton& light (int k) noexcept { return *lights[(size_t) k]; }

    /** The parameter (from 0) of a band's (1 to 5) Thr, Gain or Lock on a layer. */
    static int bandParameter (BandPart part, int band, int layer) noexcept;
    /** `SoloBd` for the solo switch and the chosen band (1 to 5): the band, or OFF. */
    static int soloFor (bool on, int band) noexcept { return on ? band : 0; }
    /** Whether the SBC and PEAK lights are on for a `MeterSel`. */
    static std::array<bool, 2> lightsFor (int meterSelection) noexcept;
    /** `MeterSel` after a light has been turned on or off. */
    static int selectionAfterTurn (int light, bool on) noexcept;

private:
    int layer() const noexcept { return page; }
    int band() const noexcept;
    Parameter* layerParameter (int index) const noexcept;
    CombinatorBandMeter::Mode mode() const noexcept;

    void bindBand();
    void chooseBand (int k);
    void showSolo();
    void soloTurned();
    void showLights();
    void lightTurned (int k);

    EffectWindowState& local;
    std::array<CombinatorBandMeter, bands> meters;
    std::array<std::unique_ptr<ClickArea>, bands> bandButtons;
    std::unique_ptr<FxButton> solo;
    std::array<std::unique_ptr<FxButton>, 2> lights;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CombinatorPanel)
};

} // namespace orva
