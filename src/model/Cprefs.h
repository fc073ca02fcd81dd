#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;
class Crtaprefs;

/** The mixer's preferences (/-prefs): clock, USB interface, MIDI, name, mute
    behaviour, network modes and the analyser. The editor keeps a second one
    as the working copy of its setup pages. */
class Cprefs : public Cnode
{
public:
    /** An IPv4 address as four Integer octets "0".."3". */
    struct Address
    {
        Cnode* node = nullptr;
        Cparam* octets[4] {};
    };

    explicit Cprefs (const char* name = "-prefs");

    Cparam* clockrate = nullptr;
    Cparam* ponmute = nullptr;
    Cparam* usbifcmode = nullptr;
    Cparam* midiconfig = nullptr;
    Cparam* name = nullptr;
    Cparam* playnext = nullptr;
    Cparam* hardmute = nullptr;
    Cparam* dcamute = nullptr;

    Cnode* lan = nullptr;
    Cparam* lanMode = nullptr;
    Address lanAddr, lanMask, lanGateway;

    Cnode* ap = nullptr;
    Cparam* apSecurity = nullptr;
    Cparam* apSsid = nullptr;
    Cparam* apKey = nullptr;
    Cparam* apChannel = nullptr;

    Cnode* is = nullptr;
    Cparam* isSecurity = nullptr;
    Cparam* isSsid = nullptr;
    Cparam* isKey = nullptr;
    Cparam* isMode = nullptr;
    Address isAddr, isMask, isGateway;

    Crtaprefs* rta = nullptr;

private:
    void addLan();
    void addAccessPoint();
    void addInfrastructure();
    static Address addAddress (Cnode& parent, const char* addressName, int addressId);
};

} // namespace orva
