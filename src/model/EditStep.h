#pragma once

#include <string>

namespace orva
{

class EditObserver;
class TreeNode;

/** While it lives, the user's edits of a tree are one undo step: a built-in
    preset or any other block of values set at once on the message thread,
    which would otherwise be a step per value. A tree without an edit
    observer (a scratch tree, the simulator's) records nothing anyway. */
class EditStep
{
public:
    EditStep (TreeNode& node, const std::string& name) noexcept;
    ~EditStep();

    EditStep (const EditStep&) = delete;
    EditStep& operator= (const EditStep&) = delete;

private:
    EditObserver* observer;
};

} // namespace orva
