#include "TransportGuard.h"

namespace orva
{

bool TransportGuard::accept (int control, uint32_t nowMs) noexcept
{
    const bool repeated = control == lastButton && nowMs - lastMs < repeatMs;

    // A held key keeps repeating: each repeat extends the quiet time, so it
    // never gets through however long the key is held.
    lastButton = control;
    lastMs = nowMs;
    return ! repeated;
}

} // namespace orva
