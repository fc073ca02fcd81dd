/*
 * Each test writes text into a fresh temporary directory through SafeFileWriter::writeFile, then
 * reads back the target and, where leftovers matter, lists the directory. Replacement, missing
 * parents, unusable targets and a write that fails midway are covered in turn. The last case uses
 * a process-wide file size limit, held in a narrow scope so that reading back and reporting happen
 * after it is lifted.
 */
#include "SceneTestSupport.h"

#include "scenes/SafeFileWriter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace orva;
using namespace orva::test;

namespace
{
    bool write (const juce::File& target, const std::string& text)
    {
        return SafeFileWriter::writeFile (target, text.data(), text.size());
    }

    /** Makes every write of this process beyond a size fail as on a full
        disk, whoever runs the test (root included). */
    class FileSizeLimit
    {
    public:
        explicit FileSizeLimit (rlim_t bytes)
        {
            getrlimit (RLIMIT_FSIZE, &saved);
            // SIGXFSZ ends the process by default; when it is ignored, the oversized write returns
            // an error that the writer can report.
            previousHandler = std::signal (SIGXFSZ, SIG_IGN);
            rlimit limited = saved;
            // Lowering only the soft limit keeps the hard one as it was, so the destructor can
            // raise it again without privileges.
            limited.rlim_cur = bytes;
            active = setrlimit (RLIMIT_FSIZE, &limited) == 0;
        }

        ~FileSizeLimit()
        {
            // The limit goes first: with the handler back while the limit still held, an oversized
            // write could kill the process.
            setrlimit (RLIMIT_FSIZE, &saved);
            std::signal (SIGXFSZ, previousHandler);
        }

        bool active = false;

    private:
        rlimit saved {};
        void (*previousHandler) (int) = nullptr;
    };
}

TEST (SafeFileWriter, ReplacesTheWholeFileAndLeavesNothingBeside)
{
    TempDirectory dir;
    const auto target = dir["show.scn"];

    // 5001 bytes first, then 6: a rewrite in place without truncation would leave the old tail
    // behind.
    ASSERT_TRUE (write (target, std::string (5000, 'x') + "\n"));
    ASSERT_TRUE (write (target, "short\n"));

    EXPECT_EQ (fileText (target), "short\n");
    EXPECT_EQ (dir.entries(), juce::StringArray ({ "show.scn" }));

    ASSERT_TRUE (write (target, ""));
    EXPECT_TRUE (target.existsAsFile());
    EXPECT_EQ (target.getSize(), 0);
}

TEST (SafeFileWriter, CreatesMissingDirectories)
{
    TempDirectory dir;
    const auto target = dir.get().getChildFile ("a/b/preset.chn");

    ASSERT_TRUE (write (target, "/gate ON\n"));
    EXPECT_EQ (fileText (target), "/gate ON\n");
}

TEST (SafeFileWriter, RefusesTargetsItCannotReplace)
{
    TempDirectory dir;

    const auto regular = dir["plain"];
    ASSERT_TRUE (write (regular, "keep\n"));
    EXPECT_FALSE (write (regular.getChildFile ("scene.scn"), "text\n")) << "parent is a regular file";
    EXPECT_EQ (fileText (regular), "keep\n");

    const auto folder = dir["folder.scn"];
    ASSERT_TRUE (folder.createDirectory());
    ASSERT_TRUE (write (folder.getChildFile ("inside"), "kept\n"));
    EXPECT_FALSE (write (folder, "text\n")) << "target is a directory";
    EXPECT_TRUE (folder.isDirectory());
    EXPECT_EQ (fileText (folder.getChildFile ("inside")), "kept\n");

    EXPECT_FALSE (write (juce::File(), "text\n"));
    EXPECT_EQ (dir.entries(), juce::StringArray ({ "folder.scn", "plain" }));
}

TEST (SafeFileWriter, AFailedWriteLeavesThePreviousFileIntact)
{
    TempDirectory dir;
    const auto target = dir["show.scn"];

    std::string previous;
    for (int i = 0; i < 200; ++i)
        previous += "/ch/" + std::to_string (i) + "/mix ON -oo ON +0\r\n";
    // The explicit length 7 keeps the leading NUL, which would otherwise end the literal at once.
    // With it the old contents are 5097 bytes, raw high bytes and CRLF included.
    previous += std::string ("\0\xff\x84 end", 7);
    ASSERT_TRUE (write (target, previous));

    // Small and large writes fail differently inside a buffered stream.
    for (size_t size : { (size_t) 6000, (size_t) 200000 })
    {
        SCOPED_TRACE (size);
        bool limited = false, written = true;
        {
            // Nothing else may write while the limit holds (test output
            // that goes to a file included), so checks wait until after.
            FileSizeLimit limit (4096);
            limited = limit.active;
            written = write (target, std::string (size, 'n'));
        }

        ASSERT_TRUE (limited);
        EXPECT_FALSE (written);
        EXPECT_EQ (fileText (target), previous);
        EXPECT_EQ (dir.entries(), juce::StringArray ({ "show.scn" })) << "no temporary file stays behind";
    }
}
