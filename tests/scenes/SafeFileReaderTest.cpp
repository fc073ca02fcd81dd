/*
 * Gives SafeFileReader paths it must refuse, files it must return unchanged, and byte strings that
 * are or are not UTF-8 text. Each refusal case pairs a name and the expected reason with a
 * function that creates the thing inside a TempDirectory, and is then read both directly and
 * through SceneFiles::readFile. The links, the pipe and the device paths need a POSIX system.
 */
#include "SceneTestSupport.h"

#include "scenes/SafeFileReader.h"
#include "scenes/SceneFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace orva;
using namespace orva::test;

namespace
{
    /** Things that are there by a name but are no file to read. */
    struct NoFile
    {
        const char* name;
        const char* reason;
        // Creates the thing at the given path; the "missing" case uses one that leaves the path
        // absent.
        void (*make) (const std::filesystem::path&);
    };

    void linkToZero (const std::filesystem::path& p)  { std::filesystem::create_symlink ("/dev/zero", p); }
    void linkToRandom (const std::filesystem::path& p){ std::filesystem::create_symlink ("/dev/urandom", p); }
    // A failed ASSERT returns from this function only, so the calling test would go on to its own
    // checks.
    void fifo (const std::filesystem::path& p)        { ASSERT_EQ (::mkfifo (p.c_str(), 0600), 0); }
    void folder (const std::filesystem::path& p)      { std::filesystem::create_directory (p); }
    void nothing (const std::filesystem::path&)       {}

    void sparse (const std::filesystem::path& p, std::uintmax_t size)
    {
        // The temporary stream closes at the end of this statement, so the byte is on file before
        // the resize. The added length reads as zeros and need not take up disk space.
        std::ofstream (p).put ('x');
        std::filesystem::resize_file (p, size);
    }
    void tooLarge (const std::filesystem::path& p) { sparse (p, SafeFileReader::sizeLimit + 1); }
}

TEST (SafeFileReader, RefusesWhatIsNoRegularFileOfAReasonableSize)
{
    // A pipe without a writer would block an ordinary open for ever, and
    // the devices would be read until memory runs out.
    const NoFile cases[] = {
        { "zero",     "is not a regular file", linkToZero },
        { "urandom",  "is not a regular file", linkToRandom },
        { "fifo",     "is not a regular file", fifo },
        { "folder",   "is a folder",           folder },
        { "missing",  "does not exist",        nothing },
        { "large",    "is larger than 4 MiB",  tooLarge },
    };

    TempDirectory dir;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto file = dir[c.name];
        c.make (file.getFullPathName().toStdString());

        // Filled beforehand so that the check for empty data proves a failed read clears what the
        // caller passed in.
        std::string data = "left over";
        const auto result = SafeFileReader::read (file, data);
        EXPECT_TRUE (result.failed());
        EXPECT_EQ (result.getErrorMessage(), c.reason);
        EXPECT_TRUE (data.empty());

        juce::String whyNot;
        // The scene layer has to hand on the reader's reason word for word.
        EXPECT_FALSE (SceneFiles::readFile (file, data, &whyNot));
        EXPECT_EQ (whyNot, c.reason);
    }
}

TEST (SafeFileReader, ReadsFilesUpToTheLimitByteForByteAlsoThroughALink)
{
    TempDirectory dir;
    // The length is given because the text holds a NUL; without it the string would end after the
    // "a". The CR LF and the bytes above 0x7f would show up any conversion on the way.
    const std::string bytes ("a\0\xff\r\n\x80 z", 8);
    ASSERT_TRUE (dir["plain"].replaceWithData (bytes.data(), bytes.size()));
    std::filesystem::create_symlink (dir["plain"].getFullPathName().toStdString(),
                                     dir["link"].getFullPathName().toStdString());
    sparse (dir["limit"].getFullPathName().toStdString(), SafeFileReader::sizeLimit);

    std::string data;
    ASSERT_TRUE (SafeFileReader::read (dir["plain"], data).wasOk());
    EXPECT_EQ (data, bytes);
    // The buffer still holds the bytes of the first read, so a reader that appended would fail
    // here. A link counts as what it points to: this one is accepted, those to devices are not.
    ASSERT_TRUE (SafeFileReader::read (dir["link"], data).wasOk());
    EXPECT_EQ (data, bytes);
    ASSERT_TRUE (SafeFileReader::read (dir["limit"], data).wasOk());
    EXPECT_EQ (data.size(), SafeFileReader::sizeLimit);
}

TEST (SafeFileReader, TellsUtf8TextFromOtherBytes)
{
    // Sequences are judged by the code point they encode as well as by their shape: ed a0 80 is
    // well formed but gives U+D800, and f4 90 80 80 gives U+110000. In the Latin-1 case e9
    // announces two continuation bytes and "t" is none.
    const std::pair<std::string, bool> cases[] = {
        { "", true },
        { "plain <KEYMAPPINGS/>\r\n", true },
        { "\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb8", true },     // é € and a guitar
        { "\xf4\x8f\xbf\xbf", true },                         // U+10FFFF, the last
        { std::string ("a\0b", 3), false },                   // a NUL ends C strings early
        { "\r\x80", false },                                  // a lone continuation byte
        { "\xc3", false },                                    // cut short at the end
        { "\xe2\x82", false },
        { "\xf0\x9f\x8e", false },
        { "\xc0\xaf", false },                                // overlong '/'
        { "\xe0\x80\xaf", false },
        { "\xed\xa0\x80", false },                            // a surrogate
        { "\xf4\x90\x80\x80", false },                        // beyond U+10FFFF
        { "\xf8\x88\x80\x80\x80", false },
        { "\xff\xfe", false },
        { "\xe9t\xe9", false },                               // Latin-1
    };

    for (const auto& [text, isText] : cases)
        EXPECT_EQ (SafeFileReader::isUtf8Text (text.data(), text.size()), isText) << testing::PrintToString (text);
}
