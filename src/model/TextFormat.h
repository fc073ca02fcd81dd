#pragma once

#include <cstddef>
#include <initializer_list>

namespace orva
{

/** One argument of TextFormat::format: an integer, a real number or a string.
    Conversions take what they need from it (an integer given to 'f' is
    printed as a real number, a real given to 'd' is truncated). */
struct FormatArg
{
    enum class Type { integer, real, string };

    FormatArg (int v) noexcept : type (Type::integer), i (v) {}
    FormatArg (unsigned v) noexcept : type (Type::integer), i ((long long) v) {}
    FormatArg (long v) noexcept : type (Type::integer), i (v) {}
    FormatArg (long long v) noexcept : type (Type::integer), i (v) {}
    FormatArg (char v) noexcept : type (Type::integer), i ((unsigned char) v) {}
    FormatArg (double v) noexcept : type (Type::real), d (v) {}
    FormatArg (float v) noexcept : type (Type::real), d (v) {}
    FormatArg (const char* v) noexcept : type (Type::string), s (v) {}

    long long asInteger() const noexcept;
    double asReal() const noexcept;
    const char* asString() const noexcept;

    Type type;
    long long i = 0;
    double d = 0;
    const char* s = nullptr;
};

/** The program's own small formatter.

    It is deliberately not printf: every display text of a parameter and every
    numbered node name goes through it, and its rules (kilo notation such as
    "1k23", base-2 masks, the padding of "%+5.1f") are what the mixer's texts
    and the files rely on. Output is always terminated and never longer than
    the given capacity; the number of characters written is returned.
*/
class TextFormat
{
public:
    static constexpr size_t maxOutput = 1000000;

    static int format (char* out, size_t capacity, const char* format,
                       std::initializer_list<FormatArg> args = {}) noexcept;

    template <size_t N, typename... Args>
    static int format (char (&out)[N], const char* fmt, Args... args) noexcept
    {
        return format (out, N, fmt, { FormatArg (args)... });
    }
};

} // namespace orva
