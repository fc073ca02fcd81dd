#include "NameFont.h"

namespace orva
{

namespace
{
    /** A character no font here has: it comes out as the font's box. */
    constexpr juce::juce_wchar surelyMissing = 0x10fffd;

    juce::String outlineOf (juce::Typeface& typeface, juce::juce_wchar c)
    {
        juce::Array<int> glyphs;
        juce::Array<float> offsets;
        typeface.getGlyphPositions (juce::String::charToString (c), glyphs, offsets);
        juce::Path path;
        if (! glyphs.isEmpty())
            typeface.getOutlineForGlyph (glyphs.getFirst(), path);
        return path.isEmpty() ? juce::String() : path.toString();
    }
}

const juce::StringArray& NameFont::fallbackFamilies()
{
    static const juce::StringArray families { "DejaVu Sans", "Droid Sans Fallback", "NanumGothic", "Symbola" };
    return families;
}

bool NameFont::hasGlyph (juce::Typeface& typeface, juce::juce_wchar c, const juce::String& missingOutline)
{
    if (juce::CharacterFunctions::isWhitespace (c))
        return true;
    // A missing character gets the font's box (or nothing), the same
    // outline as any other missing one.
    const auto outline = outlineOf (typeface, c);
    return outline.isNotEmpty() && outline != missingOutline;
}

int NameFont::coveredCharacters (const juce::String& text, const juce::Font& font)
{
    auto typeface = font.getTypefacePtr();
    if (typeface == nullptr)
        return 0;
    const auto missing = outlineOf (*typeface, surelyMissing);
    int covered = 0;
    for (auto t = text.getCharPointer(); ! t.isEmpty();)
        if (hasGlyph (*typeface, t.getAndAdvance(), missing))
            ++covered;
    return covered;
}

juce::Font NameFont::forText (const juce::String& text, const juce::Font& base)
{
    // Plain ASCII, nearly every name, is in every font.
    bool ascii = true;
    for (auto t = text.getCharPointer(); ascii && ! t.isEmpty();)
        ascii = t.getAndAdvance() < 0x80;
    if (ascii)
        return base;

    const int length = text.length();

    auto best = base;
    int bestCovered = coveredCharacters (text, base);
    for (const auto& family : fallbackFamilies())
    {
        if (bestCovered == length)
            break;
        auto candidate = base;
        candidate.setTypefaceName (family);
        // Not every family here comes in bold: JUCE then takes its regular face.
        const int covered = coveredCharacters (text, candidate);
        if (covered > bestCovered)
        {
            best = candidate;
            bestCovered = covered;
        }
    }
    return best;
}

} // namespace orva
