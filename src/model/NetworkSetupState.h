#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;
class MixerPreferences;

/** The state of the connection to a mixer (local/setup/network) and the
    dotted-text forms of the network addresses that the setup pages edit.

    After ipaddr come three lanip and three isip texts, interleaved (lanip,
    isip, lanip, isip, lanip, isip); among themselves they are address, mask
    and gateway. The names repeat, so they are reached by pointer only.
*/
class NetworkSetupState : public TreeNode
{
public:
    static constexpr int addressTexts = 3;
    static constexpr int firstAddressId = 9;

    explicit NetworkSetupState (int nodeId);

    /** Typing into one of the six address texts parses them into the working
        copy, so that it follows the typing. Other changes parse nothing. */
    void childChanged (int childId) override;

    /** Writes the working copy's LAN and WLAN-client addresses into the six
        texts as "%d.%d.%d.%d" (without parsing them back while doing so). */
    void formatAddresses() noexcept;
    /** Reads the six texts (LAN first, then WLAN) and sets the four bytes of
        each address in the working copy; a text that is not four numbers
        separated by dots leaves its address alone. */
    void parseAddresses() noexcept;

    Parameter* connect = nullptr;  // 0..1
    Parameter* sync = nullptr;     // 0..1
    Parameter* xname = nullptr;    // Text(24)
    Parameter* xmodel = nullptr;   // Text(16)
    Parameter* version = nullptr;  // Text(32)
    Parameter* status = nullptr;   // 0 searching, 1 disconnected, 2 connected, 3 error
    Parameter* syncDir = nullptr;  // "sync_dir": 0 mixer to editor, 1 editor to mixer, 2 none
    Parameter* serverv = nullptr;  // Text(16)
    Parameter* ipaddr = nullptr;   // Text(16)
    Parameter* lanip[addressTexts] {}; // address, mask, gateway
    Parameter* isip[addressTexts] {};  // address, mask, gateway

    /** The setup node's working copy of /-prefs that the texts belong to. */
    MixerPreferences* workingCopy = nullptr;

private:
    bool formatting = false;
};

} // namespace orva
