#include "MainSection.h"

#include "SectionIcons.h"
#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "graphs/DynamicsSection.h"
#include "model/MixerActions.h"
#include "model/Strip.h"
#include "model/SelectedStripState.h"
#include "model/StripCompressor.h"
#include "model/StripConfig.h"
#include "model/StripMix.h"
#include "model/StripEq.h"
#include "model/MixerConfig.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/SnapshotPageState.h"
#include "model/SetupPageState.h"
#include "model/SnapshotEntry.h"
#include "model/SnapshotStore.h"
#include "model/MixerStatus.h"
#include "model/TapeStatus.h"
#include "model/SavedWindowState.h"
#include "model/NodeKind.h"
#include "model/QuestionBox.h"
#include "recorder/TapeTransport.h"

#include <algorithm>

namespace orva
{

namespace
{
    using P = EditorPreferences;
    using Icon = SectionIcons::Icon;

    constexpr int busLayers = 6, connectedStatus = 2;
    constexpr int dcaWindows[] = { P::busesWindow, P::dcasWindow, P::user1Window, P::user2Window, P::dcaSpillWindow };

    constexpr float designWidth = 1154.0f, designHeight = 712.0f, extraHeightPerScale = 34.0f;

    const char* const layerTexts[MainSection::layerCount] = {
        "Bus1", "Bus2", "Bus3", "Bus4", "Bus5", "Bus6", "FX 1", "FX 2", "FX 3", "FX 4", "Main LR", "1", "2", "3", "4"
    };

    // The window and page buttons, left to right.
    constexpr Icon windowIcons[] = { Icon::setup, Icon::inOut, Icon::utility, Icon::resize };
    const char* const windowCaptions[] = { "Setup", "In/Out", "Utility", "Resize" };
    constexpr int windowEntries[] = { P::setupWindow, P::routingWindow, -1, -1 };
    enum { utilityButton = 2, resizeButton = 3 };

    constexpr Icon pageIcons[] = { Icon::save, Icon::load, Icon::copy, Icon::paste };
    const char* const pageCaptions[] = { "Save", "Load", "Copy", "Paste" };
    enum { saveButton, loadButton, copyButton, pasteButton };

    constexpr Icon transportIcons[] = { Icon::stop, Icon::play, Icon::rewind, Icon::fastForward, Icon::record };

    constexpr int buttonColumns[] = { 5, 45, 85, 125 };
    constexpr int groupColumns[] = { 8, 35, 62, 89 };

    void setImages (ImageSwitch& b, Icon icon)
    {
        b.setImagePair (SectionIcons::get (icon, false), SectionIcons::get (icon, true));
    }

    void setColours (TextSwitch& b, juce::uint32 off, juce::uint32 on, juce::uint32 offText, juce::uint32 onText)
    {
        b.setColour (juce::TextButton::buttonColourId, juce::Colour (off));
        b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (on));
        b.setColour (juce::TextButton::textColourOffId, juce::Colour (offText));
        b.setColour (juce::TextButton::textColourOnId, juce::Colour (onText));
    }

    /** A switch laid over a thumbnail: no body of its own, a frame that
        lights while it is on. */
    void makeOverlay (TextSwitch& b)
    {
        setColours (b, Palette::transparent, Palette::transparent, Palette::transparent, Palette::accent);
    }


    void drawHeading (juce::Graphics& g, const char* text, int x, int y, int w, int h, float size,
                      juce::Justification j = juce::Justification::centred)
    {
        g.setFont (ControlLookAndFeel::arialBold (size));
        g.drawText (text, x, y, w, h, j);
    }
}

