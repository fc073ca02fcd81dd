#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace orva
{

class MixerRoot;

/** Decides for one line of a scene file whether it belongs in a routing
    scene load. It may apply parts of a line itself and refuse the line. The
    line comes as it stands in the file, with or without its leading '/'. */
using RoutingLineFilter = std::function<bool (const char* line, int length)>;

/** The routing scene: the input and return sources of the strips and the
    routed outputs, as lines of the scene format. */
class RoutingScene
{
public:
    /** The routing lines of the tree: the input sources of the 16 channels,
        their USB returns, the returns' USB sources, then the 42 outputs. */
    static std::string text (const MixerRoot& root);

    /** The lines of text that filter accepts, each ended with '\n'. Lines
        are split at any run of characters below 32, as files are read. */
    static std::string filter (const char* text, size_t length, const RoutingLineFilter& accepts);
};

} // namespace orva
