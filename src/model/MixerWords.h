#pragma once

namespace orva
{

/** Enumeration words shared by several node classes. Parameters keep pointers
    into these tables for the whole run, so they are literals. */
namespace MixerWords
{
    inline constexpr const char* offOn[] = { "OFF", "ON" };

    /** Where the analyser takes its signal. */
    inline constexpr const char* prePost[] = { "PRE", "POST" };

    /** Side-chain key sources of gates and compressors. */
    inline constexpr const char* keySources[] = {
        "SELF",
        "Ch01", "Ch02", "Ch03", "Ch04", "Ch05", "Ch06", "Ch07", "Ch08",
        "Ch09", "Ch10", "Ch11", "Ch12", "Ch13", "Ch14", "Ch15", "Ch16",
        "Bus1", "Bus2", "Bus3", "Bus4", "Bus5", "Bus6"
    };

    /** Strips in the order of their strip index, with the monitor bus last
        (analyser sources and the selected strip of the editor). */
    inline constexpr const char* stripSources[] = {
        "Ch01", "Ch02", "Ch03", "Ch04", "Ch05", "Ch06", "Ch07", "Ch08",
        "Ch09", "Ch10", "Ch11", "Ch12", "Ch13", "Ch14", "Ch15", "Ch16",
        "Aux", "Fx1", "Fx2", "Fx3", "Fx4",
        "Bus1", "Bus2", "Bus3", "Bus4", "Bus5", "Bus6",
        "Send1", "Send2", "Send3", "Send4",
        "LR", "MON"
    };
}

} // namespace orva