MainSection::MainSection (MixerRoot& m, EditorState& l, Links newLinks)
    : Page ("MainSection"),
      mixer (m),
      local (l),
      links (std::move (newLinks)),
      eqThumbnail (m),
      geqThumbnail (m),
      dynThumbnail (m, DynamicsSection::compressorKind)
{
    for (int i = 0; i < 4; ++i)
    {
        setImages (windowButtons[(size_t) i], windowIcons[i]);
        setImages (pageButtons[(size_t) i], pageIcons[i]);
        for (auto* b : { &windowButtons[(size_t) i], &pageButtons[(size_t) i] })
        {
            b->addListener (this);
            addAndMakeVisible (*b);
        }
        windowButtons[(size_t) i].setTooltip (windowCaptions[i]);
        pageButtons[(size_t) i].setTooltip (pageCaptions[i]);
    }

    // The snapshot and recorder rows appear only while a mixer is connected.
    setImages (snapshotButton, Icon::snapshot);
    setImages (recorderButton, Icon::recorder);
    previousSnapshot.setButtonText ("<");
    nextSnapshot.setButtonText (">");
    loadSnapshotButton.setButtonText ("Load");
    snapshotNumber.setJustificationType (juce::Justification::centred);
    snapshotNumber.setFont (ControlLookAndFeel::arialBold (13.0f));
    tapePosition.setSliderStyle (juce::Slider::LinearBar);
    tapePosition.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    tapePosition.setColour (juce::Slider::thumbColourId, juce::Colour (Palette::accent));
    tapePosition.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (Palette::accent));
    tapePosition.setColour (juce::Slider::backgroundColourId, juce::Colour (Palette::black));
    tapePosition.setInterceptsMouseClicks (false, false);
    tapePosition.setRange (0.0, 1.0, 1.0);

    for (auto* b : { &snapshotButton, &recorderButton })
        b->addListener (this);
    for (auto* b : { &previousSnapshot, &nextSnapshot, &loadSnapshotButton })
        b->addListener (this);
    for (int k = 0; k < transportCount; ++k)
    {
        setImages (transportButtons[(size_t) k], transportIcons[k]);
        transportButtons[(size_t) k].addListener (this);
    }
    for (juce::Component* c : std::initializer_list<juce::Component*> {
             &snapshotButton, &snapshotName, &previousSnapshot, &snapshotNumber, &nextSnapshot, &loadSnapshotButton,
             &recorderButton, &tapeFile, &tapePosition })
        addChildComponent (c);
    for (auto& b : transportButtons)
        addChildComponent (b);

    // The master column: thumbnails under the switches that frame them.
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
        makeOverlay (*b);
        b->addListener (this);
        addChildComponent (*b);
    }
    pan.setName ("lcr");
    pan.setColour (juce::Slider::thumbColourId, juce::Colour (Palette::accent));
    addChildComponent (pan);

    for (int i = 0; i < layerCount; ++i)
    {
        auto& b = layerButtons[(size_t) i];
        b.setButtonText (layerTexts[i]);
        setColours (b, Palette::layerButton, Palette::accent, Palette::text, Palette::text);
        b.addListener (this);
        addAndMakeVisible (b);
    }

    for (int k = 0; k < muteGroupCount; ++k)
    {
        auto& b = muteGroupButtons[(size_t) k];
        b.setButtonText (juce::String (k + 1));
        setColours (b, Palette::buttonOff, Palette::muteGroupOn, Palette::text, Palette::muteGroupOn);
        b.bind (mixer.config->muteGroups[k]);
        addAndMakeVisible (b);
    }

    Parameter* const enables[] = { mixer.config->amixEnableX, mixer.config->amixEnableY };
    Parameter* const locks[] = { mixer.config->amixLockX, mixer.config->amixLockY };
    for (int k = 0; k < 2; ++k)
    {
        automixButtons[(size_t) k].setButtonText (k == 0 ? "X" : "Y");
        automixButtons[(size_t) k].bind (enables[k]);
        automixIndicators[(size_t) k].bind (locks[k]);
        addAndMakeVisible (automixButtons[(size_t) k]);
        addAndMakeVisible (automixIndicators[(size_t) k]);
    }

    clearSolo.setButtonText ("Clr Solo");
    setColours (clearSolo, Palette::buttonOff, Palette::stripSoloText, Palette::text, Palette::stripSoloText);
    clearSolo.addListener (this);
    addAndMakeVisible (clearSolo);

    for (int k = 0; k < fxCount; ++k)
    {
        auto& b = fxWindowButtons[(size_t) k];
        b.setButtonText ("FX " + juce::String (k + 1));
        b.addListener (this);
        addAndMakeVisible (b);
    }

    // Without a copy of a channel to hold there is nothing to paste: the two
    // buttons wait for it greyed out rather than light up for nothing.
    pageButtons[copyButton].setEnabled (links.copyChannel != nullptr);
    pageButtons[pasteButton].setEnabled (links.copyChannel != nullptr && links.showPasteSelector != nullptr);
    for (auto& b : pageButtons)
        b.setAlpha (b.isEnabled() ? 1.0f : 0.35f);

    master = std::make_unique<ChannelStrip> (*this, Strip::mainLR);
    addAndMakeVisible (*master);

    controls.add (eqButton, compButton, pan);
    for (auto& b : muteGroupButtons)
        controls.add (b);
    for (int k = 0; k < 2; ++k)
        controls.add (automixButtons[(size_t) k], automixIndicators[(size_t) k]);

    setOpaque (true);
    setSize (width, height);

    refreshWindowButtons();
    refreshClearSolo();
    refreshSnapshotRow();
    refreshTapeState();
    refreshTapeFile();
    refreshTapeTimes();
    selectLayer (local.busmaster->getIndex());
}

