#include "Cfxpar.h"

#include <cmath>

namespace orva
{

Cfxpar::Cfxpar (int number, int parId) noexcept
    : Cparam (number, "%02d", integerKind, parId)
{
}

void Cfxpar::defineReal (float lowValue, float highValue, int steps, const char* realFormat, int unitCode) noexcept
{
    if (steps > 0)
    {
        define (linearKind, 0, steps - 1, lowValue, highValue, realFormat, nullptr, unitCode);
        return;
    }

    const int n = -steps - 1;
    const float k = n > 0 ? (float) std::log ((double) (highValue / lowValue)) / (float) n : 0.0f;
    define (logKind, 0, n, lowValue, k, realFormat, nullptr, unitCode);
}

void Cfxpar::defineEnum (int count, const char* const* wordTable) noexcept
{
    define (enumKind, 0, count - 1, 0.0f, 0.0f, "", wordTable, unitNone);
}

void Cfxpar::defineInactive() noexcept
{
    define (linearKind, 0, 0, 0.0f, 0.0f, "0", nullptr, unitNone);
}

} // namespace orva
