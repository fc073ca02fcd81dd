// A block of text lines, as a node reply or a pasted text applies it: from
// the root, and from a node deep inside the tree so relative addresses are
// resolved from there.
#include "FuzzMixer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static orva::fuzz::FuzzMixer mixer;
    static orva::TreeNode* inner = mixer.root->findAddress ("/ch/01");

    const auto* text = reinterpret_cast<const char*> (data);

    mixer.root->applyText (text, (int) size);
    if (inner != nullptr)
        inner->applyText (text, (int) size);

    mixer.drain();
    return 0;
}
