/*
 * Builds the status tree: five direct parameters, then the solo switches, analyser source,
 * networks, recorder and USB listing. Each helper first appends a group node and then fills it,
 * storing the children in fixed arrays. Afterwards soloSwitchOf maps a strip index onto the switch
 * array, whose order differs from the strip order.
 */
#include "Cstate.h"

#include "Cparam.h"
#include "Crta.h"
#include "Ctape.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    // The groups start at index 1 (G01), 17 (D01) and 33 (DB1); DLR is the last, at 39.
    const char* const keySoloSources[] = {
        "OFF",
        "G01", "G02", "G03", "G04", "G05", "G06", "G07", "G08",
        "G09", "G10", "G11", "G12", "G13", "G14", "G15", "G16",
        "D01", "D02", "D03", "D04", "D05", "D06", "D07", "D08",
        "D09", "D10", "D11", "D12", "D13", "D14", "D15", "D16",
        "DB1", "DB2", "DB3", "DB4", "DB5", "DB6", "DLR"
    };
    const char* const networkModes[] = { "LAN", "IS", "AP" };
}

Cstate::Cstate()
    : Cnode ("-stat", NodeKind::status, 0)
{
    solo = appendChild (Cparam::enumeration ("solo", 0, MixerWords::offOn));
    keysolo = appendChild (Cparam::enumeration ("keysolo", 1, keySoloSources));
    autosave = appendChild (Cparam::enumeration ("autosave", 2, MixerWords::offOn));
    netmode = appendChild (Cparam::enumeration ("netmode", 3, networkModes));
    usbmounted = appendChild (Cparam::enumeration ("usbmounted", 4, MixerWords::offOn));

    addSoloSwitches();
    rta = appendChild (new Crta());
    addNetworks();
    tape = appendChild (new Ctape());
    addUsbListing();
}

void Cstate::addSoloSwitches()
{
    solosw = appendChild (new Cnode ("solosw", NodeKind::soloSwitches, 0));

    for (int i = 0; i < soloSwitchCount; ++i)
    {
        // Entry i is named i + 1 with two digits but has the id i, so "01" is id 0. This
        // constructor takes a number for the name and sets no word list, so the highest index and
        // the words are filled in by hand.
        auto* p = solosw->appendChild (new Cparam (i + 1, "%02d", Cparam::enumKind, i));
        p->maxIndex = 1;
        p->words = MixerWords::offOn;
        soloSwitches[i] = p;
    }
}

void Cstate::addNetworks()
{
    networks = appendChild (new Cnode ("networks", NodeKind::container, 0));
    for (int i = 0; i < Cnetworks::count; ++i)
        networkEntries[i] = networks->appendChild (new Cnetworks (i + 1));
}

void Cstate::addUsbListing()
{
    usb = appendChild (new Cnode ("usb", NodeKind::usbListing, 0));
    usbPath = usb->appendChild (Cparam::text ("path", 0, 256));
    // The upper bound is the same constant as the number of entries created below, so the two
    // change together.
    usbCount = usb->appendChild (Cparam::integer ("count", 1, 0, Cdirentry::count));
    for (int i = 0; i < Cdirentry::count; ++i)
        usbEntries[i] = usb->appendChild (new Cdirentry (i + 1));
}

// Strips 0 to 20 map straight to their slot; later ones skip the 18 matrix slots 21 to 38. Strip
// 21 gives slot 39, named "40", and the last DCA, 35, gives slot 53, named "54". Strip 36 would
// give slot 54, past the end, and so returns null.
Cparam* Cstate::soloSwitchOf (int stripIndex) const noexcept
{
    constexpr int lastReturn = 20, afterMatrix = 18;
    const int slot = stripIndex <= lastReturn ? stripIndex : stripIndex + afterMatrix;
    // The test for a negative index must stay, since a negative slot would pass the upper bound
    // check.
    return stripIndex >= 0 && slot < soloSwitchCount ? soloSwitches[slot] : nullptr;
}

} // namespace orva
