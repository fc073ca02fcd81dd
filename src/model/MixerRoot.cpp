#include "MixerRoot.h"

#include "NodeKind.h"

#include <cstring>

namespace orva
{

MixerRoot::MixerRoot() noexcept
    : TreeNode ("/", NodeKind::root, 0)
{
}

bool MixerRoot::setModelFromName (const char* modelName) noexcept
{
    struct Model
    {
        const char* name;
        int modelClass;
    };

    static constexpr Model models[] = {
        { "Merlin", 0 }, { "Osprey", 1 }, { "Plover", 2 },
        { "Finch", 3 },  { "Heron", 1 },  { "Kestrel", 3 }
    };

    // A mixer that reports no usable name falls back to class 0.
    if (modelName == nullptr || std::strlen (modelName) <= 1)
    {
        modelClass = 0;
        return true;
    }

    for (const auto& model : models)
    {
        if (std::strcmp (model.name, modelName) == 0)
        {
            modelClass = model.modelClass;
            return true;
        }
    }

    return false;
}

int MixerRoot::headAmpOf (int modelClass, int a) noexcept
{
    if (a < 0)
        return -1;

    // The smaller models have fewer microphone inputs; the rest of their
    // inputs are the line inputs of head amps 17 to 24.
    switch (modelClass)
    {
        case 3:
            if (a < 4)  return a;
            if (a < 12) return a + 12;
            return -1;

        case 2:
            if (a < 8)  return a;
            if (a < 16) return a + 8;
            return -1;

        default:
            return a < 16 ? a : -1;
    }
}

} // namespace orva
