#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <typeinfo>

namespace orva::test
{

/** The first component of Type below parent, depth first, that accept takes. */
template <class Type>
Type* findChild (juce::Component& parent, const std::function<bool (Type&)>& accept)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* c = dynamic_cast<Type*> (child); c != nullptr && accept (*c))
            return c;
        if (auto* inner = findChild<Type> (*child, accept))
            return inner;
    }
    return nullptr;
}

/** The open pop-up menu's window on the desktop; null while none shows. */
inline juce::Component* openMenu()
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = desktop.getNumComponents(); --i >= 0;)
        if (auto* c = desktop.getComponent (i);
            c != nullptr && juce::String (typeid (*c).name()).contains ("MenuWindow") && c->isShowing())
            return c;
    return nullptr;
}

} // namespace orva::test
