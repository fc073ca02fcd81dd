#include "SafeFileWriter.h"

namespace orva
{

bool SafeFileWriter::writeFile (const juce::File& target, const void* data, size_t size)
{
    return write (target, data, size).wasOk();
}

juce::Result SafeFileWriter::write (const juce::File& target, const void* data, size_t size)
{
    // Moving a file over a directory would throw the directory away, or fail
    // half way on one that is not empty: neither is a save.
    if (target == juce::File())
        return juce::Result::fail ("no file named");
    if (target.isDirectory())
        return juce::Result::fail ("a folder has the file's name");

    if (const auto made = target.getParentDirectory().createDirectory(); made.failed())
        return juce::Result::fail ("the folder cannot be made: " + made.getErrorMessage());

    juce::TemporaryFile temporary (target, juce::TemporaryFile::useHiddenFile);

    if (const auto written = writeTemporary (temporary.getFile(), data, size); written.failed())
        return written; // the temporary file is deleted on the way out

    // Retries the move a few times, 100 ms apart, for targets that another
    // program holds open for a moment.
    if (! temporary.overwriteTargetFileWithTemporary())
        return juce::Result::fail ("the file cannot be replaced");
    return juce::Result::ok();
}

juce::Result SafeFileWriter::writeTemporary (const juce::File& temporary, const void* data, size_t size)
{
    {
        juce::FileOutputStream out (temporary);

        if (out.failedToOpen())
            return juce::Result::fail ("no file can be made there: " + out.getStatus().getErrorMessage());

        if (size > 0 && ! out.write (data, size))
            return juce::Result::fail ("the file cannot be written: " + out.getStatus().getErrorMessage());

        // The flush reaches the disk before the move, so what replaces the
        // target has really been stored.
        out.flush();

        if (out.getStatus().failed())
            return juce::Result::fail ("the file cannot be written: " + out.getStatus().getErrorMessage());
    }

    // A short write into a full disk goes unreported by the buffered stream;
    // the size on disk tells.
    if (temporary.getSize() != (juce::int64) size)
        return juce::Result::fail ("the disk is full");
    return juce::Result::ok();
}

} // namespace orva
