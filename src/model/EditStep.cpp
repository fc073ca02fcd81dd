/*
 * Ties the observer's beginStep and endStep to an object's construction and destruction.
 */
#include "EditStep.h"

#include "EditObserver.h"
#include "TreeNode.h"

namespace orva
{

EditStep::EditStep (TreeNode& node, const std::string& name) noexcept
    : observer (node.root()->editObserver())
{
    if (observer != nullptr)
        observer->beginStep (name.c_str());
}

EditStep::~EditStep()
{
    // Uses the pointer stored at construction, so the observer must outlive this object.
    if (observer != nullptr)
        observer->endStep();
}

} // namespace orva
