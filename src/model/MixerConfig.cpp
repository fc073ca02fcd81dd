/*
 * Builds the mixer-wide settings as a branch of small group nodes and keeps pointers into it. The
 * stereo link and mute group switches are made by addAnnouncedSwitch(), which gives them a fixed
 * change message, while link coupling and automix use enumerations as they come. Solo settings are
 * a node class of their own.
 */
#include "MixerConfig.h"

#include "Strip.h"
#include "Parameter.h"
#include "SoloSettings.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    // Shared by channels and buses; the buses use the first three names.
    const char* const channelPairNames[] = { "1-2", "3-4", "5-6", "7-8", "9-10", "11-12", "13-14", "15-16" };
    const char* const muteGroupNames[] = { "1", "2", "3", "4" };

    /** A switch whose change message is fixed, so that every receiver sees it
        under its group's kind and index rather than under its parent node. */
    Parameter* addAnnouncedSwitch (TreeNode& parent, const char* name, int kind, int switchId)
    {
        auto* p = parent.appendChild (Parameter::enumeration (name, switchId, MixerWords::offOn));
        // switchId serves both as the parameter's id and as the index in the message, so changing
        // an id also changes what receivers see.
        p->messageCode = TreeNode::makeMessageCode (ChangeType::localChange, kind, switchId);
        p->messageParam = p;
        return p;
    }
}

MixerConfig::MixerConfig()
    : TreeNode ("config", NodeKind::container, 0)
{
    addLinks();
    addLinkConfig();
    solo = appendChild (new SoloSettings());
    addAutomix();
    addMuteGroups();
}

void MixerConfig::addLinks()
{
    chlink = appendChild (new TreeNode ("chlink", NodeKind::stereoLinks, 0));
    // Ids advance by two, as each pair is known by its first channel counted from 0: "7-8" is i =
    // 3 and gets id 6.
    for (int i = 0; i < channelPairs; ++i)
        chlinks[i] = addAnnouncedSwitch (*chlink, channelPairNames[i], NodeKind::stereoLinks, 2 * i);

    buslink = appendChild (new TreeNode ("buslink", NodeKind::stereoLinks, 0));
    // Bus links are announced under the same kind as channel links. The firstBus offset is what
    // tells the buses' "1-2" from the channels' "1-2".
    for (int i = 0; i < busPairs; ++i)
        buslinks[i] = addAnnouncedSwitch (*buslink, channelPairNames[i], NodeKind::stereoLinks,
                                          Strip::firstBus + 2 * i);
}

void MixerConfig::addLinkConfig()
{
    linkcfg = appendChild (new TreeNode ("linkcfg", NodeKind::linkConfig, 0));
    linkPreamp = linkcfg->appendChild (Parameter::enumeration ("preamp", 0, MixerWords::offOn));
    linkEq = linkcfg->appendChild (Parameter::enumeration ("eq", 1, MixerWords::offOn));
    linkDyn = linkcfg->appendChild (Parameter::enumeration ("dyn", 2, MixerWords::offOn));
    linkFdrmute = linkcfg->appendChild (Parameter::enumeration ("fdrmute", 3, MixerWords::offOn));
}

void MixerConfig::addAutomix()
{
    amixenable = appendChild (new TreeNode ("amixenable", NodeKind::automixConfig, 0));
    amixEnableX = amixenable->appendChild (Parameter::enumeration ("X", 0, MixerWords::offOn));
    amixEnableY = amixenable->appendChild (Parameter::enumeration ("Y", 1, MixerWords::offOn));

    // Both automix nodes share one kind and the names X and Y; the node id, 0 for enable and 1 for
    // lock, keeps them apart.
    amixlock = appendChild (new TreeNode ("amixlock", NodeKind::automixConfig, 1));
    amixLockX = amixlock->appendChild (Parameter::enumeration ("X", 0, MixerWords::offOn));
    amixLockY = amixlock->appendChild (Parameter::enumeration ("Y", 1, MixerWords::offOn));
}

void MixerConfig::addMuteGroups()
{
    mute = appendChild (new TreeNode ("mute", NodeKind::muteGroups, 0));
    // Ids count from 0 and names from 1, so group "4" has id 3.
    for (int i = 0; i < muteGroupCount; ++i)
        muteGroups[i] = addAnnouncedSwitch (*mute, muteGroupNames[i], NodeKind::muteGroups, i);
}

} // namespace orva
