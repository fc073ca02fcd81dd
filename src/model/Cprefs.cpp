/*
 * Builds the whole preferences tree while the constructor runs: eight direct parameters first,
 * then the lan, ap and is subtrees through one helper each, and the rta node last. The lan and is
 * helpers create their node before they pass it to addAddress, which hangs a node of four octets
 * below it. The members keep the pointers that appendChild returns, so a value can be reached
 * without a lookup by name.
 */
#include "Cprefs.h"

#include "Cparam.h"
#include "Crtaprefs.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const clockRates[] = { "48K", "44K1" };
    const char* const usbInterfaceModes[] = { "18x18", "2x2" };
    // A word's position is its index, so reordering a list changes what an index means.
    const char* const lanModes[] = { "STATIC", "DHCP", "DHCPS" };
    const char* const accessPointSecurity[] = { "OPEN", "WEP" };
    // OPEN and WEP have the same indexes as in the access point's list; WPA (2) and WPA2 (3) exist
    // for the client only.
    const char* const clientSecurity[] = { "OPEN", "WEP", "WPA", "WPA2" };
    const char* const clientModes[] = { "STATIC", "DHCP" };
    const char* const octetNames[] = { "0", "1", "2", "3" };
}

Cprefs::Cprefs (const char* nodeName)
    : Cnode (nodeName, NodeKind::prefs, 0)
{
    clockrate = appendChild (Cparam::enumeration ("clockrate", 0, clockRates));
    ponmute = appendChild (Cparam::enumeration ("ponmute", 1, MixerWords::offOn));
    usbifcmode = appendChild (Cparam::enumeration ("usbifcmode", 2, usbInterfaceModes));
    // The range 0..127 is seven bits, one for each switch in Csetupnode: 5 is binary 0000101,
    // switches 0 and 2.
    midiconfig = appendChild (Cparam::integer ("midiconfig", 3, 0, 127, "%%%07b"));
    name = appendChild (Cparam::text ("name", 4, 24));
    playnext = appendChild (Cparam::enumeration ("playnext", 5, MixerWords::offOn));
    hardmute = appendChild (Cparam::enumeration ("hardmute", 6, MixerWords::offOn));
    dcamute = appendChild (Cparam::enumeration ("dcamute", 7, MixerWords::offOn));

    addLan();
    addAccessPoint();
    addInfrastructure();
    rta = appendChild (new Crtaprefs());
}

// Returns the new node and its octets by value, for the caller to store. The id must continue the
// parent's own numbering: lan uses 0 for its mode and so passes 1 to 3, while is has four
// parameters and passes 4 to 6.
Cprefs::Address Cprefs::addAddress (Cnode& parent, const char* addressName, int addressId)
{
    Address address;
    address.node = parent.appendChild (new Cnode (addressName, NodeKind::prefs, addressId));
    // Octet i gets both the name and the id i; the bound must match the sizes of octetNames and
    // Address::octets.
    for (int i = 0; i < 4; ++i)
        address.octets[i] = address.node->appendChild (Cparam::integer (octetNames[i], i, 0, 255));
    return address;
}

void Cprefs::addLan()
{
    lan = appendChild (new Cnode ("lan", NodeKind::prefs, 0));
    lanMode = lan->appendChild (Cparam::enumeration ("mode", 0, lanModes));
    lanAddr = addAddress (*lan, "addr", 1);
    lanMask = addAddress (*lan, "mask", 2);
    lanGateway = addAddress (*lan, "gateway", 3);
}

void Cprefs::addAccessPoint()
{
    // The three network nodes share the kind prefs and are told apart by id: lan 0, ap 1, is 2.
    ap = appendChild (new Cnode ("ap", NodeKind::prefs, 1));
    apSecurity = ap->appendChild (Cparam::enumeration ("security", 0, accessPointSecurity));
    apSsid = ap->appendChild (Cparam::text ("ssid", 1, 32));
    apKey = ap->appendChild (Cparam::text ("key", 2, 64));
    apChannel = ap->appendChild (Cparam::integer ("channel", 3, 1, 11));
}

void Cprefs::addInfrastructure()
{
    is = appendChild (new Cnode ("is", NodeKind::prefs, 2));
    isSecurity = is->appendChild (Cparam::enumeration ("security", 0, clientSecurity));
    isSsid = is->appendChild (Cparam::text ("ssid", 1, 32));
    isKey = is->appendChild (Cparam::text ("key", 2, 64));
    isMode = is->appendChild (Cparam::enumeration ("mode", 3, clientModes));
    isAddr = addAddress (*is, "addr", 4);
    isMask = addAddress (*is, "mask", 5);
    isGateway = addAddress (*is, "gateway", 6);
}

} // namespace orva