MainSection::~MainSection()
{
    for (auto* b : { static_cast<juce::Button*> (&snapshotButton), static_cast<juce::Button*> (&recorderButton),
                     static_cast<juce::Button*> (&previousSnapshot), static_cast<juce::Button*> (&nextSnapshot),
                     static_cast<juce::Button*> (&loadSnapshotButton), static_cast<juce::Button*> (&clearSolo),
                     static_cast<juce::Button*> (&eqButton), static_cast<juce::Button*> (&compButton) })
        b->removeListener (this);
    for (auto& b : windowButtons) b.removeListener (this);
    for (auto& b : pageButtons) b.removeListener (this);
    for (auto& b : transportButtons) b.removeListener (this);
    for (auto& b : layerButtons) b.removeListener (this);
    for (auto& b : fxWindowButtons) b.removeListener (this);
}

const char* MainSection::layerText (int l) noexcept
{
    return layerTexts[juce::jlimit (0, layerCount - 1, l)];
}

bool MainSection::isAlternateClick()
{
    const auto mods = juce::ModifierKeys::getCurrentModifiers();
    return mods.isCtrlDown() || mods.isPopupMenu();
}

bool MainSection::isConnected() const
{
    return links.isConnected && links.isConnected();
}

Strip* MainSection::target() const noexcept
{
    const int c = targetIndex();
    return c < Strip::count ? mixer.channels[c] : nullptr;
}

//==============================================================================
void MainSection::selectLayer (int newLayer)
{
    layer = juce::jlimit (0, layerCount - 1, newLayer);
    if (local.busmaster->getIndex() != layer)
        local.busmaster->setIndex (layer);

    refreshLayerButtons();
    bindColumn();

    const int c = targetIndex();
    if (layer >= firstDcaLayer)
    {
        if (links.subscribe)
            links.subscribe (MeterStream::dcaLevels);
        mixer.localPrefs->activedca->setIndex (c - 32);
    }
    else
    {
        const bool dcaMetersWanted = std::any_of (std::begin (dcaWindows), std::end (dcaWindows), [this] (int w) {
            return links.isWindowOpen && links.isWindowOpen (w);
        });
        if (! dcaMetersWanted && isConnected() && links.unsubscribe)
            links.unsubscribe (MeterStream::dcaLevels);
    }

    repaint();
}

void MainSection::bindColumn()
{
    // Effect sends and DCAs have neither EQ nor compressor nor pan.
    auto* t = target();
    const bool hasColumn = t != nullptr && t->eq != nullptr && t->dyn != nullptr;

    eqButton.bind (hasColumn ? t->eq->on : nullptr);
    compButton.bind (hasColumn ? t->dyn->on : nullptr);
    pan.bind (hasColumn ? t->mix->pan : nullptr);
    for (juce::Component* c : std::initializer_list<juce::Component*> { &eqButton, &compButton, &pan, &dynThumbnail,
                                                                          &reductionMeter })
        c->setVisible (hasColumn);

    master->setChannel (targetIndex());
    master->resetMeters();

    eqThumbnail.showStrip (targetIndex());
    geqThumbnail.showStrip (targetIndex());
    dynThumbnail.showStrip (targetIndex());
    reductionMeter.reset();
    refreshThumbnails();
}

void MainSection::refreshThumbnails()
{
    auto* t = target();
    const bool hasColumn = t != nullptr && t->eq != nullptr && t->dyn != nullptr;
    const bool eqOn = hasColumn && isOn (t->eq->on);

    eqThumbnail.setVisible (hasColumn && eqOn);
    geqThumbnail.setVisible (hasColumn && ! eqOn);
    geqThumbnail.setBarColour (juce::Colour (eqOn ? Palette::accent : Palette::inactive));
}

void MainSection::refreshLayerButtons()
{
    for (int i = 0; i < layerCount; ++i)
    {
        layerButtons[(size_t) i].setToggleState (i == layer, juce::dontSendNotification);
        refreshLayerName (i);
    }
}

