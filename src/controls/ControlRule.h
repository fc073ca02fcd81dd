#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <unordered_set>

namespace orva
{

/** The one input rule of everything a page shows, whatever control it is
    and whoever built it: a stray key or a slipped button must change nothing
    at a show.

    - No component on the page takes the keyboard but a text box: a button,
      switch, list, selector, table or value display that kept it after a
      click would take the next Return, Space or arrow key as another click
      or another choice. The page itself may take it (it is where the
      shortcut keys work).
    - Only the left button reaches a control. A control with a right-click
      action of its own declares it (allowRightClick) and then sees the
      right button too; the middle button reaches none.

    The rule is a transparent component over the whole page, above all its
    other children. It watches the page's tree, so controls added later (a
    list's rows, strips rebuilt, a panel replaced) are held to it as they
    come. While a button other than the left one is down it takes the press
    itself and does nothing with it; otherwise it is not there for the mouse.
*/
class ControlRule : public juce::Component,
                    private juce::ComponentListener
{
public:
    /** Holds the page's tree to the rule from now on; the rule becomes a
        child of the page. */
    explicit ControlRule (juce::Component& page);
    ~ControlRule() override;

    /** Holds a component that is no page (the content of a call-out box) to
        the rule for as long as it lives. */
    static void holdForLife (juce::Component& root);
    /** Shows a call-out box pointing at a screen area, its content held to
        the rule: the way every call-out of the editor opens. */
    static juce::CallOutBox& callOut (std::unique_ptr<juce::Component> content, juce::Rectangle<int> screenArea);

    /** Holds a pop-up menu's window (a list's open items) to the rule: a press
        of another button than the left closes the menu and picks nothing. */
    static void holdMenu (juce::Component& menuWindow);

    /** Declares that a control has a right-click action of its own (named by
        reason): the right button reaches it and whatever lies on it. */
    static void allowRightClick (juce::Component& control, const char* reason);
    /** The reason a component (or a component around it) takes the right
        button; empty where it does not. */
    static juce::String rightClickReason (const juce::Component& c);

    /** Whether the rule lets a component take the keyboard: a text box, or
        the page of a rule itself. */
    static bool mayTakeKeyboard (const juce::Component& c);

    /** Holds everything on the page to the rule again: after a control
        changed its own keyboard wish. */
    void applyToAll();

    bool hitTest (int x, int y) override;
    void parentSizeChanged() override;
    void parentHierarchyChanged() override;
    void visibilityChanged() override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

private:
    void take (juce::Component& c);
    static void holdToRule (juce::Component& c);

    void componentChildrenChanged (juce::Component&) override;
    void componentBeingDeleted (juce::Component&) override;

    juce::Component& page;
    std::unordered_set<juce::Component*> watched;
    bool pageGone = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlRule)
};

} // namespace orva
