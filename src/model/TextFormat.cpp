/*
 * Expands a format string into a caller's buffer without allocating. format walks the text,
 * collects the flags and digits after each '%' into a Directive and hands it, with the next
 * argument where one is needed, to the writer for that conversion. The writers share one Output,
 * which stores nothing past the limit but goes on counting, so format clips the length before it
 * adds the terminator. Real numbers have rules of their own for width, rounding and the kilo form.
 */
#include "TextFormat.h"

#include <cmath>
#include <algorithm>
#include <cstdint>

namespace orva
{

long long FormatArg::asInteger() const noexcept
{
    switch (type)
    {
        case Type::integer: return i;
        // The bound lies below 2^63, about 9.22e18, because casting a larger double to long long
        // is undefined; infinities and NaN give 0 too.
        case Type::real:    return std::isfinite (d) && std::abs (d) < 9.0e18 ? (long long) d : 0;
        case Type::string:  break;
    }
    return 0;
}

double FormatArg::asReal() const noexcept
{
    switch (type)
    {
        case Type::integer: return (double) i;
        case Type::real:    return d;
        case Type::string:  break;
    }
    return 0;
}

const char* FormatArg::asString() const noexcept
{
    return type == Type::string && s != nullptr ? s : "";
}

namespace
{
    /** Appends to a caller buffer, silently stopping at its end. */
    struct Output
    {
        char* out;
        size_t limit; // characters that may be written, excluding the terminator
        size_t length = 0;

        void put (char c) noexcept
        {
            if (length < limit)
                out[length] = c;
            ++length;
        }

        void repeat (char c, long long count) noexcept
        {
            // A count of zero or less writes nothing, so callers may pass a negative padding when
            // the text is wider than its field.
            for (long long n = 0; n < count; ++n)
                put (c);
        }

        bool full() const noexcept { return length >= limit; }
    };

    struct Directive
    {
        bool plus = false, zeroPad = false, dot = false, kilo = false;
        bool hasWidth = false, inPrecision = false;
        int width = 0, precision = 0;
    };

    void putUnsigned (Output& o, unsigned long long v, unsigned base, int minDigits = 1) noexcept
    {
        char digits[72];
        int n = 0;
        do
        {
            digits[n++] = "0123456789ABCDEF"[v % base];
            v /= base;
        } while (v != 0);

        while (n < minDigits && n < (int) sizeof (digits))
            digits[n++] = '0';

        while (n > 0)
            o.put (digits[--n]);
    }

    int countDigits (unsigned long long v) noexcept
    {
        int n = 1;
        while (v >= 10)
            v /= 10, ++n;
        return n;
    }

    void putInteger (Output& o, const Directive& d, long long value, unsigned base, bool isSigned) noexcept
    {
        const bool negative = isSigned && value < 0;
        // Subtracting from zero as unsigned gives the magnitude even for the smallest long long,
        // which cannot be negated as signed. Unsigned conversions keep the low 32 bits, so -1
        // under 'x' prints FFFFFFFF.
        const unsigned long long magnitude = negative ? 0ull - (unsigned long long) value
                                                      : isSigned ? (unsigned long long) value
                                                                 : (unsigned long long) (uint32_t) value;
        const char sign = negative ? '-' : (isSigned && d.plus ? '+' : 0);

        int digits = 0;
        for (auto v = magnitude; ; v /= base)
        {
            ++digits;
            if (v < base)
                break;
        }

        const int padding = d.width - digits - (sign ? 1 : 0);

        if (d.zeroPad)
        {
            if (sign) o.put (sign);
            o.repeat ('0', padding);
        }
        else
        {
            o.repeat (' ', padding);
            if (sign) o.put (sign);
        }
        putUnsigned (o, magnitude, base);
    }

    void putString (Output& o, const Directive& d, const char* s) noexcept
    {
        if (! d.hasWidth)
        {
            while (*s != 0)
                o.put (*s++);
            return;
        }

        // With a width the field is exact: width 4 cuts "abcdef" to "abcd" and fills "ab" with two
        // spaces on the right.
        int n = 0;
        for (; n < d.width && s[n] != 0; ++n)
            o.put (s[n]);
        o.repeat (' ', d.width - n);
    }

