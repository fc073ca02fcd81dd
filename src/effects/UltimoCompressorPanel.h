#pragma once

#include "NeedlePanel.h"
#include "controls/FxButton.h"

#include <array>
#include <memory>

namespace orva
{

/** The ultimo compressor: a needle panel whose ratio is a row of lit
    buttons, "4", "8", "12" and "20" and "all", kept in the window state's
    buttons 1 to 5 and mirrored to the `Ratio` of the layer shown. */
class UltimoCompressorPanel : public NeedlePanel
{
public:
    static constexpr int buttons = 5, allButton = 4;
    /** `Ratio`'s words are "4", "8", "12", "20", "ALL": a button's index. */
    static constexpr int allRatio = 4;
    using Lights = std::array<bool, buttons>;

    UltimoCompressorPanel (int type, EffectWindowState& local);

    bool handleMessage (const ChangeMessage& message) override;
    void bindSlot (EffectSlot& slot, int page, int type) override;
    void paint (juce::Graphics&) override;

    FxButton& button (int k) noexcept { return *ratioButtons[(size_t) k]; }

    /** The buttons lit for a `Ratio`: its own, all of them for "ALL". */
    static Lights lightsFor (int ratio) noexcept;
    /** What turning button k on or off does, the lights being as they are
        after the turn: the `Ratio` to set and show (the present one to show
        its lights again), or -1 to leave the ratio and the lights alone. */
    static int ratioAfterTurn (int k, bool on, const Lights& lights, int ratio) noexcept;

private:
    void turned (int k);
    void showRatio();
    Parameter& light (int k) const noexcept;

    std::array<std::unique_ptr<FxButton>, buttons> ratioButtons;
    Parameter* ratio = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UltimoCompressorPanel)
};

} // namespace orva
