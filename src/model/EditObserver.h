#pragma once

namespace orva
{

class Parameter;

/** Hears every change a local setter makes to a tree, with the value before
    and after, on whatever thread made it. Values from the mixer never reach
    it. The undo journal's recorder is the one implementation; it decides
    which of these changes are the user's edits. */
class EditObserver
{
public:
    virtual ~EditObserver() = default;
    virtual void edited (Parameter& param, int before, int after) noexcept = 0;
};

} // namespace orva
