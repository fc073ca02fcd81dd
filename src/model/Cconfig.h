#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;
class Csolo;

/** Mixer-wide configuration (/config): stereo links, link coupling, solo,
    automix groups and mute groups. */
class Cconfig : public Cnode
{
public:
    static constexpr int channelPairs = 8;
    static constexpr int busPairs = 3;
    static constexpr int muteGroupCount = 4;

    Cconfig();

    Cnode* chlink = nullptr;
    Cparam* chlinks[channelPairs] {}; // "1-2" .. "15-16", id = first channel
    Cnode* buslink = nullptr;
    Cparam* buslinks[busPairs] {};    // "1-2" .. "5-6", id = strip index of the first bus

    Cnode* linkcfg = nullptr;
    Cparam* linkPreamp = nullptr;
    Cparam* linkEq = nullptr;
    Cparam* linkDyn = nullptr;
    Cparam* linkFdrmute = nullptr;

    Csolo* solo = nullptr;

    Cnode* amixenable = nullptr;
    Cparam* amixEnableX = nullptr;
    Cparam* amixEnableY = nullptr;
    Cnode* amixlock = nullptr;
    Cparam* amixLockX = nullptr;
    Cparam* amixLockY = nullptr;

    Cnode* mute = nullptr;
    Cparam* muteGroups[muteGroupCount] {};

private:
    void addLinks();
    void addLinkConfig();
    void addAutomix();
    void addMuteGroups();
};

} // namespace orva
