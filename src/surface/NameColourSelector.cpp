/*
 * Edits one strip's name and colour in place: typed text passes the input filter into the bound
 * name box, a picked preset is parsed straight into the name parameter, and a press on a colour
 * row sets the colour parameter. The filter reports back through showRefusal, which lays a message
 * over the preset list until the timer hides it. The rows are only painted; an area laid over them
 * catches the press and colourAt turns its height into a row, so drawing and hit testing must
 * share firstRowY and rowHeight. The configuration is held by reference and must outlive the
 * selector.
 */
#include "NameColourSelector.h"
#include "controls/ControlRule.h"

#include "controls/Palette.h"
#include "model/StripConfig.h"
#include "model/Parameter.h"
#include "surface/StripColours.h"

namespace orva
{

namespace
{
    constexpr int refusalShownMs = 3000;

    bool isAllowed (juce::juce_wchar c) noexcept
    {
        // The range check has to come before strchr, which also finds the terminating zero and
        // would let a null character through. It also narrows its argument to a char, so U+012E
        // would pass as a full stop.
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '\n'
            || (c > 0 && c < 128 && std::strchr (NameColourSelector::allowedPunctuation, (int) c) != nullptr);
    }
}

/** Lets through what the mixer's name fields take, and tells the selector
    what it refused, so that a dropped quote or accent does not pass unseen. */
class NameColourSelector::NameFilter : public juce::TextEditor::InputFilter
{
public:
    explicit NameFilter (NameColourSelector& s) : selector (s) {}

