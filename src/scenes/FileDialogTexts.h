#pragma once

#include <juce_core/juce_core.h>

namespace orva
{

/** The kinds of file the user saves and loads through dialogs. */
enum class FileKind
{
    scene,
    routingScene,
    effectPreset,
    channelPreset
};

/** Titles, wildcards and warnings of the file dialogs and of the boxes that
    follow them, kept here so that the GUI and the tests use the same texts. */
class FileDialogTexts
{
public:
    struct Texts
    {
        const char* extension;      // without the dot
        const char* wildcard;
        const char* saveTitle;      // channel presets: the section's selector text instead
        const char* loadTitle;
        const char* openFailedTitle;
    };

    static const Texts& of (FileKind kind) noexcept;

    /** The save dialog's title; a channel preset's names its section. */
    static const char* saveTitle (FileKind kind, int channelPresetSection = 1) noexcept;

    /** What a save dialog chose, with the kind's extension forced on. An empty
        choice stays empty, which the caller reports as not a valid file. */
    static juce::File withForcedExtension (const juce::File& chosen, FileKind kind);

    static constexpr const char* saveFailedTitle = "Failed to save file...";
    static constexpr const char* invalidFileMessage = "This wasn't a valid file...";
    static constexpr const char* ioErrorTitle = "FILE I/O ERROR!";
    static constexpr const char* routingRefusedTitle = "Routing scene not loaded!";
    static constexpr const char* noPresetDataTitle = "Sorry, preset has no data!";
};

} // namespace orva
