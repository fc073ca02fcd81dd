#pragma once

#include "ChannelEdgeFields.h"

#include "controls/Cfaderscale.h"
#include "controls/gButton.h"
#include "controls/gMeter.h"
#include "controls/iButton.h"
#include "controls/xFader.h"
#include "controls/xTextbox.h"
#include "surface/ChannelPage.h"

#include <array>
#include <vector>

namespace orva
{

class Cchannel;
class Clocal;
class Croot;

/** The "Main" tab: the selected strip's main stereo assignment and pan or
    balance, its DCA and mute-group memberships and, for input channels,
    its auto-mix group and weight. What a strip does not have is hidden:
    effect sends show only the groups, main LR only its balance. */
class ChannelOutput : public ChannelPage,
                      public juce::Button::Listener
{
public:
    static constexpr int groupCount = 4;
    static constexpr int automixStream = 7;

    ChannelOutput (Croot& mixer, Clocal& local);
    ~ChannelOutput() override;

    void showChannel (int index) override;
    void refreshAll() override;

    int getChannel() const noexcept { return channel; }
    bool showsContent() const noexcept { return contentShown; }
    iButton& getMainStereo() noexcept { return mainStereo; }
    xFader& getPan() noexcept { return pan; }
    gButton& getDcaButton (int k) noexcept { return dcaButtons[(size_t) k]; }
    gButton& getMuteButton (int k) noexcept { return muteButtons[(size_t) k]; }
    gButton& getAutomixButton (int i) noexcept { return automixButtons[(size_t) i]; }
    gMeter& getAutomixMeter() noexcept { return automixMeter; }
    xFader& getWeight() noexcept { return weight; }
    ChannelEdgeFields& getFields() noexcept { return fields; }

    /** A group or auto-mix button: the page works out the new membership. */
    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void recordArrived (const ChangeMessage& m) override;
    void showGroups();
    void colourDcaButton (int k);
    void showAutomixMeter (const int16_t* values);

    Croot& mixer;
    Clocal& local;

    iButton mainStereo { "main stereo" };
    xFader pan { xFader::horizontal };
    xTextbox panBox { "pan" };
    std::array<gButton, 2> automixButtons { gButton ("X"), gButton ("Y") };
    std::array<gButton, groupCount> dcaButtons { gButton ("1"), gButton ("2"), gButton ("3"), gButton ("4") };
    std::array<gButton, groupCount> muteButtons { gButton ("1"), gButton ("2"), gButton ("3"), gButton ("4") };
    xFader weight;
    Cfaderscale weightScale { 8 };
    xTextbox weightBox { "weight" };
    gMeter automixMeter { gMeter::reduction12 };
    ChannelEdgeFields fields;
    std::vector<juce::Component*> content;

    int channel = 0;
    bool contentShown = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelOutput)
};

} // namespace orva
