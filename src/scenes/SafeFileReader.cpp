#include "SafeFileReader.h"

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orva
{

namespace
{
    juce::Result failure (const char* why)
    {
        return juce::Result::fail (why);
    }

    /** The length of the UTF-8 sequence starting at s (at most the bytes
        left), or 0 when it is not a well-formed one. */
    std::size_t sequenceLength (const unsigned char* s, std::size_t left) noexcept
    {
        const unsigned char lead = s[0];
        if (lead < 0x80)
            return lead != 0 ? 1 : 0;

        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xbf; // the allowed range of the second byte
        if (lead >= 0xc2 && lead <= 0xdf)       length = 2;
        else if (lead == 0xe0)                  length = 3, low = 0xa0;
        else if (lead == 0xed)                  length = 3, high = 0x9f; // no surrogates
        else if (lead >= 0xe1 && lead <= 0xef)  length = 3;
        else if (lead == 0xf0)                  length = 4, low = 0x90;
        else if (lead >= 0xf1 && lead <= 0xf3)  length = 4;
        else if (lead == 0xf4)                  length = 4, high = 0x8f; // up to U+10FFFF
        else                                    return 0;

        if (length > left || s[1] < low || s[1] > high)
            return 0;
        for (std::size_t k = 2; k < length; ++k)
            if ((s[k] & 0xc0) != 0x80)
                return 0;
        return length;
    }
}

juce::Result SafeFileReader::read (const juce::File& file, std::string& data)
{
    data.clear();
    if (file == juce::File())
        return failure ("has no name");

    // Opened without waiting, so that a pipe nobody writes to cannot hold
    // the program; the checks then look at what was opened, not at a name
    // that could have been replaced in between.
    const int descriptor = ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return failure (errno == ENOENT ? "does not exist" : "cannot be opened");

    const auto result = readOpen (descriptor, data);
    ::close (descriptor);
    if (result.failed())
        data.clear();
    return result;
}

juce::Result SafeFileReader::readOpen (int descriptor, std::string& data)
{
    struct stat status {};
    if (::fstat (descriptor, &status) != 0)
        return failure ("cannot be opened");
    if (S_ISDIR (status.st_mode))
        return failure ("is a folder");
    if (! S_ISREG (status.st_mode))
        return failure ("is not a regular file");
    if ((std::size_t) status.st_size > sizeLimit)
        return failure ("is larger than 4 MiB");

    // Room for the file as it is now, and more only as it grows while it is
    // read; one byte beyond the limit tells a file that grew past it.
    data.resize (std::min ((std::size_t) status.st_size, sizeLimit) + 1);
    std::size_t filled = 0;
    while (filled < sizeLimit + 1)
    {
        if (filled == data.size())
            data.resize (std::min (data.size() * 2, sizeLimit + 1));
        const auto n = ::read (descriptor, data.data() + filled, data.size() - filled);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failure ("cannot be read");
        if (n == 0)
            break;
        filled += (std::size_t) n;
    }

    if (filled > sizeLimit)
        return failure ("is larger than 4 MiB");

    data.resize (filled);
    return juce::Result::ok();
}

bool SafeFileReader::isUtf8Text (const char* data, std::size_t size) noexcept
{
    const auto* bytes = reinterpret_cast<const unsigned char*> (data);
    for (std::size_t position = 0; position < size;)
    {
        const auto length = sequenceLength (bytes + position, size - position);
        if (length == 0)
            return false;
        position += length;
    }
    return true;
}

} // namespace orva
