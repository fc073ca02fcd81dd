#pragma once

#include "ChannelEdgeFields.h"

#include "controls/ImageSwitch.h"
#include "controls/TickBox.h"
#include "controls/ScaledFader.h"
#include "controls/LinearFader.h"
#include "controls/ValueBox.h"
#include "surface/ChannelPage.h"
#include "model/Strip.h"
#include "surface/NameField.h"

#include <array>
#include <memory>
#include <vector>

namespace orva
{

class Strip;
class StripSend;
class EditorState;
class MixerRoot;

/** The "Sends" tab. For an input channel or return, its ten sends (buses
    1 to 6 and effect sends 1 to 4) with their taps, levels, on switches and
    the pans of linked bus pairs; for a bus or effect send, the tap by which
    every channel feeds it, one column per channel. */
class ChannelSends : public ChannelPage
{
public:
    static constexpr int sendCount = 10;
    static constexpr int busSends = 6;
    static constexpr int tapCount = 6;
    static constexpr int sourceCount = 21; // channels, aux and effect returns
    static constexpr int panCount = 3;
    static constexpr int grpTap = 5;
    static constexpr int firstSendLevel = 26;

    ChannelSends (MixerRoot& mixer, EditorState& local);

    void showChannel (int index) override;
    void refreshAll() override;

    int getChannel() const noexcept { return channel; }
    bool showsContent() const noexcept { return contentShown; }
    bool showsDestinations() const noexcept { return contentShown && channel >= Strip::firstBus; }
    /** Row r (a send in the channel view, a channel in the destination
        view), tap k. */
    TickBox& getTap (int row, int k) noexcept { return *taps[(size_t) (row * tapCount + k)]; }
    ScaledFader& getLevel (int i) noexcept { return *levels[(size_t) i]; }
    ValueBox& getLevelBox (int i) noexcept { return *boxes[(size_t) i]; }
    ImageSwitch& getSendOn (int i) noexcept { return sendOn[(size_t) i]; }
    LinearFader& getPan (int k) noexcept { return pans[(size_t) k]; }
    NameField& getDestinationName (int i) noexcept { return *names[(size_t) i]; }
    ImageSwitch& getSendsLink() noexcept { return sendsLink; }
    ChannelEdgeFields& getFields() noexcept { return fields; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void recordArrived (const ChangeMessage& m) override;
    void showSends (Strip& strip);
    void showDestination();
    void showName (int i);
    void showPans();
    StripSend* sendOf (int source, int send) const noexcept;
    bool pairLinked (int k) const noexcept;
    bool tapOfShownSends (const Parameter& p) const noexcept;
    void chooseTap (int row, int tap);

    MixerRoot& mixer;
    EditorState& local;

    std::vector<std::unique_ptr<TickBox>> taps;
    std::array<ImageSwitch, busSends> sendOn;
    std::vector<std::unique_ptr<ScaledFader>> levels;
    std::vector<std::unique_ptr<ValueBox>> boxes;
    std::vector<std::unique_ptr<NameField>> names;
    std::array<LinearFader, panCount> pans { LinearFader (LinearFader::FaderKind::horizontal), LinearFader (LinearFader::FaderKind::horizontal), LinearFader (LinearFader::FaderKind::horizontal) };
    ImageSwitch sendsLink { "sends link" };
    ChannelEdgeFields fields;

    int channel = 0;
    bool contentShown = false;
    /** The channel the channel view showed last: the destination view
        marks its column. */
    int lastSendsChannel = Strip::mainLR;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelSends)
};

} // namespace orva
