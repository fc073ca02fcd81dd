/*
 * Builds one control per place of the panel table in the constructor and then reuses them:
 * bindSlot attaches them to a slot's parameters and has to run before any control shows, and again
 * for another page. Changes arrive through handleMessage, which refreshes the controls bound to
 * the changed parameter. Names and values are drawn by paint rather than by the controls, so both
 * bindSlot and handleMessage also have to request a repaint.
 */
#include "EffectPanel.h"

#include "SevenSegmentValue.h"
#include "EffectArt.h"
#include "model/EffectTypes.h"
#include "controls/ControlLookAndFeel.h"
#include "controls/FxButton.h"
#include "controls/FxFader.h"
#include "controls/FxRotary.h"
#include "controls/Page.h"
#include "controls/Palette.h"
#include "controls/ParamText.h"
#include "controls/ValueSelector.h"
#include "model/EffectParameter.h"
#include "model/EffectSlot.h"

#include <cstring>

namespace orva
{

namespace
{
    constexpr int knobFrames = 65;
    // Legends below this width get the smaller font: 32 faders across 726 pixels have cells of 22
    // and legends of 20, while a knob cell of 110 leaves a legend of 108.
    constexpr int narrowLegend = 36;

    // A parameter whose range holds a single index cannot be changed, so bindSlot treats it as
    // absent and hides its control.
    bool isActive (const Parameter& p) noexcept
    {
        const auto law = p.law();
        return law.maxIndex > law.minIndex;
    }
}

EffectPanel::EffectPanel (int t)
{
    type = t;
    for (const auto& p : EffectPanelTable::placesFor (type))
    {
        auto component = makeControl (p);
        // Whatever makeControl returns has to be a BoundControl as well as a Component, because
        // binding and refreshing go through this pointer.
        auto* bound = dynamic_cast<BoundControl*> (component.get());
        component->setBounds (p.bounds);
        // Added hidden; bindSlot shows it once it has a parameter.
        addChildComponent (*component);
        controls.add (*bound);
        // A value display shows the value itself.
        items.push_back ({ p, std::move (component), bound, p.kind != EffectPanelTable::Kind::display });
    }
}

EffectPanel::~EffectPanel() = default;

std::unique_ptr<juce::Component> EffectPanel::makeControl (const EffectPanelTable::Place& p)
{
    using K = EffectPanelTable::Kind;
    switch (p.kind)
    {
        case K::knob:     return std::make_unique<FxRotary> (juce::Image(), knobFrames);
        case K::fader:    return std::make_unique<FxFader>();
        case K::toggle:   return std::make_unique<FxButton> (EffectArt::switchFace (p.bounds.getWidth(), p.bounds.getHeight(), false),
                                                            EffectArt::switchFace (p.bounds.getWidth(), p.bounds.getHeight(), true));
        case K::display:  return std::make_unique<SevenSegmentValue>();
        // Leaves the switch for the final return, so that every path yields a component.
        case K::selector: break;
    }
    return std::make_unique<ValueSelector>();
}

void EffectPanel::bindSlot (EffectSlot& s, int p, int t)
{
    slot = &s;
    page = p;
    type = t;
    const int n = EffectTypes::effectParameterCount (type);

    for (auto& item : items)
    {
        // A position with no parameter on this page gives -1, ends as null and hides its control,
        // since pages of different length share one layout.
        const int index = EffectPanelTable::boundParameter (type, page, item.place.parameter);
        Parameter* param = index >= 0 && index < n ? s.pars[index] : nullptr;
        if (param != nullptr && ! isActive (*param))
            param = nullptr;

        if (auto* box = dynamic_cast<ValueSelector*> (item.component.get()); box != nullptr && param != nullptr)
        {
            // The list may still hold the words of the parameter bound before, so it is emptied,
            // without telling listeners, and refilled ahead of bind.
            box->clear (juce::dontSendNotification);
            box->addParameterWords (*param);
        }

        item.control->bind (param);
        item.component->setVisible (param != nullptr);
    }
    repaint();
}

// Compares addresses, so it finds a parameter of this slot and not one of the same name elsewhere;
// before the first bindSlot the result is -1.
int EffectPanel::indexOf (const Parameter& param) const noexcept
{
    for (int i = 0; slot != nullptr && i < EffectSlot::parameterCount; ++i)
        if (slot->pars[i] == &param)
            return i;
    return -1;
}

// The match is exact and case-sensitive, and the first in index order wins.
int EffectPanel::parameterNamed (const char* name) const noexcept
{
    for (int i = 0; i < EffectTypes::effectParameterCount (type); ++i)
        if (std::strcmp (EffectTypes::definition (type, i)->name, name) == 0)
            return i;
    return -1;
}

juce::Component* EffectPanel::controlFor (int parameterIndex) const noexcept
{
    if (slot == nullptr || parameterIndex < 0 || parameterIndex >= EffectSlot::parameterCount)
        return nullptr;
    for (const auto& item : items)
        if (item.control->getParameter() == slot->pars[parameterIndex])
            return item.component.get();
    return nullptr;
}

bool EffectPanel::handleMessage (const ChangeMessage& m)
{
    auto* p = m.parameter();
    if (p == nullptr)
        return false;

    bool used = false;
    // Runs through all items instead of stopping at the first match, since two controls may show
    // the same parameter.
    for (auto& item : items)
        if (item.control->getParameter() == p)
        {
            item.control->refresh();
            // The printed value belongs to the panel, so refreshing the control alone would leave
            // the old text standing.
            repaint (item.place.legend);
            used = true;
        }
    return used;
}

void EffectPanel::paint (juce::Graphics& g)
{
    EffectArt::paintFront (g, type, getLocalBounds());

    const int pages = EffectPanelTable::pageCount (type);
    if (pages > 1)
    {
        g.setColour (juce::Colour (Palette::faceLegend));
        g.setFont (ControlLookAndFeel::arial (12.0f));
        // Pages count from 0, so page 0 of 3 reads "Page 1/3"; the 28 pixel line stays above the
        // controls, which start at 30.
        g.drawText ("Page " + juce::String (page + 1) + "/" + juce::String (pages),
                    getLocalBounds().withTrimmedRight (24).withHeight (28), juce::Justification::centredRight, false);
    }

    for (const auto& item : items)
    {
        const auto* param = item.control->getParameter();
        if (param == nullptr)
            continue;

        // Named after the parameter it is bound to: panels may bind one twice.
        const auto* d = EffectTypes::definition (type, indexOf (*param));
        const auto legend = item.place.legend;
        g.setFont (ControlLookAndFeel::arial (11.0f));
        g.setColour (juce::Colour (Palette::faceLegend));

        const juce::String name (d != nullptr ? d->name : "");

        if (item.place.kind == EffectPanelTable::Kind::toggle)
        {
            // A switch between two words other than OFF and ON says which is chosen.
            g.drawText (name, legend.withHeight (18), juce::Justification::centredLeft, true);
            if (juce::String (param->word (0)) != "OFF")
            {
                g.setColour (juce::Colour (Palette::faceValue));
                g.drawText (param->word (param->getIndex()), legend.withTrimmedTop (18), juce::Justification::centredLeft, true);
            }
            continue;
        }
        if (item.place.kind == EffectPanelTable::Kind::selector)
        {
            g.drawText (name, legend, juce::Justification::centredLeft, true);
            continue;
        }

        // Narrow cells (the graphic EQ's bands) squeeze their texts and leave the unit out.
        const bool narrow = legend.getWidth() < narrowLegend;
        if (narrow)
            g.setFont (ControlLookAndFeel::arial (9.0f));
        // The 24 pixel legend holds the name in its upper 12 and the value in its lower 12; long
        // texts are squeezed to 60 percent of their width at most.
        g.drawFittedText (name, legend.withHeight (12), juce::Justification::centred, 1, 0.6f);
        if (! item.printsValue)
            continue;
        g.setColour (juce::Colour (Palette::faceValue));
        g.drawFittedText (narrow ? ParamText::display (*param).trim() : ParamText::withSuffix (*param),
                          legend.withTrimmedTop (12), juce::Justification::centred, 1, 0.6f);
    }
}

} // namespace orva
