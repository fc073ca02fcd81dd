#pragma once

#include <string>
#include <vector>

namespace orva
{

/** The paths read or written when a connection is synchronised, in the order
    the mixer is asked for them. The background refresh walks the same
    mixing list, so both stay in one place. */
class SyncLists
{
public:
    static constexpr int preferenceCount = 82;
    /** Model classes 0 and 1 have no recorder: the last three are left out. */
    static constexpr int preferenceCountWithoutRecorder = 79;
    static constexpr int mixingCount = 693;

    /** Every preference path, recorder ones last. */
    static const std::vector<std::string>& preferences();
    /** The preference paths that a mixer of this model class has. */
    static int preferenceCountFor (int modelClass) noexcept;

    static const std::vector<std::string>& mixing();

    /** The preference paths of the three network interfaces (LAN, access
        point, WLAN client), as the preference list holds them. */
    static const std::vector<std::string>& network();

    /** Whether path is a parameter of one of the mixing list's nodes (or
        one of them): the mix itself, not a preference or a command. */
    static bool isMixingParameter (const char* path);

    /** The paths of the mixing list that a snapshot recall with this scope
        (59 characters, '+' for each item recalled) may change, in the
        list's order: the strips chosen, whole, and the chosen DCAs, effect
        slots, routing, head amps and configuration. More than the recall
        changes where it takes only some of a strip's parameters, never less. */
    static std::vector<std::string> recalledBy (const std::string& scope);

    /** "/-stat/usb/001" .. "/-stat/usb/200" for number 1..200. */
    static std::string usbEntry (int number);

    static bool hasRecorder (int modelClass) noexcept { return modelClass >= 2; }
};

} // namespace orva
