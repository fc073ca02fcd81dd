/*
 * Builds a preferences page from tick boxes that are bound straight to preferences, so a click
 * takes effect without an apply step. The constructor places each box through addSwitch(), which
 * also hands it to the page's control list. The row labels are not components: paint() draws them
 * from a table whose heights must be kept in step with the boxes. The two text buttons go through
 * buttonClicked(): one calls the opener given at construction, the other asks a question before it
 * writes anything.
 */
#include "GuiSetup.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "model/EditorPreferences.h"
#include "model/EditorState.h"
#include "model/MixerRoot.h"
#include "model/Parameter.h"
#include "model/QuestionBox.h"
#include "model/SetupPageState.h"

namespace orva
{

namespace
{
    using LF = ControlLookAndFeel;
    // Lies outside the bit numbers, which start at 0, so bit 0 stays usable as a flag.
    constexpr int wholeSwitch = -1;

    // A label is drawn 30 high and a box is 26 high, so y is 2 less than the box's to share its
    // centre: 48 + 15 and 50 + 13 both give 63.
    struct RowLabel
    {
        const char* text;
        int y;
    };

    // "Always on Top" has two rows of boxes, at 230 and 260, so the next label skips a step and
    // stands at 288.
    constexpr RowLabel guiRowLabels[] = { { "Sends Taps", 48 },  { "Auto Select", 78 },   { "Solo Mode", 108 },
                                       { "Fader Mode", 138 }, { "Update Rate", 168 },  { "Window Mode", 198 },
                                       { "Always on Top", 228 }, { "Bus buttons", 288 } };

    // The position in this list is the bit number in winontop: reordering the names would make the
    // boxes switch other windows.
    const char* const pinNames[] = { "FX 1-4", "Snapshot", "Recorder", "RTA", "Buses",
                                     "DCAs", "User 1", "User 2", "DCA Spill", "Main Meter" };
}

GuiSetup::GuiSetup (const SetupContext& s, KeyEditorOpener opener)
    : Page ("GuiSetup"), context (s), openKeyEditor (std::move (opener))
{
    auto& prefs = *s.mixer.localPrefs;
    addSwitch ("Apply changes to all channels", prefs.sendslink, wholeSwitch, { 150, 50, 320, 26 });
    addSwitch ("Follow last Solo", prefs.autosel, 0, { 150, 80, 160, 26 });
    addSwitch ("Channel fader move", prefs.autosel, 1, { 310, 80, 160, 26 });
    addSwitch ("Exclusive Solo", prefs.autosel, 2, { 150, 110, 160, 26 });
    addSwitch ("Fine", prefs.fdrfine, wholeSwitch, { 150, 140, 160, 26 });
    addSwitch ("Deactivate mouse wheel", prefs.mousewheeloff, wholeSwitch, { 310, 140, 160, 26 });
    addSwitch ("Meter 50%", prefs.updrate, EditorPreferences::meterRateBit, { 150, 170, 160, 26 });
    addSwitch ("RTA 50%", prefs.updrate, EditorPreferences::analyserRateBit, { 250, 170, 100, 26 });
    // Beside the update rates, as it too spares a mixer or a network that
    // stumbles over bursts: the transfer asks one request at a time.
    addSwitch ("One request at a time", prefs.slowsync, wholeSwitch, { 360, 170, 200, 26 });
    addSwitch ("Restore windows at startup", prefs.winrestore, wholeSwitch, { 150, 200, 320, 26 });
    // Five boxes to a row: k = 7 is column 2 of the second row, at x = 150 + 84 * 2 = 318, y =
    // 260.
    for (int k = 0; k < 10; ++k)
        addSwitch (pinNames[k], prefs.winontop, k, { 150 + 84 * (k % 5), k < 5 ? 230 : 260, 90, 26 });
    addSwitch ("Show bus names", prefs.busnames, wholeSwitch, { 150, 290, 160, 26 });

    shortcutKeys.setBounds (480, 12, 100, 26);
    initialise.setBounds (480, 200, 100, 26);
    for (auto* b : { &shortcutKeys, &initialise })
    {
        b->addListener (this);
        addAndMakeVisible (*b);
    }
}

GuiSetup::~GuiSetup()
{
    for (auto* b : { &shortcutKeys, &initialise })
        b->removeListener (this);
}

// With wholeSwitch the box keeps its default rule; any other flag makes it stand for that one bit,
// so several boxes can share a preference.
void GuiSetup::addSwitch (const char* text, Parameter* preference, int flag, juce::Rectangle<int> bounds)
{
    auto box = std::make_unique<TickBox> (text);
    box->setComponentID (text);
    if (flag != wholeSwitch)
        box->setRule (SwitchRule::bit (flag));
    box->bind (preference);
    box->setBounds (bounds);
    controls.add (*box);
    addAndMakeVisible (*box);
    // The box is registered above by reference. It lives on the heap, so growth of the vector
    // moves the pointer and not the box.
    switches.push_back (std::move (box));
}

void GuiSetup::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panel));
    g.setColour (juce::Colour (Palette::panelDarkest));
    g.fillRect (getLocalBounds().reduced (5));

    g.setColour (juce::Colour (Palette::text));
    g.setFont (LF::arialBold (16.0f));
    g.drawText ("GUI / Display Preferences:", 30, 15, 220, 30, juce::Justification::centredLeft);

    g.setFont (LF::arial (14.0f));
    for (const auto& label : guiRowLabels)
        g.drawText (label.text, 50, label.y, 160, 30, juce::Justification::centredLeft);
}

void GuiSetup::buttonClicked (juce::Button* b)
{
    // Without an opener the click does nothing.
    if (b == &shortcutKeys && openKeyEditor)
        openKeyEditor (shortcutKeys);
    else if (b == &initialise)
        askToInitialise();
}

void GuiSetup::askToInitialise()
{
    // The answer can come after the page is gone, so the callback holds a weak reference and tests
    // it first.
    juce::WeakReference<GuiSetup> self (this);
    context.questions.ask (QuestionBox::Icon::warning, "Initialize windows?", "Utility windows will be closed.",
                                { "Ok", "Cancel" }, [self] (int choice) {
                                    // choice counts the button names from 0, so only "Ok" writes
                                    // the preference.
                                    if (self != nullptr && choice == 0)
                                        self->context.local.setup->closewindows->setIndex (1);
                                });
}

} // namespace orva
