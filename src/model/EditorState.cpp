/*
 * Constructs the root named local; its pointers all start out null.
 */
#include "EditorState.h"

#include "NodeKind.h"

namespace orva
{

EditorState::EditorState() noexcept
    : TreeNode ("local", NodeKind::localGroup, 0)
{
}

} // namespace orva
