#include "NameEditor.h"

#include "NameFont.h"

namespace orva
{

NameEditor::NameEditor (const juce::String& componentName)
    : juce::TextEditor (componentName), base (juce::TextEditor::getFont())
{
}

void NameEditor::setFont (const juce::Font& font)
{
    base = font;
    fitFont();
}

void NameEditor::setText (const juce::String& text, bool sendTextChangeMessage)
{
    juce::TextEditor::setText (text, sendTextChangeMessage);
    fitFont();
}

void NameEditor::insertTextAtCaret (const juce::String& text)
{
    juce::TextEditor::insertTextAtCaret (text);
    fitFont();
}

void NameEditor::fitFont()
{
    // A secret is drawn as its mask character, in the font given.
    const auto font = getPasswordCharacter() != 0 ? base : NameFont::forText (getText(), base);
    // Refitting the text lays it out again: only when the font changes.
    if (font != getFont())
        applyFontToAllText (font, true);
}

} // namespace orva
