#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** A text box for a name the user or the mixer gave. A text editor draws
    all its text in one font, and "Arial" draws boxes for most scripts and
    for emoji; this one draws its text in the font NameFont picks for it,
    at the size and style given with setFont, again whenever the text is
    set or typed.

    setFont and setText hide the text editor's own on purpose: every caller
    that holds a name box as one goes through the refit. */
class NameEditor : public juce::TextEditor
{
public:
    explicit NameEditor (const juce::String& componentName = {});

    /** The font for a name that it covers; others keep its size and style. */
    void setFont (const juce::Font& font);
    void setText (const juce::String& text, bool sendTextChangeMessage = true);
    void insertTextAtCaret (const juce::String& text) override;

private:
    void fitFont();

    juce::Font base;
};

} // namespace orva
