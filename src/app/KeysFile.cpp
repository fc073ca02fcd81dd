#include "KeysFile.h"

namespace orva
{

std::unique_ptr<juce::XmlElement> KeysFile::restore (juce::KeyPressMappingSet& mappings, const juce::File& file)
{
    if (! file.existsAsFile())
        return nullptr;

    auto document = juce::parseXML (file);
    if (document == nullptr || ! document->hasTagName ("KEYMAPPINGS"))
        return nullptr;

    mappings.restoreFromXml (*document);
    return document;
}

bool KeysFile::save (const juce::KeyPressMappingSet& mappings, const juce::File& file)
{
    auto document = mappings.createXml (true);
    if (document == nullptr)
        return false;

    if (! file.getParentDirectory().createDirectory())
        return false;

    // writeTo goes through a temporary file, so a failed write keeps the old keys.
    juce::XmlElement::TextFormat format;
    format.customEncoding = "UTF-8";
    return document->writeTo (file, format);
}

} // namespace orva
