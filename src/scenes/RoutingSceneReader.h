#pragma once

#include <string>

namespace orva
{

/** Reads a routing scene (or a full scene used as one) for the recall
    scopes chosen: the lines of the chosen destination groups, checked as a
    whole before any of them is applied. A full scene's whole config lines
    become the single source lines they carry. */
class RoutingSceneReader
{
public:
    static constexpr int scopeCount = 6;

    struct Result
    {
        std::string text;  // the lines to apply from the root, each ended with '\n'
        int failedLine = 0; // 1-based; 0 when every line was fine
        std::string reason;

        bool ok() const noexcept { return failedLine == 0; }
    };

    /** scope: the six recall-scope switches (Input, USB Returns, USB Sends,
        Strata, Aux Out, Main Out). A line with an unknown address or value,
        or a source the model class lacks, fails the whole file. */
    static Result read (const std::string& fileText, int modelClass, const bool (&scope)[scopeCount]);
};

} // namespace orva
