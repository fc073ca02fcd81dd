#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;
class StripAutomix;
class StripCompressor;
class StripConfig;
class StripGate;
class StripInsert;
class StripMix;
class StripEq;
class StripPreamp;
class StripGraphicEq;
class GroupMembership;

/** A channel-like strip: input channel, return, bus, effect send or main LR.

    Its id is the strip index 0..31, and the index alone decides the node kind
    and which sections the strip has; sections that a strip lacks stay null.
*/
class Strip : public TreeNode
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

    Strip (const char* name, int stripIndex);
    Strip (int number, const char* numberFormat, int stripIndex);

    StripConfig* config = nullptr;
    StripPreamp* preamp = nullptr;
    StripGate* gate = nullptr;
    StripCompressor* dyn = nullptr;
    StripInsert* insert = nullptr;
    StripEq* eq = nullptr;
    StripGraphicEq* geq = nullptr;
    StripMix* mix = nullptr;
    GroupMembership* grp = nullptr;
    StripAutomix* automix = nullptr;

    /** The stereo-link switch shared by both strips of an input or bus pair
        (in /config/chlink or /config/buslink); null for other strips. */
    Parameter* link = nullptr;

private:
    void addSections();
};

} // namespace orva
