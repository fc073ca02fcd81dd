#pragma once

#include "EffectPicture.h"
#include "EffectTap.h"
#include "controls/ViewWatcher.h"
#include "controls/LevelMeter.h"
#include "controls/TextSwitch.h"
#include "controls/ValueSelector.h"
#include "surface/ChannelPage.h"

#include <array>
#include <functional>
#include <memory>

namespace orva
{

class MixerRoot;
class EditorState;

/** The "FX" tab of the fader section: the four effect slots side by side,
    each with its type, picture, tap tempo, insert switch, insert targets and
    level meters. It owns the slots' tap records, which the effect windows
    share. */
class ChannelEffect : public ChannelPage,
                      public juce::Button::Listener,
                      public juce::ComboBox::Listener,
                      private juce::Timer
{
public:
    static constexpr int slots = 4, halves = 2;
    /** Target items of an insert box: "OFF", 16 channels, 6 buses, "Main LR". */
    static constexpr int targetCount = 24, mainTarget = 23;

    struct Links
    {
        /** Opens (or brings up to date) the effect window of a slot. */
        std::function<void (int slot)> openEffectWindow;
    };

    ChannelEffect (MixerRoot& mixer, Links links);
    ~ChannelEffect() override;

    /** Places half A (0) or B (1) of a slot on a target (0 "OFF" .. 23 "Main LR"). */
    void setInsertTarget (int slot, int half, int target);
    /** One tap on a slot's tap button, at now (a monotonic millisecond clock). */
    void tapTempo (int slot, uint32_t now);
    EffectTap& getTap (int slot) noexcept { return taps[(size_t) slot]; }

    void refreshAll() override;
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** The strip index of a target item, -1 for "OFF". */
    static int stripOfTarget (int target) noexcept;

    struct Column
    {
        juce::Label title;
        ValueSelector type;
        juce::TextButton rack { "Rack" };
        EffectPicture picture;
        LevelMeter input { LevelMeter::Type::levelCompact, 2 }, output { LevelMeter::Type::levelCompact, 2 };
        juce::TextButton tap { "Tap" };
        TextSwitch insert;
        std::array<TextSwitch, halves> insertOn;
        std::array<juce::ComboBox, halves> target;
    };
    Column& getColumn (int slot) noexcept { return *columns[(size_t) slot]; }

private:
    void recordArrived (const ChangeMessage& m) override;
    void refreshTargets();
    void showType (int slot);
    void timerCallback() override;
    void followBlinks();
    int baseX (int slot) const noexcept { return 100 + slot * (getWidth() / slots); }

    MixerRoot& mixer;
    Links links;
    std::array<EffectTap, slots> taps;
    std::array<std::unique_ptr<Column>, slots> columns;
    ViewWatcher view { *this, [this] { followBlinks(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelEffect)
};

} // namespace orva
