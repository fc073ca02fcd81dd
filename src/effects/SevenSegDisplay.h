#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace orva
{

class Parameter;

/** A four-digit seven-segment number with a decimal point, as on the front
    of a delay unit. The displays of the dual delays (green) and of the
    modulation delay (red) differ only in their look and in how a style
    turns a value into digits, both taken from a table; the vintage room's
    value displays (amber) are a third look.

    The number is shown with its leading zeros blank, except those next to
    the point; the first digit shows a sign instead when the value is
    negative (or, for the rhythm style, a dotted pattern). */
class SevenSegDisplay : public juce::Component
{
public:
    enum class Look { green, moddel, value };

    /** How a style turns a value into a number. */
    enum class Format
    {
        rhythm,     // a pattern's enum index: 0.25 .. 1.00, dotted from index 7
        kilo,       // a frequency in Hz shown in kHz, then as hundredths
        hundredths, // below 100 with two decimals, above as a whole number
        whole,      // rounded
        magnitude,  // the truncated size, a sign for a negative value
        tenths,     // below 100 with one decimal, above as a whole number
        signedTenths // tenths of the size, a sign for a negative value
    };

    /** A number from 0 to 9999, the point after digit point - 1 (1 to 3; 4
        for none) and whether the first digit shows the sign. */
    struct Reading
    {
        int number = 0;
        int point = 4;
        bool sign = false;

        bool operator== (const Reading&) const = default;
    };

    static constexpr int digits = 4, pitch = 12, digitHeight = 16;
    static constexpr int blank = 10, signGlyph = 11;

    SevenSegDisplay (Look look, int style);

    /** The value in the parameter's unit (an enum's index). */
    void setValue (float v);
    /** The parameter's value, its index when it is a list of words. */
    void show (const Parameter& p);

    static Format formatOf (Look look, int style) noexcept;
    static Reading read (Format format, float v) noexcept;
    /** What each digit shows: 0 .. 9, blank or signGlyph. */
    static std::array<int, digits> glyphs (const Reading& r) noexcept;
    /** The display as text: digits, ' ' for blank, '-' for the sign and '.'
        after the digit that the point follows. */
    static juce::String text (const Reading& r);

    const Reading& getReading() const noexcept { return reading; }

    void paint (juce::Graphics&) override;

private:
    void paintGlyph (juce::Graphics& g, int glyph, float x) const;

    const Look look;
    const Format format;
    Reading reading;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SevenSegDisplay)
};

} // namespace orva
