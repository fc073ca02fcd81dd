/*
 * Keeps the box's text and a parameter's value in step: parameterText gives the text that bind,
 * refresh and Escape put into the editor, and commit hands typing to the parameter and reads the
 * result back. Return, loss of focus and destruction can each end in commit. On the last two, text
 * that differs from parameterText counts as typing, so Escape cancels simply by restoring it.
 * Without a parameter the box is locked and sends nothing.
 */
#include "ValueBox.h"

#include "ParamText.h"
#include "Palette.h"
#include "model/Parameter.h"

namespace orva
{

ValueBox::ValueBox (const juce::String& componentName)
    : NameEditor (componentName)
{
    setColour (textColourId, juce::Colour (Palette::text));
    setColour (backgroundColourId, juce::Colour (Palette::black));
    setColour (outlineColourId, juce::Colour (Palette::outline));
    setColour (focusedOutlineColourId, juce::Colour (Palette::accent));
    setColour (highlightedTextColourId, juce::Colour (Palette::text));
    setColour (juce::CaretComponent::caretColourId, juce::Colour (Palette::accent));
    setMultiLine (false);
    setReturnKeyStartsNewLine (false);
    setEscapeAndReturnKeysConsumed (true);
    addListener (this);
    lock();
}

ValueBox::~ValueBox()
{
    // The component's own destructor takes the focus away after this class
    // is gone, too late for focusLost here: a window or call-out closed while
    // the user typed would drop the typing.
    if (hasKeyboardFocus (false) && parameter != nullptr && getText() != parameterText())
        commit();
    removeListener (this);
}

void ValueBox::lock()
{
    locked = true;
    setReadOnly (true);
    setCaretVisible (false);
    setPopupMenuEnabled (false);
    setColour (highlightColourId, juce::Colour (Palette::transparent));
}

juce::String ValueBox::parameterText() const
{
    if (parameter == nullptr)
        return {};

    return showsSuffix && parameter->unit >= 1 ? ParamText::withSuffix (*parameter)
                                               : ParamText::display (*parameter);
}

void ValueBox::bind (Parameter* param)
{
    parameter = param;

    // Unbinding leaves the last text and the visibility as they are; only the editing is shut off.
    if (parameter == nullptr)
    {
        lock();
        return;
    }

    setVisible (true);
    setReadOnly (false);
    setCaretVisible (true);
    setColour (highlightColourId, juce::Colour (Palette::accent));
    // The length limit is set at each bind, so a box rebound from a text to a number gets the
    // right one.
    setInputRestrictions (parameter->isTextKind() ? parameter->maxIndex + 2 : numericCapacity);
    setText (parameterText(), false);
    locked = false;
}

void ValueBox::refresh()
{
    if (parameter != nullptr)
        setText (parameterText(), false);
}

void ValueBox::commit()
{
    if (parameter == nullptr || locked)
        return;

    const auto typed = getText().toStdString();
    parameter->parseValue (typed.c_str(), (int) typed.size());
    // Whatever the parameter made of the typing, the box then shows what it holds, so text it did
    // not take is replaced. That also leaves focusLost nothing to send after a Return.
    setText (parameterText(), true);
    setHighlightedRegion ({});
}

void ValueBox::textEditorReturnKeyPressed (juce::TextEditor&)  { commit(); }

void ValueBox::focusLost (FocusChangeType cause)
{
    juce::TextEditor::focusLost (cause);
    // A box that was only looked at, or whose typing Escape dropped, sends nothing.
    if (parameter != nullptr && getText() != parameterText())
        commit();
}

void ValueBox::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    if (parameter != nullptr)
        setText (parameterText(), false);
}

} // namespace orva