    // Returns the part of the input that may be inserted. Characters are sorted out before the
    // length is checked, so refused ones use up no room: "Gtr/1" typed into an empty box becomes
    // "Gtr1" and reports the slash.
    juce::String filterNewText (juce::TextEditor& editor, const juce::String& input) override
    {
        juce::String kept, refused;

        for (auto c : input)
            (isAllowed (c) ? kept : refused) += juce::String::charToString (c);

        // Selected text is about to be replaced and counts as free: with 10 characters, 3 of them
        // selected, room is 12 - (10 - 3) = 5. A name already longer than the limit makes it
        // negative, hence the clamps to 0.
        const int room = nameLength - (editor.getTotalNumChars() - editor.getHighlightedRegion().getLength());
        const bool tooLong = kept.length() > juce::jmax (0, room);
        kept = kept.substring (0, juce::jmax (0, room));

        // There is space for one message, so refused characters take precedence over the length,
        // and at most six of them are quoted.
        if (refused.isNotEmpty())
            selector.showRefusal ("Not in a name: " + refused.substring (0, 6));
        else if (tooLong)
            selector.showRefusal (juce::String (nameLength) + " characters at most");

        return kept;
    }

private:
    NameColourSelector& selector;
};

// The list is built on the first call and then shared by reference, so opening another selector
// does not build it again.
const juce::StringArray& NameColourSelector::presetNames()
{
    static const juce::StringArray names {
        "BD", "Kick Drum", "Bass Drum", "Synth BD", "SD", "Snare Drum", "Fat Snare", "Piccolo SD", "Tom",
        "High Tom", "Mid Tom", "Low Tom", "Floor Tom", "HiHat", "Hats", "Overhd L", "Overhd R", "Cowbell",
        "Bongo", "Conga", "Tambourine", "Vibes", "Bass", "Rock Bass", "Electric Bass", "Jazz Bass",
        "Slap Bass", "Upright", "Double Bass", "Gtr", "ST-Guitar", "Funk Guitar", "LP-Guitar", "Jazz Guitar",
        "V-Guitar", "Rock Guitar", "Metal Guitar", "Ac", "Acoustic Gtr", "Strumming", "Fingerstyle",
        "Amp Stack", "Half Stack", "Amp Head", "Full Stack", "Combo", "Guitar Amp", "Pno", "Grand Piano",
        "Jazz Piano", "Upright Piano", "Electric Piano", "E-Piano", "Keys", "Synth", "FM Synth", "OB Synth",
        "JP Synth", "M Synth", "Keyboard", "Trumpet", "Brass Solo", "Trombone", "Sax", "Tenor Sax",
        "Sax Solo", "Alto Sax", "Violin", "Viola", "Cello", "Violoncello", "Vocals", "Male Vox",
        "Female Vox", "Speech", "Choir", "Backing", "Crowd", "Audience", "Ambience", "TB", "Talkback A",
        "Talkback B", "CondMic", "Cardioid", "SmallCond", "Omni", "LargeCond", "Fig-8", "Mic", "Dynamic Mic",
        "RF", "Wireless Mic", "Podium Mic", "Beltpack", "Input", "XLR Input", "Mic Input", "Jack", "Jack L",
        "Jack R", "AuxIn L", "AuxIn R", "Recorder", "Tape", "2-Track", "Playback", "PB", "Effects", "FX",
        "PC", "Soundcard", "Wedge C", "Center", "Monitor", "Wedge L", "Floor L", "Wedge R", "Floor R",
        "Main Array", "Main PA", "Side Fill", "Center Array", "Cluster", "Outboard", "External", "SubGroup",
        "DCA Group", "Bus", "Mix Bus", "Aux Bus", "Monitor Bus", "Effects Bus", "Matrix Bus",
        "Record Matrix", "Zone Matrix", "Broadcast", "Delay Tower",
        // Personal names, for the musicians of a regular band.
        "Anna", "Ben", "Clara", "David", "Eva", "Felix", "Grace", "Henry", "Ida"
    };
    return names;
}

NameColourSelector::NameColourSelector (StripConfig& c)
    : juce::Component (windowName),
      config (c),
      colourAtOpening (StripColours::clampIndex (c.color->getIndex()))
{
    nameBox.bind (config.name);
    nameBox.setFont (juce::Font (14.0f));
    nameBox.setColour (juce::TextEditor::textColourId, juce::Colour (Palette::selectorNameText));
    nameBox.setColour (juce::TextEditor::backgroundColourId, juce::Colour (Palette::selectorNameBack));
    nameBox.setColour (juce::TextEditor::outlineColourId, juce::Colour (Palette::selectorNameOutline));
    nameBox.setColour (juce::TextEditor::highlightedTextColourId, juce::Colour (Palette::white));
    nameBox.setColour (juce::TextEditor::highlightColourId, juce::Colour (Palette::selectorHighlight));
    nameBox.setColour (juce::CaretComponent::caretColourId, juce::Colour (Palette::selectorCaret));
    // After bind, which sized the box for the parameter's whole capacity.
    filter = std::make_unique<NameFilter> (*this);
    // False leaves ownership with the filter member; the box must not delete it.
    nameBox.setInputFilter (filter.get(), false);
    nameBox.setText (nameBox.parameterText(), false);
    nameBox.setBounds (10, 10, 100, 20);
    addAndMakeVisible (nameBox);

    presets.setColour (juce::ComboBox::textColourId, juce::Colour (Palette::selectorNameBack));
    presets.setColour (juce::ComboBox::outlineColourId, juce::Colour (Palette::selectorNameBack));
    presets.setColour (juce::ComboBox::backgroundColourId, juce::Colour (Palette::selectorListBack));
    presets.setColour (juce::ComboBox::arrowColourId, juce::Colour (Palette::selectorNameBack));
    presets.addItem ("- select -", 1);
    // Ids start at 2 because 1 belongs to the prompt, and a combo box reserves 0 for no selection.
    presets.addItemList (presetNames(), 2);
    presets.setSelectedId (1, juce::dontSendNotification);
    presets.addListener (this);
    presets.setBounds (10, 33, 100, 20);
    addAndMakeVisible (presets);

    // Firing on press matters here, because buttonClicked reads the mouse position at that moment
    // to find the row.
    colourList.setTriggeredOnMouseDown (true);
    colourList.addListener (this);
    colourList.setBounds (10, firstRowY, 104, 260);
    addAndMakeVisible (colourList);

    refusal.setFont (juce::Font (11.0f, juce::Font::bold));
    refusal.setColour (juce::Label::textColourId, juce::Colour (Palette::selectorCaret));
    refusal.setColour (juce::Label::backgroundColourId, juce::Colour (Palette::panelDarkest));
    refusal.setJustificationType (juce::Justification::centred);
    // Clicks fall through to the preset list, which stays usable while a message covers it.
    refusal.setInterceptsMouseClicks (false, false);
    // Over the preset list, which nobody uses while typing.
    refusal.setBounds (10, 33, 100, 20);
    addChildComponent (refusal);

    setSize (width, height);
}

NameColourSelector::~NameColourSelector()
{
    presets.removeListener (this);
    colourList.removeListener (this);
}

// The call-out receives the selector through the unique_ptr, so nobody here has to delete it.
void NameColourSelector::showFor (StripConfig& config, juce::Component& target)
{
    auto& box = ControlRule::callOut (std::make_unique<NameColourSelector> (config), target.getScreenBounds());
    box.setName (windowName);
}

// Takes y in the selector's coordinates, not the click area's: y = 100 gives (100 - 60) / 16 = 2.
// Clamping matters at the lower edge, where the click area reaches 4 pixels past the sixteen rows
// and still has to yield the last one.
int NameColourSelector::colourAt (int y) noexcept
{
    return juce::jlimit (0, StripColours::count - 1, (y - firstRowY) / rowHeight);
}

// A refusal during the countdown replaces the text and restarts the timer, so the newest message
// gets its full 3000 ms.
void NameColourSelector::showRefusal (const juce::String& reason)
{
    refusal.setText (reason, juce::dontSendNotification);
    refusal.setVisible (true);

    // Our own timer rather than a detached one-shot: it dies with the pop-up.
    startTimer (refusalShownMs);
}

void NameColourSelector::timerCallback()
{
    // A juce::Timer repeats until stopped; this makes it fire once per refusal.
    stopTimer();
    refusal.setVisible (false);
}

void NameColourSelector::comboBoxChanged (juce::ComboBox*)
{
    // Index 0 is the prompt and -1 means no selection; neither may overwrite the name.
    const int k = presets.getSelectedItemIndex();
    if (k < 1)
        return;

    const auto text = presets.getItemText (k);
    // The length is in UTF-8 bytes, not characters, and the local string keeps the buffer alive
    // during the call.
    config.name->parseValue (text.toRawUTF8(), (int) text.getNumBytesAsUTF8());
    // The parameter was set behind the box's back, so the box has to read it again.
    nameBox.refresh();
}

void NameColourSelector::buttonClicked (juce::Button*)
{
    // The position is taken relative to the selector, as colourAt expects. The colour is set
    // before the box is dismissed, and without an enclosing call-out only the colour changes.
    config.color->setIndex (colourAt (getMouseXYRelative().y));

    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

void NameColourSelector::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelDarkest));
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::bold));

    for (int i = 0; i < StripColours::count; ++i)
    {
        const int y = firstRowY + rowHeight * i;
        g.setColour (StripColours::base (i));
        g.fillRect (10, y, 100, rowHeight);

        // An inverted colour keeps its base as a one-pixel frame around the background: 98 by 14
        // pixels inside 100 by 16.
        if (StripColours::isInverted (i))
        {
            g.setColour (StripColours::background (i));
            g.fillRect (11, y + 1, 98, rowHeight - 2);
        }

        g.setColour (StripColours::text (i));
        g.drawText ("NAME", 40, y, 40, 17, juce::Justification::centredLeft, false);
    }

    g.setColour (juce::Colour (Palette::accent));
    // The frame extends 3 pixels beyond the row on each side, so 57 is firstRowY - 3 and 22 is
    // rowHeight + 6; for colour 5 the row starts at 140 and the frame at 137. It is drawn after
    // the rows so that they cannot cover it, and keeps marking the colour found at opening.
    g.drawRect (7, rowHeight * colourAtOpening + 57, 106, 22, 4);
}

} // namespace orva
