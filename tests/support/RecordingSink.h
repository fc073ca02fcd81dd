#pragma once

#include "model/ChangeMessage.h"

#include <mutex>
#include <vector>

namespace orva::test
{

/** The GUI side of a change queue: keeps every record posted to it. */
struct RecordingSink : ChangeSink
{
    void post (const ChangeMessage& m, bool) override
    {
        std::lock_guard<std::mutex> l (mutex);
        posted.push_back (m);
    }

    std::mutex mutex;
    std::vector<ChangeMessage> posted;
};

} // namespace orva::test
