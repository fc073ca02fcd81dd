#pragma once

#include "Cchsend.h"

namespace orva
{

class Cparam;

/** Output level and sends of a strip ("mix"). */
class Cchmix : public Cnode
{
public:
    explicit Cchmix (int stripIndex);

    Cparam* on = nullptr;
    Cparam* fader = nullptr;
    Cparam* lr = nullptr;  // null for effect sends and main
    Cparam* pan = nullptr; // null for effect sends
    Cchsend* sends[Cchsend::count] {}; // channels and returns only

private:
    void addSends (int stripIndex);
};

} // namespace orva
