/*
 * Takes a file chosen in a dialog through checking and then writing or reading, and reports
 * problems through the question box. The save and load methods wrap a SceneFiles call in a lambda
 * and pass it to save or load, which hold the checks shared by the file kinds. Channel presets and
 * scoped routing scenes get a further check of their content before anything is applied. The scene
 * files and the question box are held by reference, so both must outlive this object.
 */
#include "FileDialogActions.h"

#include "PresetFit.h"

#include "ChannelPresets.h"
#include "SceneFiles.h"

#include "model/QuestionBox.h"
#include "model/WriteBatch.h"

namespace orva
{

FileDialogActions::FileDialogActions (SceneFiles& sceneFiles, QuestionBox& questionBox)
    : files (sceneFiles), questions (questionBox)
{
    // The report may come on any thread, after this object is gone: it
    // holds on to the question box only.
    files.setBatchMaker ([&box = questions] (const std::string& name) {
        return WriteBatch::toldTo (box, name, loadIncompleteTitle);
    });
}

// Both save and load come here when their callback returns false. The callback gives no reason, so
// the box has a title and an empty message.
void FileDialogActions::tellIoError()
{
    questions.warn (QuestionBox::Icon::warning, FileDialogTexts::ioErrorTitle, {});
}

// write receives the name with the forced extension, not the one the user picked. On false a box
// has already been shown, so callers need not add another.
bool FileDialogActions::save (const juce::File& chosen, FileKind kind,
                              const std::function<bool (const juce::File&)>& write)
{
    const auto target = FileDialogTexts::withForcedExtension (chosen, kind);

    // This relies on withForcedExtension leaving an empty choice empty; an extension added to it
    // would slip past the comparison.
    if (target == juce::File())
    {
        questions.warn (QuestionBox::Icon::warning, FileDialogTexts::saveFailedTitle,
                        FileDialogTexts::invalidFileMessage);
        return false;
    }

    if (! write (target))
    {
        tellIoError();
        return false;
    }

    return true;
}

// Unlike save, this uses the name exactly as chosen and forces no extension on it. True means that
// read reported no failure.
bool FileDialogActions::load (const juce::File& chosen, FileKind kind,
                              const std::function<bool (const juce::File&)>& read)
{
    if (chosen == juce::File())
    {
        questions.warn (QuestionBox::Icon::warning, FileDialogTexts::of (kind).openFailedTitle,
                        FileDialogTexts::invalidFileMessage);
        return false;
    }

    // A scene that is not there is simply not loaded; a channel preset is
    // loaded into the strip being edited, so its absence is told.
    if (! chosen.existsAsFile() && kind != FileKind::channelPreset)
        return false;

    // A missing channel preset gets this far, so the user hears of it only if read returns false
    // for it.
    if (! read (chosen))
    {
        tellIoError();
        return false;
    }

    return true;
}

//==============================================================================
bool FileDialogActions::saveScene (const juce::File& chosen)
{
    return save (chosen, FileKind::scene, [this] (const juce::File& f) { return files.saveScene (f); });
}

bool FileDialogActions::saveRoutingScene (const juce::File& chosen)
{
    return save (chosen, FileKind::routingScene, [this] (const juce::File& f) { return files.saveRoutingScene (f); });
}

bool FileDialogActions::saveEffectPreset (const juce::File& chosen, int unit)
{
    return save (chosen, FileKind::effectPreset,
                 [this, unit] (const juce::File& f) { return files.saveEffectPreset (f, unit); });
}

bool FileDialogActions::channelPresetHasData (const Strip& channel, int section)
{
    if (! ChannelPresets::sectionNodes (channel, section).empty())
        return true;

    questions.warn (QuestionBox::Icon::info, FileDialogTexts::noPresetDataTitle, {});
    return false;
}

// The section is asked for again here, whatever the GUI asked before its dialog, so a channel
// without it gets the "no data" box and no write is tried.
bool FileDialogActions::saveChannelPreset (const juce::File& chosen, const Strip& channel, int section)
{
    if (! channelPresetHasData (channel, section))
        return false;

    // Capturing by reference is enough because save calls the lambda before it returns; it must
    // not be stored for later.
    return save (chosen, FileKind::channelPreset,
                 [&] (const juce::File& f) { return files.saveChannelPreset (f, channel, section); });
}

//==============================================================================
bool FileDialogActions::loadScene (const juce::File& chosen)
{
    return load (chosen, FileKind::scene, [this] (const juce::File& f) { return files.loadScene (f); });
}

bool FileDialogActions::loadRoutingScene (const juce::File& chosen, const RoutingLineFilter& filter)
{
    return load (chosen, FileKind::routingScene,
                 [&] (const juce::File& f) { return files.loadRoutingScene (f, filter); });
}

// scope is a reference to an array of exactly scopeCount flags, so an array of another size does
// not compile.
bool FileDialogActions::loadRoutingScene (const juce::File& chosen, int modelClass,
                                          const bool (&scope)[RoutingSceneReader::scopeCount])
{
    return load (chosen, FileKind::routingScene, [&] (const juce::File& f) {
        std::string text;
        if (! SceneFiles::readFile (f, text))
            return false;

        // The whole text is checked before any line is passed on, so a bad last line also keeps
        // the good ones before it from being applied.
        auto read = RoutingSceneReader::read (text, modelClass, scope);
        if (! read.ok())
        {
            // Refused, not failed: the file was read, so no I/O error follows.
            questions.warn (QuestionBox::Icon::warning, FileDialogTexts::routingRefusedTitle,
                            f.getFileName().toStdString() + ", line " + std::to_string (read.failedLine) + ": "
                                + read.reason);
            return true;
        }

        files.loadRoutingLines (std::move (read.text), f.getFileName().toStdString());
        return true;
    });
}

bool FileDialogActions::loadEffectPreset (const juce::File& chosen, int unit)
{
    return load (chosen, FileKind::effectPreset,
                 [this, unit] (const juce::File& f) { return files.loadEffectPreset (f, unit); });
}

bool FileDialogActions::loadChannelPreset (const juce::File& chosen, Strip& channel)
{
    // A file that is no preset of this kind of channel sets nothing at all,
    // rather than the lines before the one that does not fit.
    std::string text, line;
    // An empty, missing or unreadable choice skips this check and falls through to load, which has
    // the messages for those cases.
    if (chosen.existsAsFile() && SceneFiles::readFile (chosen, text))
        if (const int unfit = PresetFit::firstUnfitLine (text, channel, line); unfit > 0)
        {
            const auto message = chosen.getFileName() + ", line " + juce::String (unfit)
                                 + (line.empty() ? juce::String (": no settings of a channel.")
                                                 : ": \"" + juce::String (line) + "\" is no setting of this channel.")
                                 + " Nothing was loaded.";
            questions.warn (QuestionBox::Icon::warning, FileDialogTexts::of (FileKind::channelPreset).openFailedTitle,
                            message.toStdString());
            return false;
        }

    return load (chosen, FileKind::channelPreset,
                 [&] (const juce::File& f) { return files.loadChannelPreset (f, channel); });
}

} // namespace orva
