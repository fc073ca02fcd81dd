/*
 * Hosts one slot's panel and carries input between it, the two side panels and the parameters.
 * Opening the window makes the panel and starts the timer for the tap light; closing undoes both.
 * Clicks at the sides write to parameters or go to the tap, and recordArrived answers incoming
 * changes with a new panel, a fresh binding or new button states. Without a panel, showPage,
 * refreshAll and recordArrived do nothing.
 */
#include "EffectComponent.h"

#include "EffectPanelTable.h"
#include "EffectTap.h"
#include "model/EffectTypes.h"
#include "controls/Palette.h"
#include "model/EffectWindowState.h"
#include "model/EffectParameter.h"
#include "model/EffectSlot.h"

namespace orva
{

namespace
{
    constexpr int lightTickMs = 40;
}

// The left side links layer A to B, the right side B to A. A page button only sets fxlayer; the
// panel follows when recordArrived gets a change of it.
EffectComponent::EffectComponent (EffectSlot& s, EffectWindowState& l, EffectTap& t, Links lk)
    : Page ("effect " + juce::String (s.id + 1)),
      slot (s), local (l), tap (t), links (std::move (lk)),
      left (EffectSidePanel::Side::left,
            { [this] (FileAction action) { if (links.saveOrLoad) links.saveOrLoad (action); },
              [this] (bool on) { linkLayers (on, true); },
              [this] { tap.tap (slot, juce::Time::getMillisecondCounter()); },
              {} }),
      right (EffectSidePanel::Side::right,
             { [this] (FileAction action) { if (links.saveOrLoad) links.saveOrLoad (action); },
               [this] (bool on) { linkLayers (on, false); },
               {},
               [this] (int page) { local.fxlayer->setIndex (page); } })
{
    addAndMakeVisible (left);
    addAndMakeVisible (right);
    setSize (width, height);
}

EffectComponent::~EffectComponent()
{
    stopTimer();
}

juce::String EffectComponent::title() const
{
    return "FX " + juce::String (slot.id + 1) + " - " + EffectTypes::displayName (slot.type->getIndex());
}

void EffectComponent::openEffectWindow()
{
    const int type = slot.type->getIndex();
    panel.reset(); // its controls leave before the new ones bind
    panel = EffectContent::create (type, local);
    panel->setTopLeftPosition (panelX, panelY);
    addAndMakeVisible (*panel);

    if (EffectTypes::isLayeredEffect (type))
        local.fxlayer->setIndex (0);
    showPage();

    if (auto* window = findParentComponentOfClass<juce::DocumentWindow>())
        window->setName (title());
}

void EffectComponent::showPage()
{
    if (panel == nullptr)
        return;

    // A page beyond the type's count falls back to the first, not the last: index 3 with two pages
    // becomes 0. This must come before bindSlot, which takes the page from fxlayer.
    const int type = slot.type->getIndex();
    if (local.fxlayer->getIndex() >= EffectPanelTable::pageCount (type))
        local.fxlayer->setIndex (0);
    panel->bindSlot (slot, local.fxlayer->getIndex(), type);
    showSides();
}

void EffectComponent::showSides()
{
    const int type = slot.type->getIndex();
    const bool layered = EffectTypes::isLayeredEffect (type);
    right.showPages (EffectPanelTable::pageCount (type), local.fxlayer->getIndex(), layered);
    left.showPages (1, 0, layered);
    left.showTap (EffectTap::tapParameter (slot) != nullptr);
    for (auto* side : { &left, &right })
        side->showAbLink (layered, local.fxAB->getIndex() != 0);
}

void EffectComponent::linkLayers (bool on, bool aToB)
{
    if (on)
    {
        // The first half of the parameters is layer A, the second half B. With 58 parameters, half
        // is 29, and A to B copies parameter 3 to 32.
        const int half = EffectTypes::effectParameterCount (slot.type->getIndex()) / 2;
        for (int i = 0; i < half; ++i)
        {
            auto& from = *slot.pars[aToB ? i : i + half];
            auto& to = *slot.pars[aToB ? i + half : i];
            to.setIndex (from.getIndex());
        }
    }
    // Set after the copying; turning the link off leaves both layers' values as they are.
    local.fxAB->setIndex (on ? 1 : 0);
}

void EffectComponent::windowOpened()
{
    openEffectWindow();
    startTimer (lightTickMs);
}

void EffectComponent::windowClosed()
{
    stopTimer();
    panel.reset();
}

void EffectComponent::refreshAll()
{
    if (panel != nullptr)
        panel->getControls().refreshAll();
}

void EffectComponent::recordArrived (const ChangeMessage& m)
{
    if (panel == nullptr)
        return;

    auto* p = m.parameter();
    if (p == slot.type && panel->getType() == slot.type->getIndex())
        showPage(); // the window opened while the record was on its way: the panel stays, bound afresh
    else if (p == slot.type)
    {
        local.fxAB->setIndex (0); // a link between layers of another type means nothing
        openEffectWindow();
    }
    else if (p == local.fxlayer)
        showPage();
    else if (p == local.fxAB)
        showSides();
    else
        panel->handleMessage (m);
}

void EffectComponent::timerCallback()
{
    left.setTapLight (tap.isLit());
}

void EffectComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelLight));
}

void EffectComponent::paintOverChildren (juce::Graphics& g)
{
    // Drawn over the children, so that the side panels and the effect panel cannot cover the
    // frame.
    g.setColour (juce::Colour (Palette::effectWindowFrame));
    g.drawRect (getLocalBounds(), 2);
}

void EffectComponent::resized()
{
    // The left side ends at 50, where the panel begins. Both sides stay 2 clear of the outer edge
    // for the frame.
    left.setBounds (2, 0, 50 - 2, 240);
    right.setBounds (getWidth() - 46, 0, 44, 240);
}

} // namespace orva
