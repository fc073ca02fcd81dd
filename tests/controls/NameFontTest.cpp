#include "ControlTestSupport.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/NameEditor.h"
#include "controls/NameFont.h"
#include "controls/ValueBox.h"

using namespace orva;
using namespace orva::test;

namespace
{
    juce::Image drawn (const juce::String& text, const juce::Font& font)
    {
        juce::Image image (juce::Image::RGB, 200, 30, true);
        juce::Graphics g (image);
        g.setColour (juce::Colours::white);
        g.setFont (font);
        g.drawText (text, 0, 0, 200, 30, juce::Justification::centredLeft, false);
        return image;
    }

    bool samePixels (const juce::Image& a, const juce::Image& b)
    {
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return false;
        return true;
    }

    juce::Image pictureOf (juce::TextEditor& box)
    {
        box.setBounds (0, 0, 200, 24);
        return box.createComponentSnapshot (box.getLocalBounds(), true, 1.0f);
    }

    struct NameCase { const char* utf8; bool keepsArial; };
    const NameCase boxNames[] = {
        { "Kick", true },
        { "\xd0\x91\xd0\xb0\xd1\x81", true },                        // Бас
        { "\xe3\x83\x89\xe3\x83\xa9\xe3\x83\xa0", false },           // ドラム
        { "\xeb\x93\x9c\xeb\x9f\xbc", false },                       // 드럼
        { "Gtr \xf0\x9f\x8e\xb8", false },                           // Gtr 🎸
    };

    /** What the font draws for as many characters that no font has: boxes. */
    juce::String boxes (int n)
    {
        juce::String s;
        for (int i = 0; i < n; ++i)
            s += juce::String::charToString (0x10fffd);
        return s;
    }
}

// Names in other scripts and with emoji are drawn with their own glyphs, in
// a typeface that has them, not as the boxes "Arial" has for them; a Latin,
// Greek or Cyrillic name keeps "Arial".
TEST (NameFont, NamesOfEveryScriptGetATypefaceWithTheirGlyphs)
{
    juce::ScopedJuceInitialiser_GUI gui;
    const auto arial = ControlLookAndFeel::arialBold (14.0f);

    struct Case { const char* utf8; bool keepsArial; };
    const Case cases[] = {
        { "Kick", true },
        { "Gr\xc3\xbc\xc3\x9f" "e", true },                          // Grüße
        { "\xd0\x91\xd0\xb0\xd1\x81", true },                        // Бас
        { "\xe3\x83\x89\xe3\x83\xa9\xe3\x83\xa0", false },           // ドラム
        { "\xeb\x93\x9c\xeb\x9f\xbc", false },                       // 드럼
        { "\xe9\xbc\x93", false },                                   // 鼓
        { "\xd7\xaa\xd7\x95\xd7\xa3", false },                       // תוף
        { "Gtr \xf0\x9f\x8e\xb8", false },                           // Gtr 🎸
        { "\xf0\x9f\x8e\xa4 Vox", false },                           // 🎤 Vox
    };

    for (const auto& c : cases)
    {
        const auto name = juce::String::fromUTF8 (c.utf8);
        SCOPED_TRACE (name);
        const auto font = NameFont::forText (name, arial);
        EXPECT_EQ (font.getTypefaceName() == arial.getTypefaceName(), c.keepsArial) << font.getTypefaceName();
        EXPECT_EQ (NameFont::coveredCharacters (name, font), name.length());
        EXPECT_EQ (font.getHeight(), arial.getHeight());

        // As the user sees it: for a name not in "Arial", not the picture
        // of boxes that "Arial" draws.
        if (! c.keepsArial)
        {
            const auto picture = drawn (name, font);
            EXPECT_FALSE (samePixels (picture, drawn (name, arial))) << "the same as in Arial";
        }
    }
}

// The boxes where a name is shown and typed (a strip's name, a snapshot's,
// the recorder's file) draw it with its own glyphs: a name "Arial" lacks
// looks otherwise than in a plain text box, where it comes out as boxes; a
// Latin or Cyrillic one looks the same.
TEST_F (ControlFixture, NameBoxesDrawANameWithItsOwnGlyphsWhetherShownOrTyped)
{
    auto& name = param ("/ch/01/config/name");
    for (const auto& c : boxNames)
    {
        const auto text = juce::String::fromUTF8 (c.utf8);
        SCOPED_TRACE (text);
        const auto utf8 = text.toStdString();
        name.setText (utf8.data(), (int) utf8.size());

        ValueBox shown;
        shown.bind (&name);
        NameEditor typed;
        typed.setFont (ControlLookAndFeel::arial (14.0f));
        typed.insertTextAtCaret (text);

        juce::TextEditor plainShown, plainTyped;
        plainShown.setText (text, false);
        plainTyped.setFont (ControlLookAndFeel::arial (14.0f));
        plainTyped.insertTextAtCaret (text);

        ASSERT_EQ (shown.getText(), text);
        EXPECT_EQ (samePixels (pictureOf (shown), pictureOf (plainShown)), c.keepsArial) << "shown";
        EXPECT_EQ (samePixels (pictureOf (typed), pictureOf (plainTyped)), c.keepsArial) << "typed";
    }
}
