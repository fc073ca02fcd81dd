#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;
class Cchautomix;
class Cchcomp;
class Cchconfig;
class Cchgate;
class Cchinsert;
class Cchmix;
class Cchpeq;
class Cchpreamp;
class Cgeq;
class Cgrpmap;

/** A channel-like strip: input channel, return, bus, effect send or main LR.

    Its id is the strip index 0..31, and the index alone decides the node kind
    and which sections the strip has; sections that a strip lacks stay null.
*/
class Cchannel : public Cnode
{
public:
    static constexpr int firstInput = 0;
    static constexpr int inputCount = 16;
    static constexpr int auxReturn = 16;
    static constexpr int firstFxReturn = 17;
    static constexpr int firstBus = 21;
    static constexpr int busCount = 6;
    static constexpr int firstFxSend = 27;
    static constexpr int mainLR = 31;
    static constexpr int count = 32;

    /** Node kind of the strip with that index: input channel, return, mix
        bus, effect send or main. */
    static int kindOfStrip (int stripIndex) noexcept;

    Cchannel (const char* name, int stripIndex);
    Cchannel (int number, const char* numberFormat, int stripIndex);

    Cchconfig* config = nullptr;
    Cchpreamp* preamp = nullptr;
    Cchgate* gate = nullptr;
    Cchcomp* dyn = nullptr;
    Cchinsert* insert = nullptr;
    Cchpeq* eq = nullptr;
    Cgeq* geq = nullptr;
    Cchmix* mix = nullptr;
    Cgrpmap* grp = nullptr;
    Cchautomix* automix = nullptr;

    /** The stereo-link switch shared by both strips of an input or bus pair
        (in /config/chlink or /config/buslink); null for other strips. */
    Cparam* link = nullptr;

private:
    void addSections();
};

} // namespace orva
