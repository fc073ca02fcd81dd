#pragma once

#include "RecorderFileEntry.h"
#include "WirelessNetwork.h"

namespace orva
{

class Parameter;
class AnalyserSource;
class TapeStatus;

/** The mixer's status (/-stat): solo state, network mode, the solo switches
    of every strip, the analyser source, the wireless scan, the recorder and
    its directory listing. */
class MixerStatus : public TreeNode
{
public:
    static constexpr int soloSwitchCount = 54;

    MixerStatus();

    Parameter* solo = nullptr;
    Parameter* keysolo = nullptr;
    Parameter* autosave = nullptr;
    Parameter* netmode = nullptr;
    Parameter* usbmounted = nullptr;

    TreeNode* solosw = nullptr;
    Parameter* soloSwitches[soloSwitchCount] {}; // "01".."54"

    /** The solo switch of a strip index (0..31, DCAs 32..35): inputs and
        returns take entries 01..21, buses, effect sends and LR follow after
        the matrix positions at 40..50, the DCAs at 51..54. Null outside. */
    Parameter* soloSwitchOf (int stripIndex) const noexcept;

    AnalyserSource* rta = nullptr;

    TreeNode* networks = nullptr;
    WirelessNetwork* networkEntries[WirelessNetwork::count] {};

    TapeStatus* tape = nullptr;

    TreeNode* usb = nullptr;
    Parameter* usbPath = nullptr;
    Parameter* usbCount = nullptr;
    RecorderFileEntry* usbEntries[RecorderFileEntry::count] {};

private:
    void addSoloSwitches();
    void addNetworks();
    void addUsbListing();
};

} // namespace orva
