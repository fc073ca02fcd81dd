/*
 * Writes the routing part of the mixer tree as scene lines, and picks the routing lines out of a
 * scene text that is being loaded. The two directions share no state; what counts as routing on
 * loading is decided by the caller's filter.
 */
#include "RoutingScene.h"

#include "model/StripConfig.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"

namespace orva
{

std::string RoutingScene::text (const MixerRoot& root)
{
    std::string text;

    for (int a = Strip::firstInput; a < Strip::inputCount; ++a)
        text += root.channels[a]->config->insrc->toText (0);

    // Starts at the inputs again but runs on to the first bus, which takes in the return strips.
    for (int a = Strip::firstInput; a < Strip::firstBus; ++a)
        text += root.channels[a]->config->rtnsrc->toText (0);

    for (auto* output : root.outputs)
        text += output->toText (0);

    return text;
}

std::string RoutingScene::filter (const char* text, size_t length, const RoutingLineFilter& accepts)
{
    std::string kept;
    size_t position = 0;

    while (position < length)
    {
        while (position < length && (unsigned char) text[position] < 32)
            ++position;

        const size_t start = position;
        while (position < length && (unsigned char) text[position] >= 32)
            ++position;

        // Separators at the very end of the text leave an empty line, which must not reach the
        // filter.
        if (position > start && accepts (text + start, (int) (position - start)))
        {
            kept.append (text + start, position - start);
            kept += '\n';
        }
    }

    return kept;
}

} // namespace orva