void MainSection::refreshLayerName (int i)
{
    // Buses and effect sends may show their names instead of their numbers.
    juce::String text (layerTexts[i]);
    if (i < mainLayer && isOn (mixer.localPrefs->busnames))
    {
        const auto name = juce::String::fromUTF8 (mixer.channels[Strip::firstBus + i]->config->name->textCopy().c_str());
        if (name.isNotEmpty())
            text = name;
    }
    layerButtons[(size_t) i].setButtonText (text);
}

void MainSection::refreshClearSolo()
{
    const auto& solos = mixer.stat->soloSwitches;
    const bool any = std::any_of (std::begin (solos), std::end (solos), [] (const Parameter* p) { return isOn (p); });
    clearSolo.setToggleState (any, juce::dontSendNotification);
}

void MainSection::refreshSnapshotRow()
{
    const int number = local.scenes->number->getIndex();
    const auto* item = mixer.snap->items[juce::jlimit (1, SnapshotEntry::count, number) - 1];
    snapshotName.setText (juce::String::fromUTF8 (item->name->textCopy().c_str()), false);
    snapshotNumber.setText (juce::String (number), juce::dontSendNotification);
    const bool loaded = number == mixer.snap->index->getIndex();
    snapshotNumber.setColour (juce::Label::textColourId, juce::Colour (loaded ? Palette::accent : Palette::text));
}

void MainSection::refreshTapeState()
{
    const int s = mixer.stat->tape->state->getIndex();
    if (s == tapeState)
        return;
    tapeState = s;

    using namespace TapeTransport;
    const bool lit[] = { false, s == playPaused || s == playing, s == rewinding, s == fastForward,
                         s == recordPaused || s == recording };
    setImages (transportButtons[playButton], s == playPaused ? Icon::pause : Icon::play);
    setImages (transportButtons[recordButton], s == recordPaused ? Icon::recordPause : Icon::record);
    for (int k = 0; k < transportCount; ++k)
        transportButtons[(size_t) k].setToggleState (lit[k], juce::dontSendNotification);
}

void MainSection::refreshTapeFile()
{
    const bool mounted = isOn (mixer.stat->usbmounted);
    const auto title = mounted ? TapeTransport::titleOf (mixer.stat->tape->file->textCopy()) : std::string();
    tapeFile.setText (juce::String::fromUTF8 (title.c_str()), false);
}

void MainSection::refreshTapeTimes()
{
    const int elapsed = mixer.stat->tape->etime->getIndex();
    const int remaining = mixer.stat->tape->rtime->getIndex();

    // A negative remaining time carries a dropout count: the length is not known.
    if (remaining < 0)
        tapePosition.setRange (0.0, 216000.0, 1.0);
    else if (elapsed + remaining >= 1)
        tapePosition.setRange (0.0, (double) (elapsed + remaining), 1.0);
    tapePosition.setValue ((double) elapsed, juce::dontSendNotification);
}

void MainSection::refreshWindowButtons()
{
    auto isOpen = [this] (int entry) { return isOn (mixer.localPrefs->windowStates[entry]->actpage); };

    for (int i = 0; i < 4; ++i)
        if (windowEntries[i] >= 0)
            windowButtons[(size_t) i].setToggleState (isOpen (windowEntries[i]), juce::dontSendNotification);
    snapshotButton.setToggleState (isOpen (P::snapshotWindow), juce::dontSendNotification);
    recorderButton.setToggleState (isOpen (P::recorderWindow), juce::dontSendNotification);
    for (int k = 0; k < fxCount; ++k)
        fxWindowButtons[(size_t) k].setToggleState (isOpen (P::fx1Window + k), juce::dontSendNotification);
    windowButtons[resizeButton].setToggleState (std::abs (mixer.localPrefs->guiscale->realValue() - 1.0f) > 1.0e-3f,
                                                juce::dontSendNotification);
}

void MainSection::refreshRows()
{
    const bool connected = isConnected();
    const int model = mixer.modelClass.load();
    snapshotRowShown = connected;
    recorderRowShown = connected && (model == 2 || model == 3);

    for (juce::Component* c : std::initializer_list<juce::Component*> {
             &snapshotButton, &snapshotName, &previousSnapshot, &snapshotNumber, &nextSnapshot, &loadSnapshotButton })
        c->setVisible (snapshotRowShown);
    for (juce::Component* c : std::initializer_list<juce::Component*> { &recorderButton, &tapeFile, &tapePosition })
        c->setVisible (recorderRowShown);
    for (auto& b : transportButtons)
        b.setVisible (recorderRowShown);

    resized();
    repaint();
}

