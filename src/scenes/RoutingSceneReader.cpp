/*
 * Turns the text of a scene into the routing lines that the chosen scopes want. read() cuts the
 * text into lines and hands them to one Reader, which sorts each by its address, passes over those
 * no scope wants and applies the others to a mixer tree of its own. The source a line has set
 * there is then checked against the mixer model, and lines that pass are gathered in the Reader's
 * text. The first line that fails ends the read, so the caller gets either all wanted lines or
 * none.
 */
#include "RoutingSceneReader.h"

#include "model/MixerTree.h"
#include "model/Parameter.h"
#include "model/RoutingModes.h"
#include "model/Strip.h"
#include "model/StripConfig.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace orva
{

namespace
{
    /** What a line's address is to the routing scene. */
    struct Destination
    {
        enum Kind { none, inputSource, returnSource, wholeConfig, output };
        Kind kind = none;
        int strip = -1;              // for the strip lines
        int mode = -1, row = -1;     // for the outputs
    };

    bool startsWith (const std::string& s, const char* prefix)
    {
        return s.compare (0, std::strlen (prefix), prefix) == 0;
    }

    /** The strip of "ch/NN/config", "rtn/aux/config" or "rtn/N/config", and
        what follows that; -1 for any other address. */
    int configStrip (const std::string& address, std::string& rest)
    {
        int strip = -1;
        size_t end = 0;
        if (startsWith (address, "ch/") && address.size() >= 5)
        {
            // "ch/05/config" gives 5 - 1 = 4, and the rest is read from offset 5. atoi yields 0
            // for anything but a number, which becomes -1 and is refused below.
            strip = std::atoi (address.c_str() + 3) - 1;
            end = 5;
            if (strip < 0 || strip >= Strip::inputCount)
                return -1;
        }
        else if (startsWith (address, "rtn/aux"))
        {
            // Tested before the numbered returns, whose prefix "rtn/" matches this address too and
            // would refuse it, "aux" being no number.
            strip = Strip::inputCount;
            end = 7;
        }
        else if (startsWith (address, "rtn/") && address.size() >= 5)
        {
            strip = Strip::firstFxReturn + std::atoi (address.c_str() + 4) - 1;
            end = 5;
            if (strip < Strip::firstFxReturn || strip >= Strip::firstBus)
                return -1;
        }
        else
            return -1;

        if (address.compare (end, 7, "/config") != 0)
            return -1;
        rest = address.substr (end + 7);
        return strip;
    }

    // The kind decides, not the strip: "rtn/1/config/insrc" yields a valid strip but stays none,
    // as does a config field that is no source.
    Destination classify (const std::string& address)
    {
        Destination d;
        std::string rest;
        d.strip = configStrip (address, rest);
        if (d.strip >= 0)
        {
            if (rest.empty())
                d.kind = Destination::wholeConfig;
            else if (rest == "/insrc" && d.strip < Strip::inputCount)
                d.kind = Destination::inputSource;
            else if (rest == "/rtnsrc")
                d.kind = Destination::returnSource;
            return d;
        }

        static constexpr struct { const char* prefix; int mode; } groups[] = {
            { "routing/usb/", RoutingModes::usbSends }, { "routing/loom/", RoutingModes::strata },
            { "routing/aux/", RoutingModes::auxOut }, { "routing/main/", RoutingModes::mainOut }
        };
        for (const auto& g : groups)
            if (startsWith (address, g.prefix))
            {
                d.kind = Destination::output;
                d.mode = g.mode;
                // Rows count from 0: "routing/usb/03" is row 2.
                d.row = std::atoi (address.c_str() + std::strlen (g.prefix)) - 1;
            }
        return d;
    }

    class Reader
    {
    public:
        // scope is kept by reference, so the caller's array must outlive the Reader. The tree gets
        // its model class before the first line is applied to it.
        Reader (int modelClass, const bool (&s)[RoutingSceneReader::scopeCount])
            : scratch (buildMixerTree()), model (modelClass), scope (s)
        {
            scratch->modelClass = modelClass;
        }

        /** False with the reason when the line fails the file. */
        bool take (const std::string& line, std::string& reason)
        {
            size_t pos = line.find_first_not_of (" \t");
            if (pos == std::string::npos || line[pos] == '#')
                return true;
            if (line[pos] == '/')
                ++pos;
            const size_t end = line.find_first_of (" \t", pos);
            const std::string address = line.substr (pos, end == std::string::npos ? std::string::npos : end - pos);
            const std::string values = end == std::string::npos ? std::string() : line.substr (end);

            const auto d = classify (address);
            if (d.kind == Destination::none)
                return true;

            // A whole config line can serve both scopes, but on a return it counts for the USB
            // returns alone.
            const bool inputWanted = scope[RoutingModes::input] && (d.kind == Destination::inputSource || d.kind == Destination::wholeConfig)
                                     && d.strip < Strip::inputCount;
            const bool returnWanted = scope[RoutingModes::usbReturns]
                                      && (d.kind == Destination::returnSource || d.kind == Destination::wholeConfig);
            const bool outputWanted = d.kind == Destination::output && scope[d.mode];
            // Lines passed over here are never applied, so a bad value in them does not fail the
            // file.
            if (! inputWanted && ! returnWanted && ! outputWanted)
                return true;

            // Written with or without '/', the address gets exactly one; values still begins with
            // its blank, so the parts join up again.
            const std::string normalised = "/" + address + values;
            TreeNode* current = scratch.get();
            if (! TreeNode::applyLine (normalised.data(), (int) normalised.size(), scratch.get(), current))
            {
                reason = "unknown address or value";
                return false;
            }

            // The check reads the source back from the tree, so it judges what the line really
            // set.
            if (outputWanted)
                return keep (RoutingModes::source (*scratch, d.mode, d.row), d.mode, d.row, normalised, reason);

            auto* config = scratch->channels[d.strip]->config;
            if (d.kind != Destination::wholeConfig)
                return keep (d.kind == Destination::inputSource ? config->insrc : config->rtnsrc,
                             d.kind == Destination::inputSource ? RoutingModes::input : RoutingModes::usbReturns, d.strip,
                             normalised, reason);

            // A full scene's config line: only the sources it carries count.
            return (! inputWanted || keep (config->insrc, RoutingModes::input, d.strip, config->insrc->toText (0), reason))
                && (! returnWanted || keep (config->rtnsrc, RoutingModes::usbReturns, d.strip, config->rtnsrc->toText (0), reason));
        }

        std::string text;

    private:
        bool keep (const Parameter* source, int mode, int row, std::string line, std::string& reason)
        {
            if (source == nullptr)
            {
                reason = "unknown address";
                return false;
            }
            if (! RoutingModes::offers (*source, mode, model, row, source->getIndex()))
            {
                reason = std::string ("source ") + source->word (source->getIndex()) + " is not on this mixer model";
                return false;
            }
            if (line.empty() || line.back() != '\n')
                line += '\n';
            text += line;
            return true;
        }

        // One tree serves the whole read, so a line is applied on top of those before it.
        std::unique_ptr<MixerRoot> scratch;
        int model;
        const bool (&scope)[RoutingSceneReader::scopeCount];
    };
}

RoutingSceneReader::Result RoutingSceneReader::read (const std::string& fileText, int modelClass,
                                                     const bool (&scope)[scopeCount])
{
    Reader reader (modelClass, scope);
    Result result;
    int number = 0;
    size_t start = 0;

    // The <= gives the text after the last '\n' a turn, even when empty: "a\nb" has starts 0 and
    // 2, and then 4, past the size 3, ends the loop.
    while (start <= fileText.size())
    {
        size_t end = fileText.find ('\n', start);
        if (end == std::string::npos)
            end = fileText.size();
        ++number;

        // Carriage returns and other control characters end a line too.
        std::string line = fileText.substr (start, end - start);
        // Each becomes a blank within its line, so the count follows '\n' alone. The cast keeps
        // bytes from 128 up, negative where char is signed, from passing for control characters.
        for (auto& c : line)
            if ((unsigned char) c < 32 && c != '\t')
                c = ' ';

        if (! reader.take (line, result.reason))
        {
            result.failedLine = number;
            result.text.clear();
            return result;
        }
        start = end + 1;
    }

    result.text = std::move (reader.text);
    return result;
}

} // namespace orva
