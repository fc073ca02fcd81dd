#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orva
{

/** The font for a name the user or the mixer gave: a strip's, a snapshot's,
    a file's. "Arial" has Latin, Greek and Cyrillic only, and JUCE draws the
    empty box of a font for any other character instead of looking in another
    font. A name with characters "Arial" lacks is drawn in the first
    installed typeface that has them all (DejaVu Sans for many scripts, Droid
    Sans Fallback for Chinese and Japanese, NanumGothic for Korean, Symbola
    for emoji; all Debian font packages, see scripts/packages.sh), or
    failing that in the one that has the most of them. */
class NameFont
{
public:
    /** The families tried after the given font's own, in this order. */
    static const juce::StringArray& fallbackFamilies();

    /** base itself when it has every character of text; otherwise base's
        height and style in the typeface that has the most of them. */
    static juce::Font forText (const juce::String& text, const juce::Font& base);

    /** How many characters of text the font's typeface draws as themselves
        (blanks count as drawn). */
    static int coveredCharacters (const juce::String& text, const juce::Font& font);

private:
    static bool hasGlyph (juce::Typeface& typeface, juce::juce_wchar c, const juce::String& missingOutline);
};

} // namespace orva
