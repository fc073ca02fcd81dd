#include "KeysFile.h"

#include "scenes/SafeFileReader.h"

#include <string_view>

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

    bool isDecimalDigit (char c) noexcept { return c >= '0' && c <= '9'; }
    bool isHexDigit (char c) noexcept     { return isDecimalDigit (c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
    bool isLetter (char c) noexcept       { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    /** What may follow a '&': a start, then up to most characters of a
        kind, then ';' ("#x26;", "#38;", "amp;"). */
    struct ReferenceForm
    {
        const char* start;
        bool (*accepts) (char) noexcept;
        size_t most;
    };

    constexpr ReferenceForm referenceForms[] = {
        { "#x", isHexDigit, 8 }, { "#X", isHexDigit, 8 }, { "#", isDecimalDigit, 12 }, { "", isLetter, 8 }
    };

    bool isWholeReference (const std::string& text, size_t at)
    {
        for (const auto& form : referenceForms)
        {
            const std::string_view start (form.start);
            if (text.compare (at + 1, start.size(), start) != 0)
                continue;

            size_t end = at + 1 + start.size(), count = 0;
            for (; end < text.size() && count < form.most && form.accepts (text[end]); ++end)
                ++count;
            return count > 0 && end < text.size() && text[end] == ';';
        }
        return false;
    }

    // JUCE's parser steps over the character that ends a broken character
    // reference, and when that is the end of the text ("&#x" last) it reads
    // on past its buffer (found by fuzz_keys). The editor writes only whole
    // references, so a file with another is not its own.
    bool hasBrokenReference (const std::string& text)
    {
        for (size_t at = text.find ('&'); at != std::string::npos; at = text.find ('&', at + 1))
            if (! isWholeReference (text, at))
                return true;
        return false;
    }
}

std::unique_ptr<juce::XmlElement> KeysFile::restore (juce::KeyPressMappingSet& mappings, const juce::File& file)
{
    if (! file.existsAsFile())
        return nullptr;

    // JUCE's string and XML functions take for granted that what they are
    // given is well-formed, and run past the end of a buffer on what is not:
    // the file is checked as bytes first. The editor writes UTF-8 only.
    std::string bytes;
    if (SafeFileReader::read (file, bytes).failed() || ! SafeFileReader::isUtf8Text (bytes.data(), bytes.size())
        || hasBrokenReference (bytes))
        return nullptr;

    const auto text = juce::String::fromUTF8 (bytes.data(), (int) bytes.size());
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
