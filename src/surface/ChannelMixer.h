#pragma once

#include "ChannelPage.h"
#include "MixerStrip.h"

#include <array>
#include <functional>
#include <memory>

namespace orva
{

class EditorState;
class MixerRoot;

/** The "Mixer" tab: a mixer strip for each of the 16 input channels, the
    aux return and the four effect returns, side by side, so that the gains,
    processing and sends of every channel are in view at once. */
class ChannelMixer : public ChannelPage
{
public:
    static constexpr int stripCount = 21;

    /** openTab selects a tab of the fader section (a click on a strip's
        thumbnail opens the editor of that section). */
    ChannelMixer (MixerRoot& mixer, EditorState& local, std::function<void (int tab)> openTab);

    /** The tab is shown, or another channel selected: every strip afresh. */
    void showChannel (int) override { refreshAll(); }
    void refreshAll() override;

    MixerStrip& getStrip (int i) noexcept { return *strips[(size_t) i]; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void recordArrived (const ChangeMessage& m) override;

    MixerRoot& mixer;
    std::array<std::unique_ptr<MixerStrip>, stripCount> strips;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelMixer)
};

} // namespace orva
