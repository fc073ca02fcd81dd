/*
 * Builds the preferences branch: general settings directly on the node, then subnodes for the
 * wired LAN, the access point, the client network and the analyser. addAddress() gives the
 * address, mask and gateway of the LAN and the client network the same four-octet shape, so code
 * can treat them alike.
 */
#include "MixerPreferences.h"

#include "Parameter.h"
#include "AnalyserPreferences.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const clockRates[] = { "48K", "44K1" };
    const char* const usbInterfaceModes[] = { "18x18", "2x2" };
    // The first two words match clientModes, so index 0 and 1 mean the same for LAN and client;
    // "DHCPS" exists for the LAN alone.
    const char* const lanModes[] = { "STATIC", "DHCP", "DHCPS" };
    const char* const accessPointSecurity[] = { "OPEN", "WEP" };
    // Extends the access point's list: 0 and 1 agree in both, while 2 and 3 have no counterpart
    // there.
    const char* const clientSecurity[] = { "OPEN", "WEP", "WPA", "WPA2" };
    const char* const clientModes[] = { "STATIC", "DHCP" };
    const char* const octetNames[] = { "0", "1", "2", "3" };
}

MixerPreferences::MixerPreferences (const char* nodeName)
    : TreeNode (nodeName, NodeKind::prefs, 0)
{
    clockrate = appendChild (Parameter::enumeration ("clockrate", 0, clockRates));
    ponmute = appendChild (Parameter::enumeration ("ponmute", 1, MixerWords::offOn));
    usbifcmode = appendChild (Parameter::enumeration ("usbifcmode", 2, usbInterfaceModes));
    // Seven switches packed into bits 0 to 6, hence the top value of 127. buildLocalTree() passes
    // this index to the setup node.
    midiconfig = appendChild (Parameter::integer ("midiconfig", 3, 0, 127, "%%%07b"));
    // The constructor's argument is called nodeName so that name means the member here; an
    // argument of the same name would hide it.
    name = appendChild (Parameter::text ("name", 4, 24));
    playnext = appendChild (Parameter::enumeration ("playnext", 5, MixerWords::offOn));
    hardmute = appendChild (Parameter::enumeration ("hardmute", 6, MixerWords::offOn));
    dcamute = appendChild (Parameter::enumeration ("dcamute", 7, MixerWords::offOn));

    addLan();
    addAccessPoint();
    addInfrastructure();
    rta = appendChild (new AnalyserPreferences());
}

// The returned struct merely points to nodes attached under parent, so copying it duplicates no
// parameters.
MixerPreferences::Address MixerPreferences::addAddress (TreeNode& parent, const char* addressName, int addressId)
{
    Address address;
    address.node = parent.appendChild (new TreeNode (addressName, NodeKind::prefs, addressId));
    for (int i = 0; i < 4; ++i)
        address.octets[i] = address.node->appendChild (Parameter::integer (octetNames[i], i, 0, 255));
    return address;
}

void MixerPreferences::addLan()
{
    // lan, ap and is are all of kind prefs and are told apart by the ids 0, 1 and 2.
    lan = appendChild (new TreeNode ("lan", NodeKind::prefs, 0));
    lanMode = lan->appendChild (Parameter::enumeration ("mode", 0, lanModes));
    lanAddr = addAddress (*lan, "addr", 1);
    lanMask = addAddress (*lan, "mask", 2);
    lanGateway = addAddress (*lan, "gateway", 3);
}

void MixerPreferences::addAccessPoint()
{
    ap = appendChild (new TreeNode ("ap", NodeKind::prefs, 1));
    apSecurity = ap->appendChild (Parameter::enumeration ("security", 0, accessPointSecurity));
    apSsid = ap->appendChild (Parameter::text ("ssid", 1, 32));
    apKey = ap->appendChild (Parameter::text ("key", 2, 64));
    apChannel = ap->appendChild (Parameter::integer ("channel", 3, 1, 11));
}

void MixerPreferences::addInfrastructure()
{
    is = appendChild (new TreeNode ("is", NodeKind::prefs, 2));
    isSecurity = is->appendChild (Parameter::enumeration ("security", 0, clientSecurity));
    isSsid = is->appendChild (Parameter::text ("ssid", 1, 32));
    isKey = is->appendChild (Parameter::text ("key", 2, 64));
    isMode = is->appendChild (Parameter::enumeration ("mode", 3, clientModes));
    // The four parameters above use ids 0 to 3, so the addresses follow from 4, whereas in lan
    // they follow the mode from 1.
    isAddr = addAddress (*is, "addr", 4);
    isMask = addAddress (*is, "mask", 5);
    isGateway = addAddress (*is, "gateway", 6);
}

} // namespace orva
