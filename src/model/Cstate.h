#pragma once

#include "Cdirentry.h"
#include "Cnetworks.h"

namespace orva
{

class Cparam;
class Crta;
class Ctape;

/** The mixer's status (/-stat): solo state, network mode, the solo switches
    of every strip, the analyser source, the wireless scan, the recorder and
    its directory listing. */
class Cstate : public Cnode
{
public:
    static constexpr int soloSwitchCount = 54;

    Cstate();

    Cparam* solo = nullptr;
    Cparam* keysolo = nullptr;
    Cparam* autosave = nullptr;
    Cparam* netmode = nullptr;
    Cparam* usbmounted = nullptr;

    Cnode* solosw = nullptr;
    Cparam* soloSwitches[soloSwitchCount] {}; // "01".."54"

    /** The solo switch of a strip index (0..31, DCAs 32..35): inputs and
        returns take entries 01..21, buses, effect sends and LR follow after
        the matrix positions at 40..50, the DCAs at 51..54. Null outside. */
    Cparam* soloSwitchOf (int stripIndex) const noexcept;

    Crta* rta = nullptr;

    Cnode* networks = nullptr;
    Cnetworks* networkEntries[Cnetworks::count] {};

    Ctape* tape = nullptr;

    Cnode* usb = nullptr;
    Cparam* usbPath = nullptr;
    Cparam* usbCount = nullptr;
    Cdirentry* usbEntries[Cdirentry::count] {};

private:
    void addSoloSwitches();
    void addNetworks();
    void addUsbListing();
};

} // namespace orva
