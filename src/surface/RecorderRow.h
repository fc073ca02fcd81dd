#pragma once

#include "controls/ImageSwitch.h"
#include "controls/LinearFader.h"
#include "controls/ValueBox.h"
#include "recorder/TapeTransport.h"
#include "recorder/TransportGuard.h"

#include <array>
#include <functional>

namespace orva
{

class MixerRoot;

/** The main section's recorder row, shown while a mixer with a USB recorder
    is connected: the file in the recorder, how far it has run, the
    transport buttons and the button of the recorder window. */
class RecorderRow : public juce::Component,
                    public juce::Button::Listener
{
public:
    static constexpr int width = 160, height = 50;
    using Button = TapeTransport::Button;

    struct Links
    {
        std::function<bool()> isConnected;
        /** Opens a closed utility window, closes an open one. */
        std::function<void (int entry)> toggleWindow;
    };

    RecorderRow (MixerRoot& mixer, Links links);
    ~RecorderRow() override;

    /** What a transport button asks of the recorder. */
    void transport (Button button);

    void refreshState();
    void refreshFile();
    void refreshTimes();
    /** The window button, bound to whether the window is open; it belongs
        in the section's bound controls. */
    ImageSwitch& getWindowButton() noexcept { return windowButton; }

    ImageSwitch& getTransportButton (Button b) noexcept { return transportButtons[(size_t) b]; }
    ValueBox& getFile() noexcept { return file; }
    LinearFader& getPosition() noexcept { return position; }

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    MixerRoot& mixer;
    Links links;

    ImageSwitch windowButton;
    ValueBox file { "tape file" };
    LinearFader position { LinearFader::FaderKind::horizontal };
    std::array<ImageSwitch, TapeTransport::buttonCount> transportButtons;
    int shownState = -1;
    TransportGuard guard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecorderRow)
};

} // namespace orva
