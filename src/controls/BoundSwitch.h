#pragma once

#include "BoundControl.h"
#include "SwitchRule.h"
#include "model/Parameter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <utility>

namespace orva
{

/** What every on/off button of the surface shares, whatever it looks like:
    it is bound to a parameter, lights when the parameter is on, and a click
    toggles the parameter. With a SwitchRule, the button stands for one bit
    or one value of the parameter instead. The lit state follows the parameter only through
    refresh (the owner calls it on a change record), never from the click
    itself, so the button always shows what the model holds. */
template <class ButtonType>
class BoundSwitch : public ButtonType,
                    public juce::Button::Listener,
                    public BoundControl
{
public:
    template <class... Args>
    explicit BoundSwitch (Args&&... args)
        : ButtonType (std::forward<Args> (args)...)
    {
        // Switches act on the press, as a desk's buttons do.
        this->setTriggeredOnMouseDown (true);
        this->addListener (this);
    }

    ~BoundSwitch() override { this->removeListener (this); }

    void bind (Parameter* param) override
    {
        parameter = param;

        if (parameter != nullptr)
        {
            refresh();
            this->setVisible (true);
        }
    }

    void refresh() override
    {
        if (parameter != nullptr)
            this->setToggleState (rule.isOnOff() ? isOn (*parameter) : rule.lights (parameter->getIndex()),
                                  juce::dontSendNotification);
    }

    Parameter* getParameter() const noexcept override { return parameter; }

    /** Makes the switch stand for one bit or one value of the parameter it
        is bound to (see SwitchRule); it keeps the rule when rebound. */
    void setRule (SwitchRule newRule)
    {
        rule = newRule;
        refresh();
    }

    const SwitchRule& getRule() const noexcept { return rule; }

    /** For a switch whose new value depends on more than its own parameter
        (the layer a strip shows, the automix group that is enabled): a
        click calls this instead of setting the parameter by itself. */
    void setClickAction (std::function<void()> action) { clickAction = std::move (action); }

    void buttonClicked (juce::Button*) override
    {
        if (parameter == nullptr)
            return;
        if (clickAction != nullptr)
            clickAction();
        else if (! rule.isOnOff())
            parameter->setIndex (rule.afterClick (parameter->getIndex()));
        else if (mayToggle (*parameter))
            parameter->toggle();
    }

    /** Lets only the left button switch it: someone looking for a menu with
        a right or middle click must not mute or solo a channel. */
    void setSwitchedByLeftButtonOnly (bool only) noexcept { leftButtonOnly = only; }

    void mouseDown (const juce::MouseEvent& e) override
    {
        if (takesButtonOf (e))
            ButtonType::mouseDown (e);
    }

    void mouseDrag (const juce::MouseEvent& e) override
    {
        if (takesButtonOf (e))
            ButtonType::mouseDrag (e);
    }

protected:
    virtual bool isOn (const Parameter& p) const { return p.getIndex() == 1; }
    virtual bool mayToggle (const Parameter&) const { return true; }

private:
    bool takesButtonOf (const juce::MouseEvent& e) const noexcept
    {
        return ! leftButtonOnly || e.mods.isLeftButtonDown();
    }

    Parameter* parameter = nullptr;
    SwitchRule rule;
    std::function<void()> clickAction;
    bool leftButtonOnly = false;
};

} // namespace orva
