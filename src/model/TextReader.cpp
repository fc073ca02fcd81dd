/*
 * Parses numbers from text that is bounded by a length and need not be terminated. Both readers
 * take an optional sign, stop at the first character that does not fit and leave it to the caller,
 * who learns from the returned count where to go on.
 */
#include "TextReader.h"

#include <cstdint>
#include <algorithm>
#include <limits>

namespace orva
{

int TextReader::readNumber (const char* text, int length, double& value) noexcept
{
    value = 0;
    int pos = 0;
    bool negative = false;

    if (pos < length && (text[pos] == '-' || text[pos] == '+'))
        negative = text[pos++] == '-';

    double result = 0, weight = 0; // weight 0 while reading the integer part
    bool inFraction = false, sawDigit = false;

    while (pos < length)
    {
        const char c = text[pos];

        if (c >= '0' && c <= '9')
        {
            if (inFraction)
            {
                result += weight * (c - '0');
                weight *= 0.1;
            }
            else
            {
                result = result * 10.0 + (c - '0');
            }
            sawDigit = true;
        }
        else if (c == '.' && ! inFraction)
        {
            inFraction = true;
            weight = 0.1;
        }
        else if (c == 'k' && ! inFraction)
        {
            // The digits after 'k' are hundreds, tens and so on: "1k23" gives 1000 + 200 + 30 =
            // 1230. After a '.' a 'k' ends the number.
            result *= 1000.0;
            inFraction = true;
            weight = 100.0;
        }
        else
        {
            break;
        }
        ++pos;
    }

    // A sign, '.' or 'k' without any digit counts as nothing read.
    if (! sawDigit)
        return 0;

    value = negative ? -result : result;
    return pos;
}

int TextReader::readInteger (const char* text, int length, int& value) noexcept
{
    value = 0;
    int pos = 0, base = 10;
    bool negative = false;

    if (pos < length)
    {
        if (text[pos] == '-' || text[pos] == '+')
            negative = text[pos++] == '-';
        else if (text[pos] == '%')
            base = 2, ++pos;
    }

    // Saturate instead of overflowing: a typed "99999999999" clamps later anyway.
    constexpr int64_t limit = (int64_t) std::numeric_limits<int>::max() + 1;
    // The limit is one above the largest int, so that "-2147483648" is still reached exactly; the
    // positive side is clamped below.
    int64_t result = 0;
    bool sawDigit = false;

    // The base bounds the digits: "%102" stops before the 2 and gives 2.
    while (pos < length && text[pos] >= '0' && text[pos] < '0' + base)
    {
        result = result * base + (text[pos] - '0');
        if (result > limit)
            result = limit;
        sawDigit = true;
        ++pos;
    }

    if (! sawDigit)
        return 0;

    if (negative)
        result = -result;
    value = (int) std::max<int64_t> (std::numeric_limits<int>::min(),
                                     std::min<int64_t> (std::numeric_limits<int>::max(), result));
    return pos;
}

} // namespace orva
