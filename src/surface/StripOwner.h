#pragma once

namespace orva
{

class BoundControlList;
class EditorState;
class MixerRoot;

/** The section that holds channel strips (the fader section, the main
    section, the bus, DCA and user sections): it gives them the trees they
    bind to, and the list of bound controls through which its page refreshes
    the strips' faders, value boxes and mutes. */
class StripOwner
{
public:
    virtual ~StripOwner() = default;

    virtual MixerRoot& getMixer() noexcept = 0;
    virtual EditorState& getLocal() noexcept = 0;
    virtual BoundControlList& getStripControls() noexcept = 0;
};

} // namespace orva
