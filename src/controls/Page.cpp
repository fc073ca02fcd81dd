#include "Page.h"

#include "model/Parameter.h"

namespace orva
{

namespace
{
    /** JUCE hands the keyboard to the first control that takes it whenever
        a component that does not take it is asked to: a tab's page brought
        to the front, a click on a label or a meter. On a page that control
        is often a value box, where stray keys become a value on the mixer
        the moment the box loses the focus again. So nothing is handed on:
        the keyboard goes to the nearest enclosing component that takes it
        itself (the fader section, a utility window), where the shortcut
        keys work. A control still takes it when clicked into, and the Tab
        key still moves from one control to the next. */
    class NoDefaultFocus : public juce::KeyboardFocusTraverser
    {
    public:
        juce::Component* getDefaultComponent (juce::Component*) override { return nullptr; }
    };
}

void Page::handleChange (const ChangeMessage& record)
{
    if (auto* p = record.parameter())
        controls.refresh (*p);

    recordArrived (record);
}

void Page::refreshAll()
{
    controls.refreshAll();
}

std::unique_ptr<juce::ComponentTraverser> Page::createKeyboardFocusTraverser()
{
    return std::make_unique<NoDefaultFocus>();
}

void Page::windowOpened()
{
    refreshAll();
}

} // namespace orva
