/*
 * Turns a float into four seven-segment glyphs and paints them. The look and style pick a format
 * once, at construction; read then makes a number, point position and sign from a value, and
 * glyphs spreads these over the digits. Painting and the text form both go through glyphs, so they
 * agree on blanks and sign. The stored reading is what gets painted, and a repaint is requested
 * when it changes.
 */
#include "SevenSegDisplay.h"

#include "controls/Palette.h"
#include "model/Parameter.h"

#include <cmath>

namespace orva
{

namespace
{
    using F = SevenSegDisplay::Format;

    struct LookData
    {
        juce::uint32 lit;
        F styles[5];
    };

    // An unlit segment is the lit colour, faint, as on a real display.
    constexpr float unlitAlpha = 0.13f;

    const LookData& lookData (SevenSegDisplay::Look look) noexcept
    {
        // The rows stand in the order of the Look enum, which is cast to the index; a new look
        // needs its row at the same place.
        static const LookData looks[] = {
            { Palette::meterGreen, { F::rhythm, F::kilo, F::hundredths, F::whole, F::magnitude } },
            { Palette::meterRed, { F::whole, F::tenths, F::hundredths, F::whole, F::whole } },
            { Palette::ledAmber, { F::whole, F::signedTenths, F::hundredths, F::kilo, F::magnitude } },
        };
        return looks[(int) look];
    }

    // Segments a (top) to g (middle), one bit each, for 0..9, blank and the sign.
    constexpr int segmentsOf[] = { 0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f, 0x00, 0x40 };
    // Where each segment lies in a digit 8 x 16 pixels: x, y, width, height.
    constexpr float segmentRects[7][4] = { { 1, 0, 6, 2 }, { 6, 1, 2, 7 }, { 6, 8, 2, 7 }, { 1, 14, 6, 2 },
                                           { 0, 8, 2, 7 }, { 0, 1, 2, 7 }, { 1, 7, 6, 2 } };
    constexpr int rhythm[] = { 25, 33, 38, 50, 67, 75, 100 };
    constexpr int rhythmCount = 7, maxNumber = 9999, noPoint = 4;
    constexpr float inset = 2.0f, pointSize = 2.0f;

    // Scale and point belong together: 100 goes with point 2 and 10 with point 3. For 12.34 and a
    // scale of 100 the number is 1234, shown as 12.34. From 100 upwards the point is dropped and
    // the value is rounded to a whole number.
    SevenSegDisplay::Reading fraction (float v, float scale, int point)
    {
        if (v < 100.0f)
            return { (int) (scale * v + 0.5f), point, false };
        return { (int) (v + 0.5f), noPoint, false };
    }
}

SevenSegDisplay::SevenSegDisplay (Look l, int style)
    : look (l), format (formatOf (l, style))
{
    setSize (digits * pitch + 2 * (int) inset, digitHeight + 2 * (int) inset);
    setOpaque (true);
    setInterceptsMouseClicks (false, false);
}

SevenSegDisplay::Format SevenSegDisplay::formatOf (Look l, int style) noexcept
{
    return lookData (l).styles[juce::jlimit (0, 4, style)];
}

SevenSegDisplay::Reading SevenSegDisplay::read (Format f, float v) noexcept
{
    Reading r;
    switch (f)
    {
        case Format::rhythm:
        {
            // Index 9 wraps to entry 2, which is 38, and sets the sign because it is 7 or more, so
            // the display reads -0.38. Returning here keeps the sign test below from overwriting
            // that mark.
            const int i = juce::jlimit (0, 2 * rhythmCount - 1, (int) (v + 0.5f));
            return { rhythm[i % rhythmCount], 2, i >= rhythmCount };
        }
        case Format::kilo:       r = fraction (v / 1000.0f, 100.0f, 2); break;
        case Format::hundredths: r = fraction (v, 100.0f, 2); break;
        case Format::tenths:     r = fraction (v, 10.0f, 3); break;
        case Format::signedTenths: r = fraction (std::abs (v), 10.0f, 3); break;
        case Format::whole:      r = { (int) (v + 0.5f), noPoint, false }; break;
        case Format::magnitude:  r = { (int) std::abs (v), noPoint, false }; break;
    }
    // Rounding can pass the top of the range: 99.996 in hundredths becomes 10000 and is held at
    // 9999, as there are four digits.
    r.number = juce::jlimit (0, maxNumber, r.number);
    // The sign is taken from v itself, because the formats that use abs have already dropped it
    // from the number.
    r.sign = v < 0.0f;
    return r;
}

std::array<int, SevenSegDisplay::digits> SevenSegDisplay::glyphs (const Reading& r) noexcept
{
    std::array<int, digits> g {};
    int power = 1000;
    for (int k = 0; k < digits - 1; ++k, power /= 10)
    {
        const int d = (r.number / power) % 10;
        // The zeros on both sides of the point stay: number 5 with point 2 gives a blank, 0, 0 and
        // 5, which reads 0.05. Without a point the same number shows three blanks and a 5.
        const bool leadingZero = d == 0 && r.number < power && r.point != k && r.point != k + 1;
        g[(size_t) k] = leadingZero ? blank : d;
    }
    // The last digit is set outside the loop so that it is never blanked and a zero still shows.
    g[digits - 1] = r.number % 10;
    if (r.sign)
        g[0] = signGlyph;
    return g;
}

juce::String SevenSegDisplay::text (const Reading& r)
{
    juce::String s;
    const auto g = glyphs (r);
    for (int k = 0; k < digits; ++k)
    {
        s << (g[(size_t) k] == blank ? ' ' : g[(size_t) k] == signGlyph ? '-' : (char) ('0' + g[(size_t) k]));
        // The second test is needed because a reading without a point holds 4, which would match
        // after the last digit.
        if (r.point == k + 1 && k < digits - 1)
            s << '.';
    }
    return s;
}

void SevenSegDisplay::setValue (float v)
{
    const auto r = read (format, v);
    // Values that differ by less than the display can show give equal readings, such as 0.501 and
    // 0.502 in hundredths, and cost no repaint.
    if (r == reading)
        return;
    reading = r;
    repaint();
}

void SevenSegDisplay::show (const Parameter& p)
{
    setValue (p.isEnumKind() ? (float) p.getIndex() : p.realValue());
}

void SevenSegDisplay::paintGlyph (juce::Graphics& g, int glyph, float x) const
{
    const auto& colours = lookData (look);
    for (int s = 0; s < 7; ++s)
    {
        const auto* rect = segmentRects[s];
        const juce::Colour lit (colours.lit);
        // Bit s of the mask belongs to segment s: the mask 0x06 for the digit 1 lights segments 1
        // and 2, the two on the right.
        g.setColour ((segmentsOf[glyph] >> s & 1) != 0 ? lit : lit.withAlpha (unlitAlpha));
        g.fillRect (x + rect[0], inset + rect[1], rect[2], rect[3]);
    }
}

void SevenSegDisplay::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::black));
    const auto shown = glyphs (reading);
    for (int k = 0; k < digits; ++k)
        paintGlyph (g, shown[(size_t) k], inset + (float) (k * pitch));

    // The points between the digits, lit at the reading's position.
    const juce::Colour lit (lookData (look).lit);
    for (int position = 1; position < digits; ++position)
    {
        g.setColour (position == reading.point ? lit : lit.withAlpha (unlitAlpha));
        g.fillRect (inset + (float) (position * pitch - 1) - pointSize / 2.0f, inset + digitHeight - pointSize,
                    pointSize, pointSize);
    }
}

} // namespace orva
