/*
 * Holds the single command manager, built on the first get; after release the flag keeps a late
 * get from building a second one.
 */
#include "CommandManager.h"

#include <memory>

namespace orva
{

namespace
{
    std::unique_ptr<juce::ApplicationCommandManager> manager;
    bool released = false;
}

juce::ApplicationCommandManager* CommandManager::get()
{
    if (manager == nullptr && ! released)
        manager = std::make_unique<juce::ApplicationCommandManager>();
    return manager.get();
}

void CommandManager::release()
{
    released = true;
    manager.reset();
}

} // namespace orva
