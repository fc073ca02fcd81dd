#include "KeysFile.h"

namespace orva
{

namespace
{
    // JUCE's parser never returns from a processing instruction followed by
    // text inside an element, and the editor would hang at start. It writes
    // none but the XML declaration, so a file with another is not its own.
    bool hasProcessingInstruction (const juce::String& text)
    {
        auto body = text.trimStart();
        if (body.startsWith ("<?xml"))
            body = body.fromFirstOccurrenceOf ("?>", false, false);
        return body.contains ("<?");
    }
}

std::unique_ptr<juce::XmlElement> KeysFile::restore (juce::KeyPressMappingSet& mappings, const juce::File& file)
{
    if (! file.existsAsFile())
        return nullptr;

    const auto text = file.loadFileAsString();
    if (hasProcessingInstruction (text))
        return nullptr;

    auto document = juce::parseXML (text);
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

bool KeysFile::differsFromDefaults (const juce::KeyPressMappingSet& mappings)
{
    const auto document = mappings.createXml (true);
    return document != nullptr && document->getNumChildElements() > 0;
}

} // namespace orva
