#include "ControlRule.h"

namespace orva
{

namespace
{
    const juce::Identifier rightClickProperty ("orvaRightClick");
    const juce::Identifier ownRuleProperty ("orvaControlRule");

    /** Set while a rule looks for what lies beneath it: every rule is then
        out of the way, so that the rule of a page around another page finds
        the control, not the inner page's rule. */
    bool probing = false;

    /** An open menu picks the item under the pointer when any button comes
        up over it, so a press of another button than the left closes the
        menu before its release can pick. */
    struct MenuGuard : juce::MouseListener
    {
        void mouseDown (const juce::MouseEvent& e) override
        {
            if (! e.mods.isLeftButtonDown())
                juce::PopupMenu::dismissAllActiveMenus();
        }
    };

    /** A rule kept among a component's properties, which go with it. */
    struct KeptRule : juce::ReferenceCountedObject
    {
        explicit KeptRule (juce::Component& root) : rule (std::make_unique<ControlRule> (root)) {}
        std::unique_ptr<ControlRule> rule;
    };
}

ControlRule::ControlRule (juce::Component& p)
    : juce::Component ("ControlRule"), page (p)
{
    setWantsKeyboardFocus (false);
    // A slipped press leaves the keyboard where it was.
    setMouseClickGrabsKeyboardFocus (false);
    setInterceptsMouseClicks (true, false);
    setAlwaysOnTop (true);
    page.addAndMakeVisible (this);
    setBounds (page.getLocalBounds());

    watched.insert (&page);
    page.addComponentListener (this);
    applyToAll();
}

ControlRule::~ControlRule()
{
    for (auto* c : watched)
        c->removeComponentListener (this);
}

void ControlRule::holdForLife (juce::Component& root)
{
    if (! root.getProperties().contains (ownRuleProperty))
        root.getProperties().set (ownRuleProperty, new KeptRule (root));
}

juce::CallOutBox& ControlRule::callOut (std::unique_ptr<juce::Component> content, juce::Rectangle<int> screenArea)
{
    holdForLife (*content);
    return juce::CallOutBox::launchAsynchronously (std::move (content), screenArea, nullptr);
}

void ControlRule::holdMenu (juce::Component& menuWindow)
{
    static MenuGuard guard;
    menuWindow.addMouseListener (&guard, true);
}

void ControlRule::allowRightClick (juce::Component& control, const char* reason)
{
    control.getProperties().set (rightClickProperty, juce::String (reason));
}

juce::String ControlRule::rightClickReason (const juce::Component& c)
{
    for (auto* at = &c; at != nullptr; at = at->getParentComponent())
        if (const auto* reason = at->getProperties().getVarPointer (rightClickProperty))
            return reason->toString();
    return {};
}

bool ControlRule::mayTakeKeyboard (const juce::Component& c)
{
    if (dynamic_cast<const juce::TextEditor*> (&c) != nullptr)
        return true;

    for (auto* child : c.getChildren())
        if (dynamic_cast<const ControlRule*> (child) != nullptr)
            return true;
    return false;
}

void ControlRule::applyToAll()
{
    for (auto* child : page.getChildren())
        take (*child);
}

void ControlRule::take (juce::Component& c)
{
    if (dynamic_cast<ControlRule*> (&c) != nullptr)
        return;

    if (watched.insert (&c).second)
        c.addComponentListener (this);

    holdToRule (c);
    for (auto* child : c.getChildren())
        take (*child);
}

void ControlRule::holdToRule (juce::Component& c)
{
    if (! mayTakeKeyboard (c))
        c.setWantsKeyboardFocus (false);
}

//==============================================================================
bool ControlRule::hitTest (int x, int y)
{
    if (probing || pageGone)
        return false;

    const auto mods = juce::ModifierKeys::currentModifiers;
    if (! mods.isAnyMouseButtonDown() || mods.isLeftButtonDown())
        return false;
    if (! mods.isRightButtonDown() || mods.isMiddleButtonDown())
        return true;

    // The right button: through to a control with an action of its own for it.
    const juce::ScopedValueSetter<bool> probe (probing, true);
    const auto* beneath = page.getComponentAt (getPosition() + juce::Point<int> (x, y));
    return beneath == nullptr || rightClickReason (*beneath).isEmpty();
}

void ControlRule::parentSizeChanged()
{
    if (! pageGone)
        setBounds (page.getLocalBounds());
}

void ControlRule::parentHierarchyChanged()
{
    // Shown in a window or a tab: whatever was added meanwhile is held too.
    if (! pageGone)
        applyToAll();
}

void ControlRule::visibilityChanged()
{
    // A page that hides all its children to show some again hides the rule too.
    if (! isVisible())
        setVisible (true);
}

std::unique_ptr<juce::AccessibilityHandler> ControlRule::createAccessibilityHandler()
{
    return createIgnoredAccessibilityHandler (*this);
}

//==============================================================================
void ControlRule::componentChildrenChanged (juce::Component& parent)
{
    if (pageGone)
        return;
    for (auto* child : parent.getChildren())
        if (watched.count (child) == 0)
            take (*child);

    // A child that is always on top itself came later: the rule stays above it.
    if (&parent == &page && ! page.getChildren().isEmpty() && page.getChildren().getLast() != this)
        toFront (false);
}

void ControlRule::componentBeingDeleted (juce::Component& c)
{
    c.removeComponentListener (this);
    watched.erase (&c);

    // A rule kept by its page outlives the page's own end by a little:
    // from now on it holds nothing.
    if (&c == &page)
    {
        pageGone = true;
        for (auto* other : watched)
            other->removeComponentListener (this);
        watched.clear();
    }
}

} // namespace orva
