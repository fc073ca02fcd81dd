#pragma once

#include "model/ChangeMessage.h"

namespace orva
{

class TreeNode;
class Parameter;
class MixerRoot;
class SideChainFilter;
class StripCompressor;
class StripGate;

/** The gate or the compressor of one strip, with the parameters that every
    dynamics picture reads whichever of the two it shows. Empty when the
    strip has no such section (the gate exists on input channels only, the
    compressor on input channels, buses and main LR). */
struct DynamicsSection
{
    enum Kind { gateKind = 0, compressorKind = 1 };

    static DynamicsSection of (const MixerRoot& mixer, int stripIndex, int kind) noexcept;

    bool exists() const noexcept { return node != nullptr; }
    /** A parameter record announced for this section: its own parameters
        and, through it, those of its side-chain filter. */
    bool isRecordOf (const ChangeMessage& record) const noexcept;
    bool isOn() const noexcept;

    const TreeNode* node = nullptr;
    StripGate* gate = nullptr;
    StripCompressor* dyn = nullptr;
    Parameter* on = nullptr;
    Parameter* attack = nullptr;
    Parameter* hold = nullptr;
    Parameter* release = nullptr;
    SideChainFilter* filter = nullptr;
};

} // namespace orva
