/*
 * Checks how numbers and words become display text and how text is read back into numbers. Tables
 * pair a directive or an input with its exact result, and a loop sends each row through the
 * formatter or the reader. Most formatting cases go through a helper with one argument and a roomy
 * buffer; the cases about buffer size or extreme values call the formatter directly. The reader
 * cases compare the characters consumed as well as the value, so a parser that finds the right
 * number but stops in the wrong place still fails.
 */
#include "model/TextFormat.h"
#include "model/TextReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using orva::FormatArg;
using orva::TextFormat;
using orva::TextReader;

namespace
{
    // Passes exactly one argument, so a format with two directives takes the missing-argument
    // path. Building the string from out relies on the formatter having terminated it.
    std::string format (const char* fmt, FormatArg arg)
    {
        char out[128];
        TextFormat::format (out, sizeof (out), fmt, { arg });
        return out;
    }

    struct FormatCase
    {
        const char* format;
        FormatArg arg;
        const char* expected;
    };
}

TEST (TextFormat, DirectivesGiveTheProgramsOwnTexts)
{
    // The width can cost decimals: -123.4 would need six characters in "%+5.1f", so " -123" is
    // expected. With k the letter stands in for the decimal point and the rest is cut: 1234 gives
    // "1k23". For texts the width both pads on the right and cuts.
    const std::vector<FormatCase> cases {
        { "%+5.1f", -3.46, " -3.5" },
        { "%+5.1f", 0.0, " +0.0" },
        { "%+5.1f", -123.4, " -123" },
        { "%+5.1f", 9.96, "+10.0" },
        { "%k1f", 440.0, "440.0" },
        { "%k1f", 1234.0, "1k23" },
        { "%k1f", 20000.0, "20k00" },
        { "%.1kf", 1234.0, "1k23" },
        { "%3f", 20.0, " 20" },
        { "%3f", 400.0, "400" },
        { "%4.2f", 0.02, "0.02" },
        { "%+f", 50.0, "+50" },
        { "%+f", -50.0, "-50" },
        { "%.0f", 119.6, "120" },
        { "%5.3f", 1.0, "1.000" },
        { "%05.1f", -3.0, "-03.0" },
        { "%.5f", 0.123456, "0.12345" },  // precisions of 4 and more truncate
        { "%f", 7, "7" },                 // an integer argument is printed as a number
        { "%%%04b", 5, "%0101" },
        { "%%%07b", 0, "%0000000" },
        { "%02d", 7, "07" },
        { "%02d", 123, "123" },
        { "%1d", 4, "4" },
        { "%03d", 7, "007" },
        { "%d", -42, "-42" },
        { "%+d", 42, "+42" },
        { "%4d", -5, "  -5" },
        { "%04d", -5, "-005" },
        { "%x", 255, "FF" },
        { "%X", -1, "FFFFFFFF" },
        { "%b", 0, "0" },
        { "%c", 'Z', "Z" },
        { "%s", "name", "name" },
        { "%6s", "ab", "ab    " },
        { "%2s", "abcdef", "ab" },
        { "[%3n-]", 0, "[---]" },
        { "[%n-]", 0, "[-]" },
        { "a%y", 0, "a?" },
        { "%%", 0, "%" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (format (c.format, c.arg), c.expected) << "format \"" << c.format << '"';
}

TEST (TextFormat, UnfinishedDirectivesEndTheOutput)
{
    // In "%3n" the fill character has to follow the n; without it nothing is written for the
    // directive, and the text before it stays.
    EXPECT_EQ (format ("ab%3n", 0), "ab");
    EXPECT_EQ (format ("ab%", 0), "ab");
    EXPECT_EQ (format ("ab%5", 0), "ab");
}

TEST (TextFormat, OutputStaysInsideTheBufferAndIsTerminated)
{
    char out[8];
    // The padded field alone is 20 wide. Seven characters and the terminator fill the 8 bytes, and
    // the result does not count the terminator.
    const int written = TextFormat::format (out, sizeof (out), "%20s|", { "x" });
    EXPECT_EQ (written, 7);
    EXPECT_EQ (std::string (out), "x      ");

    char one[1] = { 'z' };
    // One byte has room for the terminator only; the 'z' put there first shows that it really is
    // written.
    EXPECT_EQ (TextFormat::format (one, 1, "abc"), 0);
    EXPECT_EQ (one[0], 0);
}

TEST (TextFormat, MissingArgumentsAndHugeValuesAreHarmless)
{
    EXPECT_EQ (format ("%d %s", 1), "1 ");
    char out[64];
    TextFormat::format (out, sizeof (out), "%f", { 1.0e300 });
    EXPECT_GT (std::string (out).size(), 10u);
    // Not-a-number has no digits to print and is expected to come out as 0.
    TextFormat::format (out, sizeof (out), "%f", { 0.0 / 0.0 });
    EXPECT_STREQ (out, "0");
}

TEST (TextReader, NumbersWithPointAndKilo)
{
    struct Case { const char* text; double value; int consumed; };
    // The k is a decimal point that also multiplies by 1000: "2k25" is 2.25 * 1000. A second
    // separator ends the number, so "1.5k" stops after three characters at 1.5.
    const std::vector<Case> cases {
        { "1k5", 1500, 3 },
        { "2k25", 2250, 4 },
        { "10k", 10000, 3 },
        { "2.5", 2.5, 3 },
        { "-32.5", -32.5, 5 },
        { "+4", 4, 2 },
        { "12.5dB", 12.5, 4 },
        { "1.2.3", 1.2, 3 },
        { "1k2k", 1200, 3 },
        { "1.5k", 1.5, 3 },
        { "5-3", 5, 1 },
        { "-oo", 0, 0 },
        { "", 0, 0 },
        { "-", 0, 0 },
        { "abc", 0, 0 },
    };

    for (const auto& c : cases)
    {
        // A start value that no row expects shows that a failed read still stores 0.
        double value = -99;
        EXPECT_EQ (TextReader::readNumber (c.text, (int) std::char_traits<char>::length (c.text), value), c.consumed) << c.text;
        EXPECT_DOUBLE_EQ (value, c.value) << c.text;
    }
}

TEST (TextReader, IntegersInBaseTenAndTwo)
{
    struct Case { const char* text; int value; int consumed; };
    // A leading % selects base two, where "%012" stops before the 2. Overflow saturates yet
    // consumes all digits, so "99999999999" gives the largest int and 11.
    const std::vector<Case> cases {
        { "%0101", 5, 5 },
        { "%0111111", 63, 8 },
        { "%012", 1, 3 },
        { "42", 42, 2 },
        { "-17x", -17, 3 },
        { "+3", 3, 2 },
        { "3.9", 3, 1 },
        { "99999999999", 2147483647, 11 },
        { "-99999999999", -2147483647 - 1, 12 },
        { "x1", 0, 0 },
        { "-", 0, 0 },
        { "%", 0, 0 },
    };

    for (const auto& c : cases)
    {
        int value = -99;
        EXPECT_EQ (TextReader::readInteger (c.text, (int) std::char_traits<char>::length (c.text), value), c.consumed) << c.text;
        EXPECT_EQ (value, c.value) << c.text;
    }
}

TEST (TextReader, LengthLimitsTheRead)
{
    double number = 0;
    EXPECT_EQ (TextReader::readNumber ("12345", 2, number), 2);
    EXPECT_DOUBLE_EQ (number, 12);

    int integer = 0;
    // The % counts towards the length: three characters are "%01", which is 1.
    EXPECT_EQ (TextReader::readInteger ("%0101", 3, integer), 3);
    EXPECT_EQ (integer, 1);
}
