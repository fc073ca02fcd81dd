#pragma once

#include "model/Parameter.h"
#include "model/MixerLink.h"

#include <vector>

namespace orva::test
{

/** A mixer link that is connected or not as a test says and keeps the
    parameters sent through it. */
struct FakeLink : MixerLink
{
    explicit FakeLink (bool isConnectedAtStart = true) : connected (isConnectedAtStart) {}

    bool isConnected() const noexcept override { return connected; }
    void sendParameter (const Parameter& p) noexcept override { sent.push_back (&p); }
    void applyPacket (const char*, int) noexcept override {}

    bool connected;
    std::vector<const Parameter*> sent;
};

} // namespace orva::test
