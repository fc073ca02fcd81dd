#pragma once

#include "model/ChangeMessage.h"
#include "model/MeterStream.h"

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <vector>

namespace orva
{

class MixerRoot;

/** A tab of the fader section as its row of the page table describes it:
    the title and icon on its button and what the section passes on to its
    page. The section loops over its tabs and asks each; no tab is known to
    it by name. */
struct FaderTab
{
    struct Follows
    {
        /** Every change record, whatever its node (but for nothing else). */
        bool everything = false;
        /** The node kinds (NodeKind) whose change records reach the tab. */
        std::vector<int> kinds {};
        /** Kinds whose records reach it only while it is the shown tab. */
        std::vector<int> kindsWhileShown {};
        /** Narrows the records of those kinds where the node's id or the
            parameter decides; null takes them all. */
        bool (*accepts) (const ChangeMessage&, const MixerRoot&) = nullptr;
        /** Meter streams whose records reach it, shown or not. */
        std::vector<MeterStream> meters {};
        /** While shown, the records of every meter stream reach it too. */
        bool metersWhileShown = true;
        /** Streams asked of the mixer while it is shown, given back while
            another tab is. */
        std::vector<MeterStream> streamsWhileShown {};

        /** A change record the section does not take for itself alone. */
        bool hearsChange (const ChangeMessage& m, const MixerRoot& mixer, bool shown) const
        {
            const int kind = m.nodeKind();
            const bool follows = has (kinds, kind) || (shown && has (kindsWhileShown, kind));
            return follows && (accepts == nullptr || accepts (m, mixer));
        }

        bool hearsMeters (MeterStream stream, bool shown) const
        {
            return (shown && metersWhileShown) || std::find (meters.begin(), meters.end(), stream) != meters.end();
        }

    private:
        static bool has (const std::vector<int>& list, int kind)
        {
            return std::find (list.begin(), list.end(), kind) != list.end();
        }
    };

    /** Empty for a row that is no tab of the fader section. */
    const char* title = "";
    /** The icon's line drawing on a 36 x 36 grid (TabIcons has the shapes). */
    juce::Path (*icon)() = nullptr;
    Follows follows;

    bool isTab() const noexcept { return title != nullptr && *title != 0; }
};

} // namespace orva