//==============================================================================
void MainSection::transport (int button)
{
    auto& tape = *mixer.stat->tape;
    const auto press = TapeTransport::press (button, tape.state->getIndex());

    if (press.fileStep != 0)
    {
        const auto file = TapeTransport::steppedFile (*mixer.stat, press.fileStep);
        if (! file.empty())
            tape.file->setText (file.c_str(), (int) file.size());
        return;
    }

    tape.state->setIndex (press.state);
    refreshTapeState();
}

void MainSection::saveOrLoad (int mode)
{
    if (mode == 0)
    {
        pageButtons[pasteButton].setToggleState (false, juce::dontSendNotification);
        copiedChannel = -1;
    }
    if (links.saveOrLoad)
        links.saveOrLoad (mode, links.visibleTab ? links.visibleTab() : mixerTab);
}

void MainSection::stepSnapshot (int step)
{
    local.scenes->number->stepValue (step);
    refreshSnapshotRow();
}

void MainSection::loadSnapshot()
{
    const int number = local.scenes->number->getIndex();
    const auto name = mixer.snap->items[number - 1]->name->textCopy();
    if (name.empty() || links.questions == nullptr)
        return;

    // A recall with nothing in its scope would do nothing: say so instead.
    const auto& scope = local.scenes->scope;
    if (std::none_of (std::begin (scope), std::end (scope), [] (const Parameter* p) { return isOn (p); }))
    {
        links.questions->warn (QuestionBox::Icon::warning, "    Snapshot Recall Scope!", "Please select at least one");
        return;
    }

    juce::Component::SafePointer<MainSection> self (this);
    links.questions->ask (QuestionBox::Icon::question, "Load snapshot: ", std::to_string (number) + ": " + name,
                          { "OK", "Cancel" }, [self, number] (int answer) {
                              if (self == nullptr || answer != 0 || ! self->isConnected())
                                  return;
                              auto* load = self->mixer.snap->load;
                              if (load->getIndex() == 0)
                                  load->setIndex (number);
                          });
}

//==============================================================================
void MainSection::buttonClicked (juce::Button* b)
{
    for (int i = 0; i < layerCount; ++i)
        if (b == &layerButtons[(size_t) i])
            return layerClicked (i);

    for (int k = 0; k < transportCount; ++k)
        if (b == &transportButtons[(size_t) k])
            return transport (k);

    for (int k = 0; k < fxCount; ++k)
        if (b == &fxWindowButtons[(size_t) k])
        {
            if (isAlternateClick())
            {
                if (links.selectTab)
                    links.selectTab (fxTab);
            }
            else
                windowClicked (P::fx1Window + k);
            return;
        }

    if (b == &eqButton || b == &compButton)
    {
        // The plain click has toggled the switch itself.
        if (isAlternateClick() && layer <= mainLayer)
        {
            if (links.selectTab)
                links.selectTab (b == &eqButton ? eqTab : compTab);
            local.chan->selidx->setIndex (targetIndex());
        }
        return;
    }

    if (b == &windowButtons[utilityButton])
    {
        if (links.showUtilitySelector)
            links.showUtilitySelector (*b);
    }
    else if (b == &windowButtons[resizeButton])
    {
        if (links.showScaleSelector)
            links.showScaleSelector (*b);
    }
    else if (b == &windowButtons[0] || b == &windowButtons[1])
    {
        windowClicked (windowEntries[b == &windowButtons[0] ? 0 : 1]);
    }
    else if (b == &pageButtons[saveButton] || b == &pageButtons[loadButton])
    {
        saveOrLoad (b == &pageButtons[saveButton] ? 0 : 1);
    }
    else if (b == &pageButtons[copyButton])
    {
        copyClicked();
    }
    else if (b == &pageButtons[pasteButton])
    {
        pasteClicked();
    }
    else if (b == &snapshotButton)
    {
        if (isConnected())
            windowClicked (P::snapshotWindow);
        else if (links.questions != nullptr)
            links.questions->warn (QuestionBox::Icon::warning, "Snapshot control not available!", "Go online...");
    }
    else if (b == &recorderButton)
    {
        if (isConnected())
            windowClicked (P::recorderWindow);
    }
    else if (b == &previousSnapshot || b == &nextSnapshot)
    {
        stepSnapshot (b == &nextSnapshot ? 1 : -1);
    }
    else if (b == &loadSnapshotButton)
    {
        loadSnapshot();
    }
    else if (b == &clearSolo)
    {
        clearSolos();
    }
}

