#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <string>

namespace orva
{

/** Reads a whole file as bytes, refusing whatever is no ordinary file.

    Every file the program reads comes from a place the user (or anyone who
    could write there) chose: a link to /dev/zero, a pipe that never ends or
    a file of gigabytes would otherwise be read until memory runs out, and a
    pipe without a writer would block the open for ever. Only regular files
    up to sizeLimit are read; no file the program writes comes near it.
*/
class SafeFileReader
{
public:
    static constexpr std::size_t sizeLimit = 4 * 1024 * 1024;

    /** The file's bytes in data; otherwise a failed result whose message
        says why, in words for the user ("is not a regular file"). */
    static juce::Result read (const juce::File& file, std::string& data);

    /** Whether data is UTF-8 text: well-formed sequences only (no overlong
        forms, surrogates or code points beyond U+10FFFF) and no NUL byte,
        which would end the text early for any C string function. */
    static bool isUtf8Text (const char* data, std::size_t size) noexcept;

private:
    static juce::Result readOpen (int descriptor, std::string& data);
};

} // namespace orva