    void putReal (Output& o, Directive d, double value) noexcept
    {
        if (! std::isfinite (value))
            value = 0;

        const bool negative = value < 0;
        if (negative)
            value = -value;

        static constexpr double rounding[] = { 0.5, 0.05, 0.005, 0.0005 };
        int p = d.precision;
        // Half a unit of the last decimal is added before the kilo test, so 999.96 with one
        // decimal becomes 1000.01 and takes the kilo form. Above three decimals the digits are
        // cut, not rounded.
        if (p >= 0 && p <= 3)
            value += rounding[p];

        if (d.kilo)
        {
            // With precision 1 and no width, 1234 becomes 1.234 with two places and prints as
            // 1k23. Below 1000 the flag is dropped and a '.' is written instead.
            if (value >= 1000.0)
                value /= 1000.0, ++p;
            else
                d.kilo = false;
        }

        // Values beyond 64 bits cannot be shown digit by digit; such a value is
        // a programming error anyway, so it is pinned rather than printed wrong.
        if (value > 1.8e19)
            value = 1.8e19;

        const auto integerPart = (unsigned long long) value;
        const int n = countDigits (integerPart);
        const char sign = negative ? '-' : (d.plus ? '+' : 0);
        const char pad = d.zeroPad ? '0' : ' ';

        // r is the room left for decimals and padding. For 3.14 under "%+5.1f" it is 5 - 1 - 1 - 1
        // = 2; one decimal is wanted, so one space goes first and the result is " +3.1".
        int r = d.width - (sign ? 1 : 0) - ((d.dot || d.kilo) ? 1 : 0) - n;
        bool signDone = false;

        if (d.zeroPad && sign)
            o.put (sign), signDone = true;

        // No decimal fits, so the place kept for the point is padded: 123.4 under "%4.1f" gives a
        // space and 123.
        if (r == 0 && d.dot && ! d.kilo)
            o.put (pad);

        if (r > p)
        {
            o.repeat (pad, r - p);
            r = p;
        }

        if (sign && ! signDone)
            o.put (sign);

        putUnsigned (o, integerPart, 10);

        // A narrow field gives up decimals first; the integer part is written in full. Without a
        // width r is negative, and p alone decides.
        const int decimals = d.hasWidth ? r : p;
        if (decimals > 0)
        {
            o.put (d.kilo ? 'k' : '.');
            double fraction = value - (double) integerPart;
            for (int k = 0; k < decimals && ! o.full(); ++k)
            {
                fraction *= 10.0;
                int digit = (int) fraction;
                digit = digit < 0 ? 0 : (digit > 9 ? 9 : digit);
                o.put ((char) ('0' + digit));
                fraction -= digit;
            }
        }
    }
}

int TextFormat::format (char* out, size_t capacity, const char* format,
                        std::initializer_list<FormatArg> args) noexcept
{
    if (out == nullptr || capacity == 0)
        return 0;

    const size_t limit = std::min (capacity - 1, maxOutput);
    Output o { out, limit };
    auto nextArg = args.begin();

    auto takeArg = [&]() -> FormatArg
    {
        // A format that asks for more arguments than it was given reads zeros, which 's' shows as
        // an empty string.
        if (nextArg == args.end())
            return FormatArg (0);
        return *nextArg++;
    };

    const char* f = format != nullptr ? format : "";

    while (*f != 0 && ! o.full())
    {
        if (*f != '%')
        {
            o.put (*f++);
            continue;
        }

        ++f;
        Directive d;

        // A zero is a flag only before width and precision begin; in "%10d" it is a digit of the
        // width. Digits after '.' or 'k' belong to the precision.
        for (;; ++f)
        {
            const char c = *f;
            if (c == '+')
                d.plus = true;
            else if (c == '0' && ! d.hasWidth && ! d.inPrecision)
                d.zeroPad = true;
            else if (c >= '0' && c <= '9')
            {
                if (d.inPrecision)
                    d.precision = std::min (d.precision * 10 + (c - '0'), 1000);
                else
                    d.width = std::min (d.width * 10 + (c - '0'), 100000), d.hasWidth = true;
            }
            else if (c == '.')
                d.dot = d.inPrecision = true;
            else if (c == 'k')
                d.kilo = d.inPrecision = true;
            else
                break;
        }

        const char conversion = *f;
        if (conversion == 0)
            break;
        ++f;

        switch (conversion)
        {
            case '%': o.put ('%'); break;
            case 'd': putInteger (o, d, takeArg().asInteger(), 10, true); break;
            case 'x':
            case 'X': putInteger (o, d, takeArg().asInteger(), 16, false); break;
            case 'b': putInteger (o, d, takeArg().asInteger(), 2, false); break;
            case 'c': o.put ((char) takeArg().asInteger()); break;
            case 's': putString (o, d, takeArg().asString()); break;
            case 'f': putReal (o, d, takeArg().asReal()); break;
            // Repeats the character that follows, so "%10n-" draws ten dashes; without a width
            // that character is copied once as plain text.
            case 'n':
                if (*f == 0)
                    goto done;
                if (d.hasWidth)
                    o.repeat (*f++, d.width);
                break;
            default: o.put ('?'); break;
        }
    }

done:
    const size_t written = std::min (o.length, limit);
    out[written] = 0;
    return (int) written;
}

} // namespace orva