void MainSection::layerClicked (int i)
{
    selectLayer (i);

    // A bus or the main selected for editing follows the layer.
    auto* selidx = local.chan->selidx;
    if (i <= mainLayer && selidx->getIndex() >= Strip::firstBus)
        selidx->setIndex (i + Strip::firstBus);
}

void MainSection::windowClicked (int entry)
{
    if (links.showWindow)
        links.showWindow (entry, ! (links.isWindowOpen && links.isWindowOpen (entry)));
}

void MainSection::clearSolos()
{
    if (isConnected())
    {
        // The mixer clears its solos and reports each; the switch goes back
        // to 0 by itself, so a second press must still reach it.
        auto* clear = mixer.action->clearsolo;
        if (clear->getIndex() == 1)
            clear->announce();
        else
            clear->setIndex (1);
        return;
    }

    for (auto* solo : mixer.stat->soloSwitches)
        solo->setIndex (0);
}

void MainSection::copyClicked()
{
    copiedChannel = juce::jlimit (0, Strip::mainLR, local.chan->selidx->getIndex());
    if (links.copyChannel)
        links.copyChannel (copiedChannel);
    pageButtons[pasteButton].setToggleState (true, juce::dontSendNotification);
}

void MainSection::pasteClicked()
{
    auto& paste = pageButtons[pasteButton];
    if (copiedChannel < 0)
    {
        paste.setToggleState (false, juce::dontSendNotification);
        return;
    }

    // The scope follows the page in view: the section it shows, or all.
    const int tab = links.visibleTab ? links.visibleTab() : mixerTab;
    constexpr int scopeOfTab[] = { -1, SelectedStripState::scopeConfig, SelectedStripState::scopePreamp, SelectedStripState::scopeGate,
                                   SelectedStripState::scopeEq, SelectedStripState::scopeDyn, SelectedStripState::scopeMix,
                                   SelectedStripState::scopeMix };
    const int only = tab >= 1 && tab <= 7 ? scopeOfTab[tab] : -1;
    for (int s = 0; s < SelectedStripState::pasteScopes; ++s)
        local.chan->pastescope[s]->setIndex (only < 0 || s == only ? 1 : 0);

    paste.setToggleState (true, juce::dontSendNotification);
    if (links.showPasteSelector)
        links.showPasteSelector (copiedChannel, paste);
}

//==============================================================================
void MainSection::recordArrived (const ChangeMessage& m)
{
    if (m.type() == ChangeType::meters)
        return handleMeters (m);
    if (m.type() != ChangeType::localChange)
        return;

    auto* p = m.parameter();
    const int c = targetIndex();
    master->handleMessage (m);

    switch (m.nodeKind())
    {
        case NodeKind::channelConfig:
            if (m.nodeId() >= Strip::firstBus && m.nodeId() < Strip::mainLR)
                refreshLayerName (m.nodeId() - Strip::firstBus);
            break;
        case NodeKind::eq:
        case NodeKind::eqBand:
            if (m.nodeId() == c)
            {
                eqThumbnail.refreshFor (m);
                refreshThumbnails();
            }
            break;
        case NodeKind::graphicEq:
            geqThumbnail.refreshFor (m);
            break;
        case NodeKind::dynamics:
            if (m.nodeId() == c)
                dynThumbnail.refreshFor (m);
            break;
        case NodeKind::soloSwitches:
            refreshClearSolo();
            break;
        case NodeKind::snapshots:
            refreshSnapshotRow();
            break;
        case NodeKind::tape:
            if (p == mixer.stat->tape->state)
                refreshTapeState();
            else if (p == mixer.stat->tape->file)
                refreshTapeFile();
            else
                refreshTapeTimes();
            break;
        case NodeKind::status:
            if (p == mixer.stat->usbmounted)
                refreshTapeFile();
            break;
        case NodeKind::localGroup:
            handleLocal (m);
            break;
        case NodeKind::localPrefs:
            handlePreference (m);
            break;
        default:
            break;
    }
}

