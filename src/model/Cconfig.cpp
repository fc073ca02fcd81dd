/*
 * Builds the mixer-wide settings, each group of switches under a child node of its own. Stereo
 * link and mute group switches get a fixed change message, so receivers match them by group kind
 * and switch id. The link coupling and automix switches are plain enumerations without that step.
 */
#include "Cconfig.h"

#include "Cchannel.h"
#include "Cparam.h"
#include "Csolo.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    // Bus links take their names from the start of this table too, so its first three entries
    // serve both.
    const char* const channelPairNames[] = { "1-2", "3-4", "5-6", "7-8", "9-10", "11-12", "13-14", "15-16" };
    const char* const muteGroupNames[] = { "1", "2", "3", "4" };

    /** A switch whose change message is fixed, so that every receiver sees it
        under its group's kind and index rather than under its parent node. */
    Cparam* addAnnouncedSwitch (Cnode& parent, const char* name, int kind, int switchId)
    {
        // switchId is both the parameter's id and the number in its message, so it must be unique
        // among the switches announced under one kind.
        auto* p = parent.appendChild (Cparam::enumeration (name, switchId, MixerWords::offOn));
        p->messageCode = Cnode::makeMessageCode ('N', kind, switchId);
        // The message names the group, so the switch itself has to travel along for receivers to
        // read its value.
        p->messageParam = p;
        return p;
    }
}

Cconfig::Cconfig()
    : Cnode ("config", NodeKind::container, 0)
{
    addLinks();
    addLinkConfig();
    solo = appendChild (new Csolo());
    addAutomix();
    addMuteGroups();
}

void Cconfig::addLinks()
{
    chlink = appendChild (new Cnode ("chlink", NodeKind::stereoLinks, 0));
    // The id is the first channel of the pair counted from 0: "5-6" has i = 2 and id 4.
    for (int i = 0; i < channelPairs; ++i)
        chlinks[i] = addAnnouncedSwitch (*chlink, channelPairNames[i], NodeKind::stereoLinks, 2 * i);

    buslink = appendChild (new Cnode ("buslink", NodeKind::stereoLinks, 0));
    // Bus links share their kind with the channel links; starting at firstBus keeps the ids of the
    // two apart.
    for (int i = 0; i < busPairs; ++i)
        buslinks[i] = addAnnouncedSwitch (*buslink, channelPairNames[i], NodeKind::stereoLinks,
                                          Cchannel::firstBus + 2 * i);
}

void Cconfig::addLinkConfig()
{
    linkcfg = appendChild (new Cnode ("linkcfg", NodeKind::linkConfig, 0));
    linkPreamp = linkcfg->appendChild (Cparam::enumeration ("preamp", 0, MixerWords::offOn));
    linkEq = linkcfg->appendChild (Cparam::enumeration ("eq", 1, MixerWords::offOn));
    linkDyn = linkcfg->appendChild (Cparam::enumeration ("dyn", 2, MixerWords::offOn));
    linkFdrmute = linkcfg->appendChild (Cparam::enumeration ("fdrmute", 3, MixerWords::offOn));
}

void Cconfig::addAutomix()
{
    amixenable = appendChild (new Cnode ("amixenable", NodeKind::automixConfig, 0));
    amixEnableX = amixenable->appendChild (Cparam::enumeration ("X", 0, MixerWords::offOn));
    amixEnableY = amixenable->appendChild (Cparam::enumeration ("Y", 1, MixerWords::offOn));

    // Both automix nodes have the same kind and the same child ids, so the node id, 0 or 1, tells
    // enable from lock.
    amixlock = appendChild (new Cnode ("amixlock", NodeKind::automixConfig, 1));
    amixLockX = amixlock->appendChild (Cparam::enumeration ("X", 0, MixerWords::offOn));
    amixLockY = amixlock->appendChild (Cparam::enumeration ("Y", 1, MixerWords::offOn));
}

void Cconfig::addMuteGroups()
{
    mute = appendChild (new Cnode ("mute", NodeKind::muteGroups, 0));
    for (int i = 0; i < muteGroupCount; ++i)
        muteGroups[i] = addAnnouncedSwitch (*mute, muteGroupNames[i], NodeKind::muteGroups, i);
}

} // namespace orva
