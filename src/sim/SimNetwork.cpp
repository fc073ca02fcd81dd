/*
 * Answers requests to re-apply a network interface without touching a real one. act() recognises
 * the request, stores the text describe() builds from the interface's current preferences, counts
 * it and clears the request.
 */
#include "SimNetwork.h"

#include "model/MixerActions.h"
#include "model/MixerPreferences.h"
#include "model/MixerRoot.h"
#include "model/Parameter.h"

#include <cstring>

namespace orva
{

namespace
{
    enum Interface { none = 0, lan = 1, client = 2, accessPoint = 3 };

    std::string dotted (const MixerPreferences::Address& a)
    {
        std::string text;
        for (int i = 0; i < 4; ++i)
            text += (i > 0 ? "." : "") + std::to_string (a.octets[i]->getIndex());
        return text;
    }

    std::string word (const Parameter* p)
    {
        return p->textCopy();
    }
}

SimNetwork::SimNetwork (MixerRoot& r) : root (r)
{
}

// Matches by shape, not by a list: an address under /-prefs/ that ends in /key, such as
// /-prefs/is/key.
bool SimNetwork::isSecret (const char* address) noexcept
{
    const size_t length = std::strlen (address);
    return std::strncmp (address, "/-prefs/", 8) == 0 && length > 4 && std::strcmp (address + length - 4, "/key") == 0;
}

std::string SimNetwork::describe (int interface) const
{
    const auto& p = *root.prefs;
    switch (interface)
    {
        case lan:
            return "LAN " + word (p.lanMode) + " " + dotted (p.lanAddr) + " " + dotted (p.lanMask) + " " + dotted (p.lanGateway);
        case client:
            return "IS " + word (p.isSecurity) + " " + p.isSsid->textValue() + " " + word (p.isMode) + " "
                   + dotted (p.isAddr) + " " + dotted (p.isMask) + " " + dotted (p.isGateway);
        case accessPoint:
            return "AP " + word (p.apSecurity) + " " + p.apSsid->textValue() + " " + std::to_string (p.apChannel->getIndex());
        default:
            return {};
    }
}

bool SimNetwork::act (const Parameter& param)
{
    // Compares the parameter's identity, so false leaves the change to other handlers.
    if (&param != root.action->updnet)
        return false;

    // Clearing the request below is a change too; if that comes back here, none ends it without
    // counting it again.
    const int interface = param.getIndex();
    if (interface == none)
        return true;

    appliedText = describe (interface);
    ++count;
    root.action->updnet->setIndex (none);
    return true;
}

} // namespace orva