void MainSection::handleLocal (const ChangeMessage& m)
{
    auto* p = m.parameter();

    if (p == local.status)
    {
        // A mixer of another class than the one edited offline: edit its class from now on.
        if (isConnected() && local.status->getIndex() == connectedStatus
            && mixer.localPrefs->xmodel->getIndex() != mixer.modelClass.load())
            mixer.localPrefs->xmodel->setIndex (mixer.modelClass.load());
        if (! isConnected())
            master->resetMeters();
        refreshRows();
    }
    else if (p == local.scenes->number)
    {
        refreshSnapshotRow();
    }
    else if (p == local.setup->closewindows)
    {
        if (p->getIndex() != 0)
            closeWindowsOnRequest();
    }
    else if (p == local.chan->selidx)
    {
        repaint();
    }
    else if (p == local.busmaster && p->getIndex() != layer)
    {
        selectLayer (p->getIndex());
    }
}

void MainSection::handlePreference (const ChangeMessage& m)
{
    auto* p = m.parameter();
    auto& prefs = *mixer.localPrefs;

    if (p == prefs.guiscale)
    {
        applyGuiScale();
    }
    else if (p == prefs.busnames)
    {
        announceBusNames();
    }
    else if (p == prefs.xmodel)
    {
        if (! isConnected())
            mixer.modelClass.store (p->getIndex());
        // The pages reached this record before the class changed: the
        // visible one still shows the old class's head amps and USB returns.
        if (links.resetTabs)
            links.resetTabs();
        refreshRows();
    }
    else
    {
        for (auto* w : prefs.windowStates)
            if (p == w->actpage)
                refreshWindowButtons();
    }
}

void MainSection::announceBusNames()
{
    for (int i = 0; i < mainLayer; ++i)
    {
        mixer.channels[Strip::firstBus + i]->config->name->announce();
        refreshLayerName (i);
    }
}

void MainSection::closeWindowsOnRequest()
{
    local.setup->closewindows->setIndex (0);
    if (links.closeAllWindows)
        links.closeAllWindows (true);
    mixer.localPrefs->guiscale->setReal (1.0f);

    if (auto* window = dynamic_cast<juce::ResizableWindow*> (getTopLevelComponent()))
    {
        window->setFullScreen (false);
        if (auto* content = window->getContentComponent())
            content->setSize ((int) designWidth, (int) designHeight);
        window->centreWithSize (window->getWidth(), window->getHeight());
    }
}

void MainSection::applyGuiScale()
{
    const float s = juce::jlimit (0.5f, 3.0f, mixer.localPrefs->guiscale->realValue());
    auto& desktop = juce::Desktop::getInstance();
    auto* window = dynamic_cast<juce::ResizableWindow*> (getTopLevelComponent());
    auto* content = window != nullptr ? window->getContentComponent() : nullptr;

    // The window is sized in real pixels at scale 1, then everything in it
    // is drawn s times larger, so the design fills it again.
    desktop.setGlobalScaleFactor (1.0f);
    const bool fullScreen = window != nullptr && window->isFullScreen();
    if (fullScreen)
        window->setFullScreen (false);

    if (content != nullptr)
    {
        const float extra = s > 1.0f ? (s - 1.0f) * extraHeightPerScale : 0.0f;
        content->setSize (juce::roundToInt (designWidth * s), juce::roundToInt (designHeight * s + extra));
        desktop.setGlobalScaleFactor (s);
        // A window that the desktop kept smaller than asked keeps the design
        // across its width.
        desktop.setGlobalScaleFactor ((float) content->getWidth() * desktop.getGlobalScaleFactor() / designWidth);
        content->resized();
    }
    else
    {
        desktop.setGlobalScaleFactor (s);
    }

    if (fullScreen)
        window->setFullScreen (true);
    if (links.setStandardSizes)
        links.setStandardSizes();
    refreshWindowButtons();
}

//==============================================================================
void MainSection::handleMeters (const ChangeMessage& m)
{
    // The store is zeroed (0 dB) as the connection ends: nothing to show then.
    const auto stream = m.meterStream();
    const auto* values = stream ? m.meterValues (*stream) : nullptr;
    if (values == nullptr || ! isConnected())
        return;

    switch (*stream)
    {
        case MeterStream::mixLevels:
            if (layer <= mainLayer)
            {
                // Buses 26..31, effect sends 32..35, LR 36 and 37.
                master->updateLevel (0, values[26 + layer]);
                if (layer == mainLayer)
                    master->updateLevel (1, values[37]);
            }
            break;
        case MeterStream::dcaLevels:
            if (layer >= firstDcaLayer)
                master->updateLevel (0, values[layer - firstDcaLayer]);
            break;
        case MeterStream::gainReductions:
            if (layer < busLayers)
                reductionMeter.update (0, values[32 + layer]);
            else if (layer == mainLayer)
                reductionMeter.update (0, values[38]);
            break;
        default:
            break;
    }
}

