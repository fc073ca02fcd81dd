#include "controls/ControlRule.h"
#include "controls/Page.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace orva;

namespace
{
    /** What a press with these buttons down reaches at a point of root. */
    juce::Component* reached (juce::Component& root, juce::Component& c, juce::ModifierKeys buttons)
    {
        const auto at = root.getLocalPoint (&c, c.getLocalBounds().getCentre());
        const auto kept = juce::ModifierKeys::currentModifiers;
        juce::ModifierKeys::currentModifiers = buttons;
        auto* target = root.getComponentAt (at);
        juce::ModifierKeys::currentModifiers = kept;
        return target;
    }

    bool stopsAtTheRule (juce::Component& root, juce::Component& c, juce::ModifierKeys buttons)
    {
        return dynamic_cast<ControlRule*> (reached (root, c, buttons)) != nullptr;
    }

    bool reachesTheControl (juce::Component& root, juce::Component& c, juce::ModifierKeys buttons)
    {
        auto* target = reached (root, c, buttons);
        return target == &c || c.isParentOf (target);
    }

    struct Made
    {
        const char* name;
        std::function<std::unique_ptr<juce::Component>()> make;
        bool takesKeyboard;
    };

    /** The JUCE controls pages are built from, each as it comes out of JUCE. */
    std::vector<Made> controls()
    {
        return {
            { "text button", [] { return std::make_unique<juce::TextButton> ("b"); }, false },
            { "toggle button", [] { return std::make_unique<juce::ToggleButton> ("t"); }, false },
            { "list", [] { return std::make_unique<juce::ComboBox>(); }, false },
            { "list box", [] { return std::make_unique<juce::ListBox>(); }, false },
            { "table", [] { return std::make_unique<juce::TableListBox>(); }, false },
            { "editable label", [] {
                  auto l = std::make_unique<juce::Label>();
                  l->setEditable (true);
                  return std::unique_ptr<juce::Component> (std::move (l));
              }, false },
            { "text box", [] { return std::make_unique<juce::TextEditor>(); }, true },
        };
    }

    /** A component that is no page, holding the rule for its life. */
    struct Panel : juce::Component
    {
        Panel()
        {
            setBounds (0, 0, 400, 300);
            setVisible (true);
        }
        std::vector<std::unique_ptr<juce::Component>> parts;
    };
}

// Controls added before the rule and after it, on a page and on a call-out's
// content: only the text box keeps the keyboard; a right or middle press
// stops at the rule, a left one and no button at all reach the control.
TEST (ControlRule, HoldsEveryControlBuiltBeforeOrAfterItOnAPageAndOnACallOutsContent)
{
    for (const bool onPage : { true, false })
        for (const bool before : { true, false })
        {
            SCOPED_TRACE (std::string (onPage ? "page" : "call-out") + (before ? ", built before" : ", built after"));
            Page page;
            page.setBounds (0, 0, 400, 300);
            page.setVisible (true);
            Panel panel;
            juce::Component& root = onPage ? (juce::Component&) page : (juce::Component&) panel;
            std::vector<std::pair<const Made*, juce::Component*>> built;
            const auto made = controls();
            for (const auto& m : made)
            {
                auto c = m.make();
                auto* raw = c.get();
                panel.parts.push_back (std::move (c));
                raw->setBounds (10, 10 + 40 * (int) built.size(), 120, 30);
                built.push_back ({ &m, raw });
                if (before)
                    root.addAndMakeVisible (*raw);
            }
            if (! onPage)
                ControlRule::holdForLife (panel);
            if (! before)
                for (auto& [m, c] : built)
                    root.addAndMakeVisible (*c);

            for (auto& [m, c] : built)
            {
                SCOPED_TRACE (m->name);
                EXPECT_EQ (c->getWantsKeyboardFocus(), m->takesKeyboard);
                EXPECT_TRUE (stopsAtTheRule (root, *c, juce::ModifierKeys::rightButtonModifier));
                EXPECT_TRUE (stopsAtTheRule (root, *c, juce::ModifierKeys::middleButtonModifier));
                EXPECT_TRUE (reachesTheControl (root, *c, juce::ModifierKeys::leftButtonModifier));
                EXPECT_TRUE (reachesTheControl (root, *c, {}));
            }
            for (auto& [m, c] : built)
                root.removeChildComponent (c);
        }
}

// A declared right-click action takes the right button on the control and
// on what lies on it; the middle button still stops at the rule.
TEST (ControlRule, ARightClickActionTakesTheRightButtonOnlyOnItsControl)
{
    Page page;
    page.setBounds (0, 0, 400, 300);
    page.setVisible (true);
    juce::Component matrix, cell;
    juce::TextButton other ("other");
    matrix.setBounds (0, 0, 200, 100);
    cell.setBounds (10, 10, 50, 50);
    other.setBounds (0, 150, 100, 30);
    matrix.addAndMakeVisible (cell);
    page.addAndMakeVisible (matrix);
    page.addAndMakeVisible (other);
    ControlRule::allowRightClick (matrix, "opens the tap list");

    EXPECT_EQ (reached (page, cell, juce::ModifierKeys::rightButtonModifier), &cell);
    EXPECT_EQ (reached (page, cell, juce::ModifierKeys::leftButtonModifier), &cell);
    EXPECT_EQ (ControlRule::rightClickReason (cell), "opens the tap list");
    EXPECT_TRUE (stopsAtTheRule (page, cell, juce::ModifierKeys::middleButtonModifier));
    EXPECT_TRUE (stopsAtTheRule (page, other, juce::ModifierKeys::rightButtonModifier));
    EXPECT_TRUE (ControlRule::rightClickReason (other).isEmpty());
}

// A page inside another: the outer rule lets the inner page's declared
// action through, and the inner page keeps the keyboard it takes itself.
TEST (ControlRule, APageInsideAPageKeepsItsOwnRightClickActionsAndItsKeyboard)
{
    Page outer, inner;
    outer.setBounds (0, 0, 400, 300);
    outer.setVisible (true);
    inner.setBounds (50, 50, 200, 200);
    inner.setWantsKeyboardFocus (true);
    juce::TextButton named ("name"), plain ("plain");
    named.setBounds (10, 10, 80, 30);
    plain.setBounds (10, 100, 80, 30);
    ControlRule::allowRightClick (named, "opens the name and colour selector");
    inner.addAndMakeVisible (named);
    inner.addAndMakeVisible (plain);
    outer.addAndMakeVisible (inner);

    EXPECT_EQ (reached (outer, named, juce::ModifierKeys::rightButtonModifier), &named);
    EXPECT_TRUE (stopsAtTheRule (outer, plain, juce::ModifierKeys::rightButtonModifier));
    EXPECT_TRUE (inner.getWantsKeyboardFocus());
    EXPECT_FALSE (named.getWantsKeyboardFocus());
}
