/*
 * Shows a parameter as editable text and returns typing to it. The box starts locked and bind
 * opens it; Return or a loss of focus leads to commit, which lets the parameter parse the text and
 * then shows the result. Escape and refresh put the parameter's text back without a notification.
 */
#include "xTextbox.h"

#include "ParamText.h"
#include "Palette.h"
#include "model/Cparam.h"

namespace orva
{

xTextbox::xTextbox (const juce::String& componentName)
    : juce::TextEditor (componentName)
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

xTextbox::~xTextbox()
{
    removeListener (this);
}

void xTextbox::lock()
{
    // commit() tests this flag, so a locked box cannot change a parameter.
    locked = true;
    setReadOnly (true);
    setCaretVisible (false);
    setPopupMenuEnabled (false);
    setColour (highlightColourId, juce::Colour (Palette::transparent));
}

juce::String xTextbox::parameterText() const
{
    if (parameter == nullptr)
        return {};

    return showsSuffix && parameter->unit >= 1 ? ParamText::withSuffix (*parameter)
                                               : ParamText::display (*parameter);
}

void xTextbox::bind (Cparam* param)
{
    parameter = param;

    if (parameter == nullptr)
    {
        // Unbinding locks the box but leaves its last text in place.
        lock();
        return;
    }

    setVisible (true);
    setReadOnly (false);
    setCaretVisible (true);
    setColour (highlightColourId, juce::Colour (Palette::accent));
    // For a text parameter the limit follows its maxIndex, so 20 allows 22 characters.
    setInputRestrictions (parameter->isTextKind() ? parameter->maxIndex + 2 : numericCapacity);
    setText (parameterText(), false);
    locked = false;
}

void xTextbox::refresh()
{
    if (parameter != nullptr)
        setText (parameterText(), false);
}

void xTextbox::commit()
{
    if (parameter == nullptr || locked)
        return;

    const auto typed = getText().toStdString();
    parameter->parseValue (typed.c_str(), (int) typed.size());
    // The text shown is the parameter's reading of what was typed, not the typing itself. It then
    // matches parameterText(), so focusLost has nothing more to send.
    setText (parameterText(), true);
    setHighlightedRegion ({});
}

void xTextbox::textEditorReturnKeyPressed (juce::TextEditor&)  { commit(); }

void xTextbox::focusLost (FocusChangeType cause)
{
    juce::TextEditor::focusLost (cause);
    // A box that was only looked at, or whose typing Escape dropped, sends nothing.
    if (parameter != nullptr && getText() != parameterText())
        commit();
}

void xTextbox::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    // With the parameter's text restored, the comparison in focusLost finds no difference and the
    // typing is not sent.
    if (parameter != nullptr)
        setText (parameterText(), false);
}

} // namespace orva
