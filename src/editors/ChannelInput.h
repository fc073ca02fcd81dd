#pragma once

#include "ChannelEdgeFields.h"

#include "controls/FaderScale.h"
#include "controls/ImageSwitch.h"
#include "controls/ValueSelector.h"
#include "controls/LinearFader.h"
#include "controls/ValueBox.h"
#include "surface/ChannelPage.h"

#include <array>
#include <vector>

namespace orva
{

class Strip;
class EditorState;
class MixerRoot;
class QuestionBox;

/** The "Input" tab: where the selected channel's signal comes from and
    what happens to it before the processing. Input channels show the
    source, the gain and phantom power of the head amp the source maps to,
    the USB return, polarity, stereo link, low cut and insert; the returns
    their USB return (and the aux return its gain). Strips without an
    input show nothing. */
class ChannelInput : public ChannelPage
{
public:
    enum Switch { analogInput, phantom, polarity, stereoLink, usbReturn, lowCut, insertOn, switchCount };
    enum Fader { gain, trim, frequency, faderCount };

    ChannelInput (MixerRoot& mixer, EditorState& local, QuestionBox& questions);
    ~ChannelInput() override;

    void showChannel (int index) override;
    void refreshAll() override;

    int getChannel() const noexcept { return channel; }
    bool showsContent() const noexcept { return contentShown; }
    ImageSwitch& getSwitch (Switch s) noexcept { return switches[(size_t) s]; }
    LinearFader& getFader (Fader f) noexcept { return faders[(size_t) f]; }
    ValueBox& getBox (Fader f) noexcept { return boxes[(size_t) f]; }
    ValueSelector& getSourceSelector() noexcept { return source; }
    ValueSelector& getReturnSelector() noexcept { return returnSource; }
    ValueSelector& getInsertSelector() noexcept { return insertSelector; }
    /** The effect type whose picture the page shows, -1 for none. */
    int getInsertedType() const noexcept { return insertedType; }
    ChannelEdgeFields& getFields() noexcept { return fields; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void recordArrived (const ChangeMessage& m) override;
    void unbindAll();
    void showReturn (Strip& strip);
    void showInput (Strip& strip);
    void showHeadAmp (Strip& strip);
    void showFader (Fader f, Parameter* p);
    void fillSources();
    /** The user chose an insert position. */
    void chooseInsert (int position);
    /** The name and picture of the effect the strip inserts. */
    void showInsertedEffect();
    bool usbClass() const noexcept;

    MixerRoot& mixer;
    EditorState& local;
    QuestionBox& questions;

    std::array<ImageSwitch, switchCount> switches;
    std::array<LinearFader, faderCount> faders;
    FaderScale micScale { FaderScale::Style::micGain }, lineScale { FaderScale::Style::lineGain }, trimScale { FaderScale::Style::trim },
        frequencyScale { FaderScale::Style::frequency };
    std::array<ValueBox, faderCount> boxes;
    ValueSelector source { "source" }, usbSource { "USB return" }, returnSource { "return source" };
    ValueSelector insertSelector { "insert" };
    ChannelEdgeFields fields;
    std::vector<juce::Component*> content;

    int channel = 0;
    int insertedType = -1;
    bool contentShown = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelInput)
};

} // namespace orva
