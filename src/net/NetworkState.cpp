/*
 * Gathers pointers to parameters of the editor's and the mixer's trees and reads and writes
 * through them with null checks. The struct holds no values, so a copy sees later changes, but
 * both trees must outlive it. A missing parameter reads as 0 or as empty text and ignores writes.
 */
#include "NetworkState.h"

#include "model/SelectedStripState.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/SetupPageState.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"

#include <cstring>

namespace orva
{

NetworkState NetworkState::of (MixerRoot& mixer, EditorState& local) noexcept
{
    NetworkState s;
    s.status = local.status;
    s.connect = local.connect;
    s.sync = local.sync;
    s.syncDir = local.syncDir;
    s.xname = local.xname;
    s.xmodel = local.xmodel;
    s.version = local.version;
    s.ipaddr = local.ipaddr;
    s.nodedata = local.setup != nullptr ? local.setup->nodedata : nullptr;
    // Without a setup or channel state the pointer stays null, which the accessors tolerate.
    s.selidx = local.chan != nullptr ? local.chan->selidx : nullptr;
    s.mixer = &mixer;
    return s;
}

int NetworkState::get (const Parameter* p) const noexcept
{
    // The fallback 0 is also a real value: a missing status reads as searching.
    return p != nullptr ? p->getIndex() : 0;
}

void NetworkState::set (Parameter* p, int index) noexcept
{
    if (p != nullptr)
        p->setIndex (index);
}

void NetworkState::setText (Parameter* p, const char* newText) noexcept
{
    // The text must be null-terminated, as strlen sets the length passed on.
    if (p != nullptr)
        p->setText (newText, (int) std::strlen (newText));
}

const char* NetworkState::text (const Parameter* p) noexcept
{
    return p != nullptr ? p->textValue() : "";
}

int NetworkState::meterRate (bool analyser) const noexcept
{
    if (mixer == nullptr || mixer->localPrefs == nullptr)
        return 1;

    const int flags = get (mixer->localPrefs->updrate);
    // Shifting and masking leaves one bit, so the result is 1 or 2: flags 2 with bit number 1
    // gives 1 + 1 = 2.
    return 1 + ((flags >> (analyser ? EditorPreferences::analyserRateBit : EditorPreferences::meterRateBit)) & 1);
}

int NetworkState::requestWindow() const noexcept
{
    // Without a mixer or its preferences the full window applies.
    const bool oneAtATime = mixer != nullptr && mixer->localPrefs != nullptr && get (mixer->localPrefs->slowsync) != 0;
    return oneAtATime ? 1 : requestWindowSize;
}

const char* NetworkState::lastMixerAddress() const noexcept
{
    return mixer != nullptr && mixer->localPrefs != nullptr ? text (mixer->localPrefs->ipaddr) : "";
}

void NetworkState::setLastMixerAddress (const char* ip) noexcept
{
    if (mixer != nullptr && mixer->localPrefs != nullptr)
        setText (mixer->localPrefs->ipaddr, ip);
}

} // namespace orva
