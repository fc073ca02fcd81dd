/*
 * Types into a ValueBox and chooses from a ValueSelector, then checks what reaches the bound
 * Parameter and what the control shows afterwards. Typed text stays in the box until Return, loss
 * of focus or destruction commits it, and Escape drops it. A combo choice travels by an
 * asynchronous notification, so the message queue has to be pumped before the parameter is read.
 * Mixer-side changes show after refresh(), which must post nothing itself.
 */
#include "ControlTestSupport.h"

#include "controls/ValueSelector.h"
#include "controls/ValueBox.h"

using namespace orva;
using namespace orva::test;

namespace
{
    class TextControls : public ControlFixture
    {
    protected:
        TextControls()
        {
            box.setBounds (0, 0, 80, 20);
            combo.setBounds (0, 0, 100, 20);
        }

        Parameter& bandGain() { return param ("/ch/01/eq/1/g"); }
        Parameter& bandType() { return param ("/ch/01/eq/1/type"); }

        /** Selects everything and types the text, as a user would. */
        void type (const juce::String& text)
        {
            // With everything selected, the first character replaces the old text. Without this
            // the typing would be mixed into what the box already shows.
            box.keyPressed (juce::KeyPress ('a', juce::ModifierKeys::commandModifier, 0));
            for (auto ch : text)
                box.keyPressed (character (ch));
        }

        void press (int keyCode)
        {
            box.keyPressed (key (keyCode));
            pumpMessages(); // the editor hands Return and Escape on asynchronously
        }

        ValueBox box;
        ValueSelector combo;
    };
}

TEST_F (TextControls, TextBoxIsLockedUntilBound)
{
    EXPECT_TRUE (box.isReadOnly());
    EXPECT_FALSE (box.isCaretVisible());
    EXPECT_FALSE (box.isPopupMenuEnabled());
    EXPECT_TRUE (box.findColour (juce::TextEditor::highlightColourId).isTransparent());
    EXPECT_EQ (box.getName(), "ValueBox");

    type ("5");
    press (juce::KeyPress::returnKey);
    EXPECT_TRUE (box.getText().isEmpty());
    EXPECT_TRUE (sink.records.empty());
}

TEST_F (TextControls, TypedDecibelsReadAsTheirNumberAndShowWithTheSuffix)
{
    auto& g = bandGain();
    g.setReal (0.0f);
    box.setShowsUnitSuffix (true);
    box.bind (&g);
    EXPECT_FALSE (box.isReadOnly());
    EXPECT_EQ (box.getText(), "+0.00 dB");

    // The unit is typed without a blank. The box keeps the raw text until Return, then reads 12.5
    // from it and shows the value in the parameter's own format.
    type ("12.5dB");
    EXPECT_EQ (box.getText(), "12.5dB");
    press (juce::KeyPress::returnKey);

    EXPECT_FLOAT_EQ (g.realValue(), 12.5f);
    EXPECT_EQ (box.getText(), "+12.5 dB"); // "%+5.2f" keeps to five characters
    EXPECT_EQ (sink.records.back().parameter(), &g);
}

TEST_F (TextControls, EscapeRestoresTheTextAndChangesNothing)
{
    auto& g = bandGain();
    g.setReal (-3.0f);
    box.bind (&g);
    const auto shown = box.getText();
    sink.records.clear();

    type ("9");
    press (juce::KeyPress::escapeKey);

    EXPECT_EQ (box.getText(), shown);
    EXPECT_FLOAT_EQ (g.realValue(), -3.0f);
    EXPECT_TRUE (sink.records.empty());
}

TEST_F (TextControls, LosingFocusCommitsAndRejectedTextShowsTheOldValue)
{
    auto& t = bandType();
    t.setIndex (2);
    box.bind (&t);
    EXPECT_EQ (box.getText(), "PEQ");

    type ("HCut");
    // Called directly, since the box never had real keyboard focus in this test. "HCut" is the
    // word for index 5.
    box.focusLost (juce::Component::focusChangedDirectly);
    pumpMessages();
    EXPECT_EQ (t.getIndex(), 5);
    EXPECT_EQ (box.getText(), "HCut");

    // No band type is called "Shelf", so the commit is refused: the index stays 5 and the box goes
    // back to its word.
    type ("Shelf");
    press (juce::KeyPress::returnKey);
    EXPECT_EQ (t.getIndex(), 5);
    EXPECT_EQ (box.getText(), "HCut");
}

// A window or call-out that closes while the user types takes the box with
// it; the typing still counts. A box nobody typed into sends nothing, even
// when its text is out of date.
TEST_F (TextControls, ABoxGoneWhileTypedIntoKeepsTheTyping)
{
    // Real keyboard focus needs a visible window on the desktop. Being declared first, the window
    // also outlives the boxes placed in it.
    juce::Component window;
    window.setBounds (0, 0, 200, 60);
    window.addToDesktop (0);
    window.setVisible (true);

    auto& typedInto = bandType();
    typedInto.setIndex (2);
    auto focused = std::make_unique<ValueBox>();
    window.addAndMakeVisible (*focused);
    focused->setBounds (0, 0, 80, 20);
    focused->bind (&typedInto);
    focused->grabKeyboardFocus();
    ASSERT_TRUE (focused->hasKeyboardFocus (false)) << "the test window took no focus";
    focused->keyPressed (juce::KeyPress ('a', juce::ModifierKeys::commandModifier, 0));
    for (auto ch : juce::String ("HCut"))
        focused->keyPressed (character (ch));
    // Neither Return nor a loss of focus was simulated, so destroying the box is what has to
    // commit "HCut".
    focused.reset();
    EXPECT_EQ (typedInto.getIndex(), 5);

    auto& stale = bandGain();
    stale.setReal (3.0f);
    auto idle = std::make_unique<ValueBox>();
    window.addAndMakeVisible (*idle);
    idle->bind (&stale);
    stale.setReal (-6.0f); // changed without the box hearing of it
    // Both are read after the change: the box still shows the text for 3.0, and committing that on
    // destruction would alter the value and raise the count.
    const float now = stale.realValue();
    const int sent = sink.countFor (&stale);
    idle.reset();
    EXPECT_EQ (stale.realValue(), now);
    EXPECT_EQ (sink.countFor (&stale), sent);
}

