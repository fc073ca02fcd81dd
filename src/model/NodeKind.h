#pragma once

namespace orva
{

/** Kind codes of the inner nodes of the trees. They travel in every change
    message, and the GUI sections dispatch on them, so their values are fixed.
    Parameters carry the kinds of Parameter::Kind (193 and up) instead. */
namespace NodeKind
{
    enum : int
    {
        root = 0,
        inputChannel = 1,
        returnChannel = 2,
        mixBus = 3,
        fxSendBus = 4,
        mainChannel = 5,
        channelConfig = 6,
        preamp = 7,
        gate = 8,
        dynamics = 9,
        insert = 10,
        sideChainFilter = 11,
        eq = 12,
        eqBand = 13,
        graphicEq = 14,
        send = 15,
        mix = 16, // also the group memberships (grp) of a strip
        automix = 17,
        dca = 18,
        muteGroups = 19,
        effectUnit = 20,
        effectParameters = 21,
        stereoLinks = 22,
        linkConfig = 23,
        routingOutput = 24,
        headAmp = 25,
        tape = 26,
        soloConfig = 27,
        soloSwitches = 28,
        prefs = 29,
        automixConfig = 30,
        action = 31,
        snapshots = 33,
        status = 34,
        usbListing = 35,
        localGroup = 36,
        localPrefs = 37,
        container = 38
    };
}

} // namespace orva