//==============================================================================
void MainSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelGroove));

    const int w = getWidth(), h = getHeight();
    g.setColour (juce::Colour (Palette::text));

    for (int i = 0; i < 4; ++i)
    {
        drawHeading (g, windowCaptions[i], buttonColumns[i] - 4, 70, 44, 16, 11.0f);
        drawHeading (g, pageCaptions[i], buttonColumns[i] - 4, 122, 44, 16, 11.0f);
    }
    if (snapshotRowShown)
        drawHeading (g, "Snapshot", 121, 176, 44, 14, 10.0f);
    if (recorderRowShown)
        drawHeading (g, "Recorder", 121, 228, 44, 14, 10.0f);

    drawHeading (g, "AUTO MIX", 5, 254, 112, 16, 12.0f);
    drawHeading (g, "Active", 42, 272, 36, 22, 10.0f);
    drawHeading (g, "Last Gate", 31, 296, 59, 16, 10.0f);
    drawHeading (g, "DCA GROUPS", 5, 314, 112, 16, 12.0f);
    drawHeading (g, "Select", 8, 405, 105, 15, 11.0f);
    drawHeading (g, "MUTE GROUPS", 5, h - 57, 112, 13, 12.0f);

    // The master column, framed in the accent while its strip is selected.
    const int c = targetIndex();
    const bool selected = c <= Strip::mainLR && local.chan->selidx->getIndex() == c;
    g.setColour (juce::Colour (Palette::panelLight));
    g.fillRect (w - 47, 249, 47, 93);
    g.setColour (juce::Colour (selected ? Palette::accent : Palette::panel));
    g.drawRect (w - 47, 249, 47, h - 249, 1);
}

void MainSection::resized()
{
    const int w = getWidth(), h = getHeight();

    for (int i = 0; i < 4; ++i)
    {
        windowButtons[(size_t) i].setBounds (buttonColumns[i], 36, 36, 36);
        pageButtons[(size_t) i].setBounds (buttonColumns[i], 88, 36, 36);
    }

    snapshotButton.setBounds (125, 140, 36, 36);
    snapshotName.setBounds (5, 140, 116, 19);
    previousSnapshot.setBounds (5, 162, 20, 20);
    snapshotNumber.setBounds (26, 162, 24, 20);
    nextSnapshot.setBounds (51, 162, 20, 20);
    loadSnapshotButton.setBounds (76, 162, 40, 20);

    recorderButton.setBounds (125, 192, 36, 36);
    tapeFile.setBounds (5, 192, 116, 19);
    tapePosition.setBounds (5, 208, 116, 6);
    for (int k = 0; k < transportCount; ++k)
        transportButtons[(size_t) k].setBounds (5 + 23 * k, 218, 20, 20);

    automixButtons[0].setBounds (20, 272, 22, 22);
    automixButtons[1].setBounds (78, 272, 22, 22);
    automixIndicators[0].setBounds (19, 298, 12, 12);
    automixIndicators[1].setBounds (90, 298, 12, 12);

    for (int k = 0; k < 4; ++k)
    {
        layerButtons[(size_t) (firstDcaLayer + k)].setBounds (groupColumns[k], 332, 24, 24);
        muteGroupButtons[(size_t) k].setBounds (groupColumns[k], h - 44, 24, 24);
        layerButtons[(size_t) (busLayers + k)].setBounds (8, 540 + 30 * k, 40, 26);
        fxWindowButtons[(size_t) k].setBounds (48, 540 + 30 * k, 65, 26);
    }
    clearSolo.setBounds (26, 381, 70, 24);
    layerButtons[mainLayer].setBounds (8, 420, 105, 26);
    for (int b = 0; b < busLayers; ++b)
        layerButtons[(size_t) b].setBounds (b % 2 == 0 ? 8 : 72, 450 + 30 * (b / 2), 41, 26);

    eqButton.setBounds (w - 45, 251, 43, 32);
    eqThumbnail.setBounds (w - 45, 251, 43, 32);
    geqThumbnail.setBounds (w - 45, 251, 43, 32);
    compButton.setBounds (w - 45, 287, 43, 32);
    dynThumbnail.setBounds (w - 45, 287, 39, 32);
    reductionMeter.setBounds (w - 6, 287, 4, 32);
    pan.setBounds (w - 45, 323, 43, 19);
    master->setBounds (w - ChannelStrip::width, 342, ChannelStrip::width, ChannelStrip::height);
}

} // namespace orva
