#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;
class AnalyserPreferences;

/** The mixer's preferences (/-prefs): clock, USB interface, MIDI, name, mute
    behaviour, network modes and the analyser. The editor keeps a second one
    as the working copy of its setup pages. */
class MixerPreferences : public TreeNode
{
public:
    /** An IPv4 address as four Integer octets "0".."3". */
    struct Address
    {
        TreeNode* node = nullptr;
        Parameter* octets[4] {};
    };

    explicit MixerPreferences (const char* name = "-prefs");

    Parameter* clockrate = nullptr;
    Parameter* ponmute = nullptr;
    Parameter* usbifcmode = nullptr;
    Parameter* midiconfig = nullptr;
    Parameter* name = nullptr;
    Parameter* playnext = nullptr;
    Parameter* hardmute = nullptr;
    Parameter* dcamute = nullptr;

    TreeNode* lan = nullptr;
    Parameter* lanMode = nullptr;
    Address lanAddr, lanMask, lanGateway;

    TreeNode* ap = nullptr;
    Parameter* apSecurity = nullptr;
    Parameter* apSsid = nullptr;
    Parameter* apKey = nullptr;
    Parameter* apChannel = nullptr;

    TreeNode* is = nullptr;
    Parameter* isSecurity = nullptr;
    Parameter* isSsid = nullptr;
    Parameter* isKey = nullptr;
    Parameter* isMode = nullptr;
    Address isAddr, isMask, isGateway;

    AnalyserPreferences* rta = nullptr;

private:
    void addLan();
    void addAccessPoint();
    void addInfrastructure();
    static Address addAddress (TreeNode& parent, const char* addressName, int addressId);
};

} // namespace orva
