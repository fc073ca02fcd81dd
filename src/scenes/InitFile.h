#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace orva
{

class MixerRoot;

/** The editor's init file: the complete offline state of the mixer tree and
    the editor's preferences, kept between runs in the user's application
    data directory.

    Its addresses carry no leading '/' ("ch/01/mix ON -oo ON +0"). It is read
    once at start and written at exit and after every reset to defaults.
*/
class InitFile
{
public:
    static constexpr const char* folderName = "ORVA-Edit";
    static constexpr const char* fileName = "ORVAEdit.init";

    /** The platform's per-user application data folder for this program
        (on Linux the XDG configuration directory). */
    static juce::File defaultDirectory();

    /** directory holds the init file; tests and a data-directory option
        give another one. */
    explicit InitFile (MixerRoot& root, juce::File directory = defaultDirectory());

    juce::File getFile() const;

    //==============================================================================
    /** Applies every line of an existing init file; false when there is none
        (or it is a directory, no regular file, too large, or cannot be
        read), when not one of its lines sets anything (empty or garbled),
        or when it is not whole: cut short before the editor's preferences,
        which are written last, or in the middle of a line. Lines that do
        not resolve or read are skipped (an older or newer editor's lines);
        allLinesAccepted() tells afterwards. */
    bool readInitFile();
    /** Why the last readInitFile returned false, for the user: the first
        line that did not read, or where the file stopped. */
    const std::string& readProblem() const noexcept { return problem; }
    bool allLinesAccepted() const noexcept { return linesAccepted; }

    /** Writes the whole text at once through a safe replacement. */
    bool writeInitFile() const;
    /** The same, saying why when it fails. */
    juce::Result write() const;
    /** The text of the init file. It is never cut, however long the texts
        and window states in it are. */
    std::string text() const;

    /** Sets the defaults and writes the init file. */
    bool resetToDefaults();

    /** Start-up: the init file, or the defaults written as a new one; then
        every strip's name and colour is announced for the GUI to show. A
        file that is there but cannot be read is moved aside first. */
    void loadAtStart();

    /** Where loadAtStart moved an init file that it could not read (a file
        that does not exist when it found none or read it). */
    juce::File unreadableFileKeptAs() const { return keptAs; }

private:
    /** Applies the lines; the problem that makes the file no init file, or
        nothing when it read whole. */
    std::string applyLines (const std::string& content);
    static bool isPreferencesLine (const char* line, int length) noexcept;
    static std::string completeness (const std::string& content, int linesApplied, bool reachedPreferences,
                                     int firstBadLine, const std::string& firstBad);
    void announceNamesAndColours();
    /** Moves the unreadable file out of the way under a name of its own,
        so that the defaults written now do not replace it. */
    void keepUnreadableFile();

    MixerRoot& root;
    juce::File directory;
    bool linesAccepted = true;
    std::string problem;
    juce::File keptAs;
};

} // namespace orva
