#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;
class SoloSettings;

/** Mixer-wide configuration (/config): stereo links, link coupling, solo,
    automix groups and mute groups. */
class MixerConfig : public TreeNode
{
public:
    static constexpr int channelPairs = 8;
    static constexpr int busPairs = 3;
    static constexpr int muteGroupCount = 4;

    MixerConfig();

    TreeNode* chlink = nullptr;
    Parameter* chlinks[channelPairs] {}; // "1-2" .. "15-16", id = first channel
    TreeNode* buslink = nullptr;
    Parameter* buslinks[busPairs] {};    // "1-2" .. "5-6", id = strip index of the first bus

    TreeNode* linkcfg = nullptr;
    Parameter* linkPreamp = nullptr;
    Parameter* linkEq = nullptr;
    Parameter* linkDyn = nullptr;
    Parameter* linkFdrmute = nullptr;

    SoloSettings* solo = nullptr;

    TreeNode* amixenable = nullptr;
    Parameter* amixEnableX = nullptr;
    Parameter* amixEnableY = nullptr;
    TreeNode* amixlock = nullptr;
    Parameter* amixLockX = nullptr;
    Parameter* amixLockY = nullptr;

    TreeNode* mute = nullptr;
    Parameter* muteGroups[muteGroupCount] {};

private:
    void addLinks();
    void addLinkConfig();
    void addAutomix();
    void addMuteGroups();
};

} // namespace orva
