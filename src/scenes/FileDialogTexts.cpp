/*
 * Holds the fixed dialog texts of the file kinds and puts the right extension on a chosen file.
 * saveTitle() and withForcedExtension() both look their kind up through of(), so a new kind needs
 * a table and a case there.
 */
#include "FileDialogTexts.h"

#include "ChannelPresets.h"

namespace orva
{

const FileDialogTexts::Texts& FileDialogTexts::of (FileKind kind) noexcept
{
    static const Texts scene { "scn", "*.scn", "Save as scene file...",
                               "Please select scene file...", "Failed to open scene file..." };
    static const Texts routingScene { "scn", "*.scn", "Save as routing (scene) file...",
                                      "Please select routing (scene) file...", "Failed to open scene file..." };
    static const Texts effectPreset { "efx", "*.efx", "Save as effects preset...",
                                      "Please select effects preset...", "Failed to open scene file..." };
    static const Texts channelPreset { "chn", "*.chn", "Save complete channel preset...",
                                       "Please select preset...", "Failed to open file..." };

    // A plain scene leaves the switch and shares the final return, so a value outside the enum
    // gets the scene texts too.
    switch (kind)
    {
        case FileKind::routingScene:  return routingScene;
        case FileKind::effectPreset:  return effectPreset;
        case FileKind::channelPreset: return channelPreset;
        case FileKind::scene:         break;
    }

    return scene;
}

const char* FileDialogTexts::saveTitle (FileKind kind, int channelPresetSection) noexcept
{
    if (kind == FileKind::channelPreset)
        return ChannelPresets::selectorText (channelPresetSection);

    return of (kind).saveTitle;
}

juce::File FileDialogTexts::withForcedExtension (const juce::File& chosen, FileKind kind)
{
    if (chosen == juce::File())
        return {};

    // Whatever follows the last dot of the name is replaced: "show.txt" becomes "show.scn", and a
    // bare "show" gets the extension added.
    return chosen.withFileExtension (of (kind).extension);
}

} // namespace orva
