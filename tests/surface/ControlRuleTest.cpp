#include "SurfaceEditor.h"

#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "app/PageTable.h"
#include "app/WindowSet.h"
#include "controls/ControlRule.h"
#include "controls/Page.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace orva::test
{

namespace
{
    /** The controls that take the right button, each for an action of its
        own, and what that action is: nothing else may take it. */
    const std::map<std::string, std::string> rightClickActions {
        { "opens the name and colour selector", "a strip's name field" },
        { "switches the input setting; a plain click opens the Input tab", "a mixer strip's input buttons" },
        { "switches the section; a plain click opens its tab", "a mixer strip's gate, EQ and compressor thumbnails" },
        { "opens the EQ or Comp tab; a plain click switches the section", "the master strip's EQ and compressor buttons" },
        { "shows the FX tab; a plain click opens the effect window", "the main section's \"FX 1\" .. \"FX 4\"" },
        { "opens the tap list of a row that has one", "the routing matrix" },
        { "a drag with the right button sets the band's Q", "an EQ curve's band handles" },
    };

    std::string describe (const juce::Component& c)
    {
        std::string path;
        for (auto* at = &c; at != nullptr; at = at->getParentComponent())
            path = std::string (typeid (*at).name()) + " \"" + at->getName().toStdString() + "\""
                 + (path.empty() ? "" : " > " + path);
        return path;
    }

    /** Presses with a set of buttons down, as the X server reports them, and
        asks the window what the press would reach. */
    juce::Component* reached (juce::Component& c, juce::ModifierKeys buttons)
    {
        auto& top = *c.getTopLevelComponent();
        const auto at = top.getLocalPoint (&c, c.getLocalBounds().getCentre());
        const auto kept = juce::ModifierKeys::currentModifiers;
        juce::ModifierKeys::currentModifiers = buttons;
        auto* target = top.getComponentAt (at);
        juce::ModifierKeys::currentModifiers = kept;
        return target;
    }
}

/** Every page and window the page table builds, every tab of them shown in
    turn, and every component on them held to the one input rule of the
    controls: only a text box takes the keyboard (the pages themselves are
    where the shortcut keys go), only the left button reaches a control but
    for the right-click actions listed above. */
class ControlRuleOnEveryPage : public SurfaceEditor
{
protected:
    WindowSet& windows() { return window().getContent().getWindows(); }

    /** The outermost pages in a window: what lies around them (the main
        window's scrolling view) is the window's, not a page's. */
    void checkPagesIn (juce::Component& root)
    {
        if (dynamic_cast<Page*> (&root) != nullptr)
            return check (root);
        for (auto* child : root.getChildren())
            checkPagesIn (*child);
    }

    void checkShowing (juce::Component& root)
    {
        for (auto* child : root.getChildren())
        {
            if (auto* tabs = dynamic_cast<juce::TabbedComponent*> (child))
            {
                const int kept = tabs->getCurrentTabIndex();
                for (int t = 0; t < tabs->getNumTabs(); ++t)
                {
                    tabs->setCurrentTabIndex (t);
                    pump (30);
                    check (*tabs);
                }
                tabs->setCurrentTabIndex (kept);
                pump (30);
            }
            check (*child);
        }
    }

    void check (juce::Component& c)
    {
        if (auto* page = dynamic_cast<Page*> (&c); page != nullptr && page->isShowing())
            seenPages.insert (page);

        const bool mayTakeKeyboard = dynamic_cast<juce::TextEditor*> (&c) != nullptr || dynamic_cast<Page*> (&c) != nullptr;
        if (c.getWantsKeyboardFocus() && ! mayTakeKeyboard)
            keyboardTakers.insert (describe (c));

        if (c.isShowing() && ! c.getLocalBounds().isEmpty() && dynamic_cast<ControlRule*> (&c) == nullptr
            && reached (c, {}) == &c)
        {
            ++controlsChecked;
            const auto reason = ControlRule::rightClickReason (c).toStdString();
            auto* right = reached (c, juce::ModifierKeys::rightButtonModifier);
            auto* middle = reached (c, juce::ModifierKeys::middleButtonModifier);
            if (dynamic_cast<ControlRule*> (middle) == nullptr)
                middleTakers.insert (describe (c));
            if (reason.empty() ? dynamic_cast<ControlRule*> (right) == nullptr : right != &c)
                rightTakers.insert (describe (c) + (reason.empty() ? "" : " (" + reason + ")"));
            if (! reason.empty())
                reasonsSeen.insert (reason);
        }

        checkShowing (c);
    }

    std::set<const Page*> seenPages;
    std::set<std::string> keyboardTakers, rightTakers, middleTakers, reasonsSeen;
    int controlsChecked = 0;
};

TEST_F (ControlRuleOnEveryPage, NoControlButATextBoxTakesTheKeyboardAndOnlyTheLeftButtonActs)
{
    ASSERT_TRUE (connect());
    display.moveTo (2, 2);

    std::vector<const Page*> tablePages;
    for (const auto& row : PageTable::rows())
    {
        auto* page = findPage (row.name);
        if (page == nullptr)
            continue;
        tablePages.push_back (page);
        if (row.hasWindow() && ! windows().isOpen (row.window.entry))
            ASSERT_TRUE (windows().open (row.window.entry)) << row.name;
    }
    pump (500);

    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* w = dynamic_cast<juce::ResizableWindow*> (desktop.getComponent (i)); w != nullptr && w->isShowing())
            if (auto* content = w->getContentComponent())
                checkPagesIn (*content);

    for (const auto* page : tablePages)
        EXPECT_TRUE (seenPages.count (page) == 1) << page->getName() << " was never shown";
    EXPECT_GT (controlsChecked, 1000);

    for (const auto& c : keyboardTakers)
        ADD_FAILURE() << "takes the keyboard: " << c;
    for (const auto& c : rightTakers)
        ADD_FAILURE() << "takes the right button: " << c;
    for (const auto& c : middleTakers)
        ADD_FAILURE() << "takes the middle button: " << c;
    for (const auto& reason : reasonsSeen)
        EXPECT_EQ (rightClickActions.count (reason), 1u) << "a right-click action not in the list: " << reason;
    for (const auto& [reason, where] : rightClickActions)
        EXPECT_EQ (reasonsSeen.count (reason), 1u) << "no control shown has this right-click action: " << where;
}

} // namespace orva::test
