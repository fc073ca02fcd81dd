/*
 * Shows the one strip that belongs to the current layer and feeds its meters. showLayer stores the
 * layer, binds the switches, pan, thumbnails and channel strip to strip index layer + 21, and then
 * starts or ends the DCA meter stream. After that, follow passes local changes to the views and
 * showMeters picks this strip's values out of each meter record. Effect sends and DCAs use the
 * channel strip alone, with the controls above it hidden. The layer is -1 until the first
 * showLayer, so that call must come before the column is used.
 */
#include "MasterColumn.h"
#include "controls/ControlRule.h"

#include "LayerSelector.h"
#include "MainSection.h"
#include "SectionLooks.h"
#include "controls/Palette.h"
#include "graphs/DynamicsSection.h"
#include "model/ChangeMessage.h"
#include "model/EditorPreferences.h"
#include "model/EditorState.h"
#include "model/MixerRoot.h"
#include "model/NodeKind.h"
#include "model/Parameter.h"
#include "model/SelectedStripState.h"
#include "model/Strip.h"
#include "model/StripCompressor.h"
#include "model/StripEq.h"
#include "model/StripMix.h"

#include <algorithm>

namespace orva
{

namespace
{
    using P = EditorPreferences;
    using L = LayerSelector;

    // The windows that show DCA meters too.
    constexpr int dcaWindows[] = { P::busesWindow, P::dcasWindow, P::user1Window, P::user2Window, P::dcaSpillWindow };
    // Height of the part above the channel strip: the pan fader, the lowest control there, ends at
    // 74 + 19 = 93.
    constexpr int switchesHeight = 93;
}

// Refusing the toggle leaves the parameter alone on an alternate click, so buttonClicked can open
// the page without switching the section as well.
bool MasterColumn::ColumnSwitch::mayToggle (const Parameter&) const
{
    return ! MainSection::isAlternateClick();
}

MasterColumn::MasterColumn (MixerRoot& m, EditorState& l, BoundControlList& list, Links newLinks)
    : mixer (m),
      local (l),
      controls (list),
      links (std::move (newLinks)),
      eqThumbnail (m),
      geqThumbnail (m),
      dynThumbnail (m, DynamicsSection::compressorKind)
{
    // Thumbnails under the switches that frame them.
    eqThumbnail.setHandleCount (0);
    eqThumbnail.setInterceptsMouseClicks (false, false);
    dynThumbnail.setInterceptsMouseClicks (false, false);
    dynThumbnail.setLooks ({ juce::Colour (Palette::accent), 2.2f }, { juce::Colour (Palette::inactive), 1.0f });
    reductionMeter.setInterceptsMouseClicks (false, false);
    addChildComponent (eqThumbnail);
    addChildComponent (geqThumbnail);
    addChildComponent (dynThumbnail);
    addChildComponent (reductionMeter);
    for (auto* b : { &eqButton, &compButton })
    {
        b->setButtonText ({});
        // No body of its own, a frame that lights while it is on.
        SectionLooks::setColours (*b, Palette::transparent, Palette::transparent, Palette::transparent, Palette::accent);
        b->addListener (this);
        ControlRule::allowRightClick (*b, "opens the EQ or Comp tab; a plain click switches the section");
        addChildComponent (*b);
    }
    pan.setName ("lcr");
    pan.setColour (juce::Slider::thumbColourId, juce::Colour (Palette::accent));
    addChildComponent (pan);

    // The strip takes the column as its StripOwner and gets the mixer, the editor state and the
    // control list through it. It stands on main LR until showLayer gives it the layer's own
    // strip.
    strip = std::make_unique<ChannelStrip> (*this, Strip::mainLR);
    addAndMakeVisible (*strip);
    controls.add (eqButton, compButton, pan);
}

MasterColumn::~MasterColumn()
{
    eqButton.removeListener (this);
    compButton.removeListener (this);
}

// Null for an index at or past Strip::count, so callers test the result before they use it.
Strip* MasterColumn::target() const noexcept
{
    const int c = targetIndex();
    return c < Strip::count ? mixer.channels[c] : nullptr;
}

void MasterColumn::showLayer (int newLayer)
{
    // Stored first, because bind and askForDcaMeters both work out their strip from it.
    layer = newLayer;
    bind();
    askForDcaMeters();
    repaint();
}

void MasterColumn::bind()
{
    // Effect sends and DCAs have neither EQ nor compressor nor pan.
    auto* t = target();
    const bool hasColumn = t != nullptr && t->eq != nullptr && t->dyn != nullptr;

    // Without a column the controls are bound to null, so none of them stays tied to the strip
    // shown before.
    eqButton.bind (hasColumn ? t->eq->on : nullptr);
    compButton.bind (hasColumn ? t->dyn->on : nullptr);
    pan.bind (hasColumn ? t->mix->pan : nullptr);
    // The two EQ thumbnails are missing from this list because refreshThumbnails decides on them
    // at the end.
    for (juce::Component* c : std::initializer_list<juce::Component*> { &eqButton, &compButton, &pan, &dynThumbnail,
                                                                          &reductionMeter })
        c->setVisible (hasColumn);

    strip->setChannel (targetIndex());
    // Levels of the previous strip would otherwise stand on the new one until its next meter
    // record. The reduction meter is reset below for the same reason.
    strip->resetMeters();

    eqThumbnail.showStrip (targetIndex());
    geqThumbnail.showStrip (targetIndex());
    dynThumbnail.showStrip (targetIndex());
    reductionMeter.reset();
    refreshThumbnails();
}

void MasterColumn::askForDcaMeters()
{
    const int c = targetIndex();
    if (layer >= L::firstDcaLayer)
    {
        if (links.subscribe)
            links.subscribe (MeterStream::dcaLevels);
        // activedca counts the DCAs from 0: layer 12 gives strip index 33, and so 1.
        mixer.localPrefs->activedca->setIndex (c - 32);
        return;
    }

    // Runs for each layer that is not a DCA, so moving from one bus to another asks for the end
    // again. The stream is left alone while a window still shows DCA meters, and nothing is sent
    // without a connection.
    if (! dcaMetersWanted (local, links.isWindowOpen) && links.isConnected && links.isConnected() && links.unsubscribe)
        links.unsubscribe (MeterStream::dcaLevels);
}

// Goes by the busmaster parameter, not by a column's own layer, so it needs no column to ask. An
// empty isWindowOpen counts every window as closed.
bool MasterColumn::dcaMetersWanted (const EditorState& local, const std::function<bool (int)>& isWindowOpen)
{
    if (local.busmaster->getIndex() >= L::firstDcaLayer)
        return true;
    return std::any_of (std::begin (dcaWindows), std::end (dcaWindows),
                        [&isWindowOpen] (int w) { return isWindowOpen && isWindowOpen (w); });
}

void MasterColumn::refreshThumbnails()
{
    auto* t = target();
    const bool hasColumn = t != nullptr && t->eq != nullptr && t->dyn != nullptr;
    const bool eqOn = hasColumn && isOn (t->eq->on);

    eqThumbnail.setVisible (hasColumn && eqOn);
    geqThumbnail.setVisible (hasColumn && ! eqOn);
    geqThumbnail.setBarColour (juce::Colour (eqOn ? Palette::accent : Palette::inactive));
}

void MasterColumn::resetMeters()
{
    strip->resetMeters();
}

void MasterColumn::follow (const ChangeMessage& m)
{
    strip->handleMessage (m);
    const bool ofTarget = m.nodeId() == targetIndex();

    switch (m.nodeKind())
    {
        case NodeKind::eq:
        case NodeKind::eqBand:
            if (ofTarget)
            {
                eqThumbnail.refreshFor (m);
                refreshThumbnails();
            }
            break;
        case NodeKind::graphicEq:
            geqThumbnail.refreshFor (m);
            break;
        case NodeKind::dynamics:
            if (ofTarget)
                dynThumbnail.refreshFor (m);
            break;
        case NodeKind::localGroup:
            // The frame's colour depends on which strip is selected, so a new selection needs a
            // repaint even when this strip has not changed.
            if (m.parameter() == local.chan->selidx)
                repaint();
            break;
        default:
            break;
    }
}

void MasterColumn::showMeters (const ChangeMessage& m)
{
    const auto stream = m.meterStream();
    const auto* values = stream ? m.meterValues (*stream) : nullptr;
    // A record that names no stream, or has no values for it, changes nothing.
    if (values == nullptr)
        return;

    switch (*stream)
    {
        case MeterStream::mixLevels:
            if (layer <= L::mainLayer)
            {
                // Buses 26..31, effect sends 32..35, LR 36 and 37.
                strip->updateLevel (0, values[26 + layer]);
                // Main LR has two meter channels: 26 + 10 = 36 went to the first above, and 37
                // goes to the second. The other layers have one, so layer 7, the second effect
                // send, reads 33 alone.
                if (layer == L::mainLayer)
                    strip->updateLevel (1, values[37]);
            }
            break;
        case MeterStream::dcaLevels:
            // The DCA values start at 0, so layer 13, the third DCA, reads values[2].
            if (layer >= L::firstDcaLayer)
                strip->updateLevel (0, values[layer - L::firstDcaLayer]);
            break;
        case MeterStream::gainReductions:
            // The six buses read 32 to 37 and main LR reads 38, so layer 4 reads 36. Effect sends,
            // layers 6 to 9, match neither test, as they have no compressor.
            if (layer < L::busLayers)
                reductionMeter.update (0, values[32 + layer]);
            else if (layer == L::mainLayer)
                reductionMeter.update (0, values[38]);
            break;
        default:
            break;
    }
}

void MasterColumn::buttonClicked (juce::Button* b)
{
    // The plain click has toggled the switch itself.
    if ((b != &eqButton && b != &compButton) || ! MainSection::isAlternateClick() || layer > L::mainLayer)
        return;

    // The strip is selected below even when no page link is set. DCA layers have returned by now,
    // because their index is no strip that can be selected.
    const auto& showPage = b == &eqButton ? links.showEqPage : links.showCompressorPage;
    if (showPage)
        showPage();
    local.chan->selidx->setIndex (targetIndex());
}

void MasterColumn::paint (juce::Graphics& g)
{
    const int c = targetIndex();
    // The first test keeps a DCA, whose index lies above main LR, from ever being framed as
    // selected.
    const bool selected = c <= Strip::mainLR && local.chan->selidx->getIndex() == c;
    g.setColour (juce::Colour (Palette::panelLight));
    g.fillRect (0, 0, getWidth(), switchesHeight);
    g.setColour (juce::Colour (selected ? Palette::accent : Palette::panel));
    g.drawRect (getLocalBounds(), 1);
}

void MasterColumn::resized()
{
    eqButton.setBounds (2, 2, 43, 32);
    eqThumbnail.setBounds (2, 2, 43, 32);
    geqThumbnail.setBounds (2, 2, 43, 32);
    compButton.setBounds (2, 38, 43, 32);
    // Stops 4 pixels short of its switch, the width of the reduction meter, which is placed from
    // the right edge.
    dynThumbnail.setBounds (2, 38, 39, 32);
    reductionMeter.setBounds (getWidth() - 6, 38, 4, 32);
    pan.setBounds (2, 74, 43, 19);
    strip->setBounds (getWidth() - ChannelStrip::width, switchesHeight, ChannelStrip::width, ChannelStrip::height);
}

} // namespace orva
