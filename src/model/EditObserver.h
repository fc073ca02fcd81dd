#pragma once

namespace orva
{

class Parameter;
class TreeNode;

/** Hears every change a local setter makes to a tree, with the value before
    and after, on whatever thread made it. Values from the mixer never reach
    it. The undo journal's recorder is the one implementation; it decides
    which of these changes are the user's edits. */
class EditObserver
{
public:
    virtual ~EditObserver() = default;
    virtual void edited (Parameter& param, int before, int after) noexcept = 0;
    /** A local setter changed a text (a name), which has no index to keep. */
    virtual void textEdited (Parameter& param) noexcept = 0;

    /** A block of text lines (a scene or preset file) is about to be applied
        below node, on the thread that asked for it ... */
    virtual void loadStarting (TreeNode& node) = 0;
    /** ... and has been applied, on the change queue's thread. */
    virtual void loadFinished (TreeNode& node) = 0;

    /** The user's edits until the matching endStep are one step named name
        (a built-in preset applied at once, a paste). */
    virtual void beginStep (const char* name) noexcept = 0;
    virtual void endStep() noexcept = 0;
};

} // namespace orva
