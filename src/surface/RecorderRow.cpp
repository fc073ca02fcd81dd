/*
 * Shows the state of the USB recorder and turns presses of its transport buttons into changes of
 * the tape parameters. A press passes the guard, is translated by TapeTransport and then either
 * changes the file name or sets a new state. The three refresh methods go the other way: they read
 * the mixer's status into the buttons, the file box and the position bar. The constructor runs
 * them once; after that the owner calls them when the status changes.
 */
#include "RecorderRow.h"

#include "SectionLooks.h"
#include "controls/Palette.h"
#include "model/EditorPreferences.h"
#include "model/MixerRoot.h"
#include "model/MixerStatus.h"
#include "model/Parameter.h"
#include "model/SavedWindowState.h"
#include "model/TapeStatus.h"

namespace orva
{

namespace
{
    using Icon = SectionIcons::Icon;
    // The order has to match TapeTransport::Button, because a button's index in transportButtons
    // is cast to that enum.
    constexpr Icon transportIcons[] = { Icon::stop, Icon::play, Icon::rewind, Icon::fastForward, Icon::record };
}

RecorderRow::RecorderRow (MixerRoot& m, Links newLinks)
    : mixer (m), links (std::move (newLinks))
{
    SectionLooks::setImages (windowButton, Icon::recorder);
    position.setSliderStyle (juce::Slider::LinearBar);
    position.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    position.setColour (juce::Slider::thumbColourId, juce::Colour (Palette::accent));
    position.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (Palette::accent));
    position.setColour (juce::Slider::backgroundColourId, juce::Colour (Palette::black));
    // The bar is a display: the mouse passes through it, and its value is set by refreshTimes.
    position.setInterceptsMouseClicks (false, false);
    position.setRange (0.0, 1.0, 1.0);

    windowButton.bind (mixer.localPrefs->windowStates[EditorPreferences::recorderWindow]->actpage);
    windowButton.setClickAction ([this] {
        // While no mixer is connected the click does nothing. The links are tested first because
        // calling an empty std::function throws.
        if (links.isConnected && links.isConnected() && links.toggleWindow)
            links.toggleWindow (EditorPreferences::recorderWindow);
    });
    // position is added after file and so lies in front of it where their bounds overlap.
    for (juce::Component* c : std::initializer_list<juce::Component*> { &windowButton, &file, &position })
        addAndMakeVisible (c);
    for (size_t k = 0; k < transportButtons.size(); ++k)
    {
        SectionLooks::setImages (transportButtons[k], transportIcons[k]);
        transportButtons[k].addListener (this);
        addAndMakeVisible (transportButtons[k]);
    }

    // The row is only a part of the section: clicks beside its controls
    // reach whatever lies under it.
    setInterceptsMouseClicks (false, true);
    setSize (width, height);
    refreshState();
    refreshFile();
    refreshTimes();
}

RecorderRow::~RecorderRow()
{
    for (auto& b : transportButtons)
        b.removeListener (this);
}

void RecorderRow::transport (Button button)
{
    // A press the guard refuses is dropped before any parameter is read or written.
    if (! guard.accept ((int) button, juce::Time::getMillisecondCounter()))
        return;

    auto& tape = *mixer.stat->tape;
    const auto press = TapeTransport::press (button, tape.state->getIndex());

    // A press that steps to another file leaves the transport state alone. An empty result means
    // there is no file to step to, and the current name stays.
    if (press.fileStep != 0)
    {
        const auto stepped = TapeTransport::steppedFile (*mixer.stat, press.fileStep);
        if (! stepped.empty())
            tape.file->setText (stepped.c_str(), (int) stepped.size());
        return;
    }

    tape.state->setIndex (press.state);
    // The buttons show the new state at once, read back from the parameter just set.
    refreshState();
}

void RecorderRow::refreshState()
{
    const int s = mixer.stat->tape->state->getIndex();
    // Showing a state draws the play and record icons anew, so an unchanged state is skipped.
    // shownState starts at -1 so that the constructor's first call gets through.
    if (s == shownState)
        return;
    shownState = s;

    SectionLooks::showTransportState (transportButtons, s);
}

void RecorderRow::refreshFile()
{
    // Without a mounted USB drive the box is emptied, whatever name the parameter still holds.
    const bool mounted = isOn (mixer.stat->usbmounted);
    const auto title = mounted ? TapeTransport::titleOf (mixer.stat->tape->file->textCopy()) : std::string();
    file.setText (juce::String::fromUTF8 (title.c_str()), false);
}

void RecorderRow::refreshTimes()
{
    // With 30 elapsed and 90 remaining the bar runs from 0 to 120 and stands at 30, a quarter of
    // the way. If both are 0 the previous range stays, since a range from 0 to 0 has no length.
    const int elapsed = mixer.stat->tape->etime->getIndex();
    const int remaining = mixer.stat->tape->rtime->getIndex();

    // A negative remaining time carries a dropout count: the length is not known.
    if (remaining < 0)
        position.setRange (0.0, 216000.0, 1.0);
    else if (elapsed + remaining >= 1)
        position.setRange (0.0, (double) (elapsed + remaining), 1.0);
    // The value comes after the range because the slider limits it to the range in force.
    position.setValue ((double) elapsed, juce::dontSendNotification);
}

void RecorderRow::buttonClicked (juce::Button* b)
{
    for (size_t k = 0; k < transportButtons.size(); ++k)
        if (b == &transportButtons[k])
            return transport ((Button) k);
}

void RecorderRow::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (Palette::text));
    // The heading is centred under the window button: 116 + 44 / 2 and 120 + 36 / 2 both give 138.
    SectionLooks::drawHeading (g, "Recorder", 116, 36, 44, 14, 10.0f);
}

void RecorderRow::resized()
{
    windowButton.setBounds (120, 0, 36, 36);
    file.setBounds (0, 0, 116, 19);
    position.setBounds (0, 16, 116, 6);
    // The buttons stand 23 pixels apart. The fifth spans 92 to 112 and so stays clear of the
    // window button at 120.
    for (size_t k = 0; k < transportButtons.size(); ++k)
        transportButtons[k].setBounds (23 * (int) k, 26, 20, 20);
}

} // namespace orva
