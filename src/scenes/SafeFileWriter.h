#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

namespace orva
{

/** Replaces a file without ever leaving it half written.

    The data goes into a temporary file beside the target, which is moved over
    the target only once it was written and flushed completely. A save that
    fails for any reason (no room, no permission, a parent that is not a
    directory) therefore leaves the previous file byte for byte as it was.
*/
class SafeFileWriter
{
public:
    /** True when target now holds exactly these bytes. Creates the target's
        directory when needed; a target that is a directory is refused. */
    static bool writeFile (const juce::File& target, const void* data, size_t size);
    /** The same, saying why when it fails ("the disk is full"). */
    static juce::Result write (const juce::File& target, const void* data, size_t size);

private:
    static juce::Result writeTemporary (const juce::File& temporary, const void* data, size_t size);
};

} // namespace orva
