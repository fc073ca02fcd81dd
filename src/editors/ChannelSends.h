#pragma once

#include "ChannelEdgeFields.h"

#include "controls/iButton.h"
#include "controls/mFader.h"
#include "controls/xFader.h"
#include "controls/xTextbox.h"
#include "surface/ChannelPage.h"
#include "model/Cchannel.h"
#include "surface/NameField.h"

#include <array>
#include <memory>
#include <vector>

namespace orva
{

class Cchannel;
class Cchsend;
class Clocal;
class Croot;

/** The "Sends" tab. For an input channel or return, its ten sends (buses
    1 to 6 and effect sends 1 to 4) with their taps, levels, on switches and
    the pans of linked bus pairs; for a bus or effect send, the tap by which
    every channel feeds it, one column per channel. */
class ChannelSends : public ChannelPage,
                     public juce::Button::Listener
{
public:
    static constexpr int sendCount = 10;
    static constexpr int busSends = 6;
    static constexpr int tapCount = 6;
    static constexpr int sourceCount = 21; // channels, aux and effect returns
    static constexpr int panCount = 3;
    static constexpr int grpTap = 5;
    static constexpr int levelStream = 1, firstSendLevel = 26;

    ChannelSends (Croot& mixer, Clocal& local);
    ~ChannelSends() override;

    void showChannel (int index) override;
    void refreshAll() override;

    int getChannel() const noexcept { return channel; }
    bool showsContent() const noexcept { return contentShown; }
    bool showsDestinations() const noexcept { return contentShown && channel >= Cchannel::firstBus; }
    /** Row r (a send in the channel view, a channel in the destination
        view), tap k. */
    juce::ToggleButton& getTap (int row, int k) noexcept { return *taps[(size_t) (row * tapCount + k)]; }
    mFader& getLevel (int i) noexcept { return *levels[(size_t) i]; }
    xTextbox& getLevelBox (int i) noexcept { return *boxes[(size_t) i]; }
    iButton& getSendOn (int i) noexcept { return sendOn[(size_t) i]; }
    xFader& getPan (int k) noexcept { return pans[(size_t) k]; }
    NameField& getDestinationName (int i) noexcept { return *names[(size_t) i]; }
    iButton& getSendsLink() noexcept { return sendsLink; }
    ChannelEdgeFields& getFields() noexcept { return fields; }

    /** A tap button: the send (or, linked, the same send of every channel)
        takes its tap. */
    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void recordArrived (const ChangeMessage& m) override;
    void showSends (Cchannel& strip);
    void showDestination();
    void showName (int i);
    void showPans();
    Cchsend* sendOf (int source, int send) const noexcept;
    bool pairLinked (int k) const noexcept;
    bool tapOfShownSends (const Cparam& p) const noexcept;

    Croot& mixer;
    Clocal& local;

    std::vector<std::unique_ptr<juce::ToggleButton>> taps;
    std::array<iButton, busSends> sendOn;
    std::vector<std::unique_ptr<mFader>> levels;
    std::vector<std::unique_ptr<xTextbox>> boxes;
    std::vector<std::unique_ptr<NameField>> names;
    std::array<xFader, panCount> pans { xFader (xFader::horizontal), xFader (xFader::horizontal), xFader (xFader::horizontal) };
    iButton sendsLink { "sends link" };
    ChannelEdgeFields fields;

    int channel = 0;
    bool contentShown = false;
    /** The channel the channel view showed last: the destination view
        marks its column. */
    int lastSendsChannel = Cchannel::mainLR;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelSends)
};

} // namespace orva
