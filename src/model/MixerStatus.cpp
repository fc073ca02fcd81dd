/*
 * Builds the branch that reports the mixer's state: solo, network mode, solo switches, wireless
 * networks, tape and the USB listing. The constructor appends the parts in a fixed order and
 * stores pointers to them. soloSwitchOf() later translates a strip index into one of the switches
 * that addSoloSwitches() created.
 */
#include "MixerStatus.h"

#include "Parameter.h"
#include "AnalyserSource.h"
#include "TapeStatus.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    // The index runs through the list in order: "OFF" is 0, "G01" 1, "D01" 17, "DB1" 33 and "DLR"
    // 39.
    const char* const keySoloSources[] = {
        "OFF",
        "G01", "G02", "G03", "G04", "G05", "G06", "G07", "G08",
        "G09", "G10", "G11", "G12", "G13", "G14", "G15", "G16",
        "D01", "D02", "D03", "D04", "D05", "D06", "D07", "D08",
        "D09", "D10", "D11", "D12", "D13", "D14", "D15", "D16",
        "DB1", "DB2", "DB3", "DB4", "DB5", "DB6", "DLR"
    };
    // There is no "-" entry here, so "LAN" is 0, while the updnet command counts it as 1.
    const char* const networkModes[] = { "LAN", "IS", "AP" };
}

MixerStatus::MixerStatus()
    : TreeNode ("-stat", NodeKind::status, 0)
{
    solo = appendChild (Parameter::enumeration ("solo", 0, MixerWords::offOn));
    keysolo = appendChild (Parameter::enumeration ("keysolo", 1, keySoloSources));
    autosave = appendChild (Parameter::enumeration ("autosave", 2, MixerWords::offOn));
    netmode = appendChild (Parameter::enumeration ("netmode", 3, networkModes));
    usbmounted = appendChild (Parameter::enumeration ("usbmounted", 4, MixerWords::offOn));

    addSoloSwitches();
    rta = appendChild (new AnalyserSource());
    addNetworks();
    tape = appendChild (new TapeStatus());
    addUsbListing();
}

void MixerStatus::addSoloSwitches()
{
    solosw = appendChild (new TreeNode ("solosw", NodeKind::soloSwitches, 0));

    for (int i = 0; i < soloSwitchCount; ++i)
    {
        // Built with the constructor that forms the name from a number, so i = 0 gives "01" with
        // id 0. The range and the words must then be set by hand.
        auto* p = solosw->appendChild (new Parameter (i + 1, "%02d", Parameter::enumKind, i));
        p->maxIndex = 1;
        p->words = MixerWords::offOn;
        soloSwitches[i] = p;
    }
}

void MixerStatus::addNetworks()
{
    networks = appendChild (new TreeNode ("networks", NodeKind::container, 0));
    // Entries are numbered from 1 but stored from 0.
    for (int i = 0; i < WirelessNetwork::count; ++i)
        networkEntries[i] = networks->appendChild (new WirelessNetwork (i + 1));
}

void MixerStatus::addUsbListing()
{
    usb = appendChild (new TreeNode ("usb", NodeKind::usbListing, 0));
    usbPath = usb->appendChild (Parameter::text ("path", 0, 256));
    // The upper limit is the same constant that sizes the entry loop below, so the two stay in
    // step.
    usbCount = usb->appendChild (Parameter::integer ("count", 1, 0, RecorderFileEntry::count));
    for (int i = 0; i < RecorderFileEntry::count; ++i)
        usbEntries[i] = usb->appendChild (new RecorderFileEntry (i + 1));
}

Parameter* MixerStatus::soloSwitchOf (int stripIndex) const noexcept
{
    constexpr int lastReturn = 20, afterMatrix = 18;
    // Strips 0 to 20 use the switch of the same index. Later strips skip 18 switches, so strip 21
    // gets slot 21 + 18 = 39.
    const int slot = stripIndex <= lastReturn ? stripIndex : stripIndex + afterMatrix;
    // A negative strip index or a slot past the end gives null, so callers must check the result.
    return stripIndex >= 0 && slot < soloSwitchCount ? soloSwitches[slot] : nullptr;
}

} // namespace orva