TEST_F (TextControls, TextBoxFollowsARecordAndLimitsTheTyping)
{
    auto& name = param ("/ch/01/config/name");
    box.bind (&name);
    name.setTextFromMixer ("Kick");
    EXPECT_EQ (box.getText(), "");

    // Counted after the mixer's change, so any growth would come from refresh().
    const auto posted = sink.records.size();
    box.refresh();
    EXPECT_EQ (box.getText(), "Kick");
    EXPECT_EQ (sink.records.size(), posted);

    type ("A name much longer than sixteen");
    // The 31 typed characters are cut at maxIndex + 2 by the box. After Return the parameter holds
    // the first sixteen.
    EXPECT_EQ (box.getText().length(), name.maxIndex + 2);
    press (juce::KeyPress::returnKey);
    EXPECT_EQ (juce::String (name.textValue()), "A name much long");
}

TEST_F (TextControls, ComboChoiceSetsTheIndexAndRefreshSelectsSilently)
{
    auto& t = bandType();
    t.setIndex (0);
    // Filled before bind(), so that the current index has an item to select.
    combo.addParameterWords (t);
    EXPECT_EQ (combo.getNumItems(), 6);
    EXPECT_EQ (combo.getItemText (2), "PEQ");
    combo.bind (&t);
    EXPECT_EQ (combo.getSelectedItemIndex(), 0);
    sink.records.clear();

    EXPECT_TRUE (combo.keyPressed (key (juce::KeyPress::downKey)));
    pumpMessages();
    EXPECT_EQ (t.getIndex(), 1);

    // Item ids are one above the index, as juce::ComboBox keeps 0 for "nothing selected": id 5
    // stands for index 4.
    combo.setSelectedId (5); // what choosing from the menu does
    pumpMessages();
    EXPECT_EQ (t.getIndex(), 4);
    // One record for the down key and one for the menu choice.
    EXPECT_EQ (sink.countFor (&t), 2);

    t.setIndexFromMixer (2);
    combo.refresh();
    pumpMessages();
    EXPECT_EQ (combo.getSelectedItemIndex(), 2);
    EXPECT_EQ (sink.countFor (&t), 3) << "only the mixer's own record";
}

TEST_F (TextControls, ComboItemsOfAnIntegerStartAtItsLowestValue)
{
    // The range is 1 to 8, so items sit one below their value: value 3 is item 2, and item 7 is
    // value 8.
    std::unique_ptr<Parameter> number (Parameter::integer ("number", 0, 1, 8));
    combo.addParameterWords (*number);
    EXPECT_EQ (combo.getNumItems(), 8);
    EXPECT_EQ (combo.getItemText (0), "1");

    number->setIndex (3);
    combo.bind (number.get());
    EXPECT_EQ (combo.getSelectedItemIndex(), 2);

    combo.setSelectedItemIndex (7);
    pumpMessages();
    EXPECT_EQ (number->getIndex(), 8);
}

TEST_F (TextControls, AComboChoiceOnItsWayOutlivesARecordAndMayGoToAChooser)
{
    auto& t = bandType();
    t.setIndex (0);
    combo.addParameterWords (t);
    combo.bind (&t);

    // A record of another change arrives between the choice and its
    // (asynchronous) notification: the choice still goes out.
    combo.setSelectedId (4);
    t.setIndexFromMixer (1);
    combo.refresh();
    // Id 4 is item 3. The refresh() must not pull the selector back to the mixer's 1 while that
    // choice is still waiting to be sent.
    EXPECT_EQ (combo.getSelectedItemIndex(), 3);
    pumpMessages();
    EXPECT_EQ (t.getIndex(), 3);
    combo.refresh();
    EXPECT_EQ (combo.getSelectedItemIndex(), 3);

    // A chooser takes the value instead; the selector shows what the
    // parameter holds again at its next refresh.
    std::vector<int> chosen;
    combo.setChooser ([&chosen] (int value) { chosen.push_back (value); });
    sink.records.clear();
    combo.setSelectedId (6);
    pumpMessages();
    // Id 6 arrives as value 5, already turned into the parameter's index. The parameter keeps 3
    // and nothing is posted, because the chooser replaces the setter.
    EXPECT_EQ (chosen, std::vector<int> { 5 });
    EXPECT_EQ (t.getIndex(), 3);
    EXPECT_TRUE (sink.records.empty());
    combo.refresh();
    EXPECT_EQ (combo.getSelectedItemIndex(), 3);

    // Rebinding shows the new parameter's value at once.
    combo.setSelectedId (2, juce::dontSendNotification);
    combo.bind (&t);
    EXPECT_EQ (combo.getSelectedItemIndex(), 3);
}
