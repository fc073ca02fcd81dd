#pragma once

#include "BoundControlList.h"
#include "ControlContext.h"
#include "ControlRule.h"
#include "model/ChangeMessage.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class Parameter;

/** A page of the editor: a section of the main window, a tab, or the content
    of a utility window. It lives from start-up to shut-down.

    Every change record reaches every page in one fixed order (the page
    table's). A page keeps its bound controls in `controls`; the record of a
    parameter refreshes exactly the controls that show it, and everything
    else a page follows (a node's kind and id, ticks, meters) it takes in
    recordArrived.
*/
class Page : public juce::Component,
             public ControlContext::Holder
{
public:
    Page() = default;
    explicit Page (const juce::String& componentName) : juce::Component (componentName) {}

    /** One record of the fan-out: refreshes the controls that show its
        parameter, then hands it to recordArrived. */
    void handleChange (const ChangeMessage& record);

    /** Shows every value again: after the page rebound its controls, or
        when it comes into view. */
    virtual void refreshAll();

    /** The page's own utility window opened (by default everything is shown
        afresh) or closed. */
    virtual void windowOpened();
    virtual void windowClosed() {}
    /** Before its window is made: a page whose window takes its size
        takes the size it will show at (it heard no records while closed). */
    virtual void windowOpening() {}

    /** A keyboard command that the editor leaves to the pages; true when
        this page carried it out. */
    virtual bool performCommand (juce::CommandID) { return false; }

    /** The main window's scrolling view moved; only the page that view
        shows is told (its visible part, in its own coordinates). */
    virtual void visibleAreaChanged (juce::Rectangle<int>) {}

    BoundControlList& getControls() noexcept { return controls; }

    /** The context its controls read; a page without one leaves them to the
        page around it. */
    void setControlContext (const ControlContext* c) noexcept { context = c; }
    const ControlContext* getControlContext() const noexcept override { return context; }

    /** Hands the keyboard to nothing inside the page unasked: see Page.cpp. */
    std::unique_ptr<juce::ComponentTraverser> createKeyboardFocusTraverser() override;

protected:
    /** Every record, after the controls that show its parameter were
        refreshed: what the page follows beyond single controls. */
    virtual void recordArrived (const ChangeMessage&) {}

    BoundControlList controls;

private:
    const ControlContext* context = nullptr;
    // Everything the page shows, built now or later, keeps the one input
    // rule of the controls: see ControlRule.
    ControlRule rule { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Page)
};

} // namespace orva
