#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orva
{

/** The keys file: the user's changes to the default shortcuts, as JUCE's key
    mapping document written as differences from the defaults. */
struct KeysFile
{
    /** Applies the file to mappings (which hold the defaults). Returns the
        parsed document, or null when the file is missing, a directory, no
        regular file, larger than SafeFileReader allows, not UTF-8 text or
        not a key mapping document: the defaults then stay, without a
        message. */
    static std::unique_ptr<juce::XmlElement> restore (juce::KeyPressMappingSet& mappings, const juce::File& file);

    /** Writes the differences from the defaults in UTF-8, replacing the file;
        false when nothing could be written. */
    static bool save (const juce::KeyPressMappingSet& mappings, const juce::File& file);

    /** Whether any command has other keys than its defaults. */
    static bool differsFromDefaults (const juce::KeyPressMappingSet& mappings);
};

} // namespace orva
