#pragma once

namespace orva
{

/** The readers of typed and file text: numbers with '.' and kilo 'k', and
    integers with an optional '%' for base 2. Both return how many characters
    they consumed, 0 when nothing readable was found (the value is then 0). */
class TextReader
{
public:
    static int readNumber (const char* text, int length, double& value) noexcept;
    static int readInteger (const char* text, int length, int& value) noexcept;

    static bool isBlank (char c) noexcept { return (unsigned char) c <= ' ' && c != 0; }
};

} // namespace orva
