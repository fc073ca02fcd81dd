#pragma once

#include <cstdint>

namespace orva
{

/** Keeps one deliberate press from counting twice: a press of the same
    transport button less than repeatMs after its previous press (the second
    click of a double click, the repeats of a held key) is dropped, so that a
    take is started, paused or stopped once. A press of another button
    always counts. */
class TransportGuard
{
public:
    static constexpr uint32_t repeatMs = 500;

    /** True when the press of a control (a button's or a zone's number)
        counts; nowMs is a monotonic millisecond clock. */
    bool accept (int control, uint32_t nowMs) noexcept;

private:
    int lastButton = -1;
    uint32_t lastMs = 0;
};

} // namespace orva
