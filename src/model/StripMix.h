#pragma once

#include "StripSend.h"

namespace orva
{

class Parameter;

/** Output level and sends of a strip ("mix"). */
class StripMix : public TreeNode
{
public:
    explicit StripMix (int stripIndex);

    Parameter* on = nullptr;
    Parameter* fader = nullptr;
    Parameter* lr = nullptr;  // null for effect sends and main
    Parameter* pan = nullptr; // null for effect sends
    StripSend* sends[StripSend::count] {}; // channels and returns only

private:
    void addSends (int stripIndex);
};

} // namespace orva
