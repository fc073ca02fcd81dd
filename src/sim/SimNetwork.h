#pragma once

#include <string>

namespace orva
{

class MixerRoot;
class Parameter;

/** The simulator's side of the network settings. It keeps /-prefs/lan, is
    and ap as any mixer value and reports them back; asked to re-apply an
    interface (/-action/updnet) it takes that interface's settings as the
    ones it runs with, answers with the request cleared, and leaves its own
    socket alone: the simulator must stay where the tests reach it. */
class SimNetwork
{
public:
    explicit SimNetwork (MixerRoot& root);

    /** True when the change was a request to re-apply an interface; it is
        then carried out. */
    bool act (const Parameter& param);

    /** What the interfaces were last applied with, one line each
        ("LAN STATIC 192.168.1.50 255.255.255.0 192.168.1.1"). */
    const std::string& applied() const noexcept { return appliedText; }
    int applyCount() const noexcept { return count; }

    /** A value that must not appear in a trace (the wireless keys). */
    static bool isSecret (const char* address) noexcept;

private:
    std::string describe (int interface) const;

    MixerRoot& root;
    std::string appliedText;
    int count = 0;
};

} // namespace orva
