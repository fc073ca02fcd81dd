#include "SafeFileWriter.h"

namespace orva
{

bool SafeFileWriter::writeFile (const juce::File& target, const void* data, size_t size)
{
    // Moving a file over a directory would throw the directory away, or fail
    // half way on one that is not empty: neither is a save.
    if (target == juce::File() || target.isDirectory())
        return false;

    if (target.getParentDirectory().createDirectory().failed())
        return false;

    juce::TemporaryFile temporary (target, juce::TemporaryFile::useHiddenFile);

    if (! writeTemporary (temporary.getFile(), data, size))
        return false; // the temporary file is deleted on the way out

    // Retries the move a few times, 100 ms apart, for targets that another
    // program holds open for a moment.
    return temporary.overwriteTargetFileWithTemporary();
}

bool SafeFileWriter::writeTemporary (const juce::File& temporary, const void* data, size_t size)
{
    {
        juce::FileOutputStream out (temporary);

        if (out.failedToOpen())
            return false;

        if (size > 0 && ! out.write (data, size))
            return false;

        // The flush reaches the disk before the move, so what replaces the
        // target has really been stored.
        out.flush();

        if (out.getStatus().failed())
            return false;
    }

    // A short write into a full disk goes unreported by the buffered stream;
    // the size on disk tells.
    return temporary.getSize() == (juce::int64) size;
}

} // namespace orva
