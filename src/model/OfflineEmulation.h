#pragma once

#include "ChangeMessage.h"

namespace orva
{

class TreeNode;
class Parameter;
class MixerRoot;

/** The reactions that the mixer computes itself, emulated on the mixer tree
    while no mixer is connected (and by the mixer simulator, which is one):
    the solo state, stereo links and their coupling, and mute groups.

    react() is given every local change of the tree; it changes values only
    through the ordinary setters, so its own changes are announced, sent to
    the GUI and come back to react() like any other. Every rule makes two
    values equal or sets a fixed value, so such chains end.

    Pans are never copied between the two sides of a link: linking sets them
    hard left and right, and copying one side's pan to the other would undo
    that. Side-chain filters follow the dyn coupling like the gate and dyn
    they belong to.
*/
class OfflineEmulation
{
public:
    explicit OfflineEmulation (MixerRoot& mixerRoot) noexcept;

    /** Runs the rules for one change record; anything but a local change of a
        parameter of this tree is ignored. */
    void react (const ChangeMessage& message) noexcept;

    /** Copies the values of source into destination (same structure), except
        noLink parameters, pans and sections that /config/linkcfg does not
        couple now. */
    void copyLinked (TreeNode& destination, const TreeNode& source) noexcept;

    /** /-stat/solo := whether one of the solo switches of the 32 strips is
        ON; set (and announced) only when that changes it. */
    void recomputeSolo() noexcept;

    /** The other strip of a stereo pair, or -1 for a strip that has none. */
    static int partnerOf (int strip) noexcept;

private:
    bool isLinked (int strip) const noexcept;
    bool isCoupled (int sectionKind) const noexcept;
    int headAmpOfChannel (int strip) const noexcept;

    void linkSwitched (int left, const Parameter& link) noexcept;
    void linkConfigSwitched (const Parameter& switched) noexcept;
    void copyWithinPair (int kind, int strip, Parameter& changed) noexcept;
    void copyToLinkedBus (int strip, Parameter& changed) noexcept;
    void copySoloSwitch (Parameter& changed) noexcept;
    void copyHeadAmpChange (Parameter& changed) noexcept;
    void copyHeadAmp (int fromStrip, int toStrip) noexcept;
    void muteGroupSwitched (int group, const Parameter& switched) noexcept;
    void panHard (int left, int right) noexcept;
    void notifyPair (int left, int right) noexcept;

    MixerRoot& root;
};

} // namespace orva
