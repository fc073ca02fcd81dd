#include "FaderSection.h"

#include "TabIcons.h"
#include "controls/Palette.h"
#include "model/MixerActions.h"
#include "model/Strip.h"
#include "model/StripConfig.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/NodeKind.h"
#include "net/NetworkState.h"
#include "surface/NameColourSelector.h"

namespace orva
{

namespace
{
    const char* const tabNames[FaderSection::tabCount] = {
        "Mixer", "Channel", "Input", "Gate", "EQ", "Comp", "Sends", "Main", "FX", "Meter"
    };

    constexpr int stereoReturns = 5;
    constexpr int tabsTop = 1, tabsWidth = 989, tabsHeight = 342, stripsTop = 342;

    /** A tab's content: empty until a page of its own is put in, which then
        fills it. */
    class TabHolder : public ChannelPage
    {
    public:
        using ChannelPage::ChannelPage;

        void resized() override
        {
            for (auto* child : getChildren())
                child->setBounds (getLocalBounds());
        }
    };
}

FaderSection::FaderSection (MixerRoot& m, EditorState& l, Links newLinks)
    : Page ("FaderSection"),
      mixer (m),
      local (l),
      links (std::move (newLinks)),
      layerAtStart (l.busmaster->getIndex())
{
    tabs.setTabBarDepth (tabBarDepth);
    tabs.setOutline (0);

    for (int t = 0; t < tabCount; ++t)
    {
        pages[(size_t) t] = std::make_unique<TabHolder> (tabNames[t]);
        tabs.addTab (tabNames[t], juce::Colour (Palette::tabPage), pages[(size_t) t].get(), false);

        auto* icon = new ImageSwitch ("tab " + juce::String (tabNames[t]));
        icon->setTriggeredOnMouseDown (true);
        icon->setImagePair (TabIcons::get (t, false), TabIcons::get (t, true));
        icon->setSize (TabIcons::size, TabIcons::size);
        // A click on a tab leaves the keyboard with the section, as a click
        // on the tab's text does.
        icon->setWantsKeyboardFocus (false);
        icon->addListener (this);
        tabButtons[(size_t) t] = icon;
        tabs.getTabbedButtonBar().getTabButton (t)->setExtraComponent (icon, juce::TabBarButton::beforeText);
    }

    tabs.setCurrentTabIndex (mixerTab, false);
    tabs.getTabbedButtonBar().addChangeListener (this);
    addAndMakeVisible (tabs);

    for (int i = 0; i < stripCount; ++i)
    {
        strips[(size_t) i] = std::make_unique<ChannelStrip> (*this, i);
        addAndMakeVisible (*strips[(size_t) i]);
    }

    // The section holds the keyboard, not the first value box: typed
    // shortcuts would land in that box instead of reaching the commands.
    setWantsKeyboardFocus (true);
}

FaderSection::~FaderSection()
{
    tabs.getTabbedButtonBar().removeChangeListener (this);

    for (auto* icon : tabButtons)
        icon->removeListener (this);

    tabs.clearTabs();
}

const char* FaderSection::tabName (int tab) noexcept
{
    return tab >= 0 && tab < tabCount ? tabNames[tab] : "";
}

int FaderSection::currentTab() const
{
    return tabs.getCurrentTabIndex();
}

void FaderSection::selectTab (int tab)
{
    tabs.setCurrentTabIndex (juce::jlimit (0, tabCount - 1, tab));
}

void FaderSection::stepTab (int direction)
{
    const int tab = currentTab() + direction;
    if (tab >= 0 && tab < tabCount)
        selectTab (tab);
}

int FaderSection::selectedChannel() const noexcept
{
    return local.chan->selidx->getIndex();
}

bool FaderSection::isConnected() const
{
    return links.isConnected != nullptr && links.isConnected();
}

//==============================================================================
void FaderSection::buttonClicked (juce::Button* b)
{
    for (int t = 0; t < tabCount; ++t)
        if (b != nullptr && b == tabButtons[(size_t) t])
        {
            selectTab (t);
            return;
        }

    tabChanged (currentTab());
}

void FaderSection::changeListenerCallback (juce::ChangeBroadcaster*)
{
    tabChanged (currentTab());
}

void FaderSection::tabChanged (int tab)
{
    shownTab = tab;
    local.chntab->setIndex (tab);

    for (int t = 0; t < tabCount; ++t)
        tabButtons[(size_t) t]->setToggleState (t == tab, juce::dontSendNotification);

    if (tab >= 0 && tab < tabCount && tab != fxTab)
        getPage (tab).showChannel (selectedChannel());

    requestMeters (tab);
}

void FaderSection::requestMeters (int tab)
{
    // Subscriptions go to the connected mixer only; connecting runs this
    // again (connectionChanged).
    if (! isConnected() || links.subscribe == nullptr)
        return;

    for (auto stream : { MeterStream::selectedStrip, MeterStream::effects, MeterStream::automixGains })
        links.subscribe (stream);

    for (auto stream : { MeterStream::inputs, MeterStream::outputs })
    {
        if (tab == meterTab)
            links.subscribe (stream);
        else if (links.unsubscribe != nullptr)
            links.unsubscribe (stream);
    }
}

void FaderSection::mouseDown (const juce::MouseEvent&)
{
    // A click beside the controls takes the keyboard back from a value box.
    grabKeyboardFocus();
}

bool FaderSection::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() == juce::KeyPress::escapeKey && ! key.getModifiers().isAnyModifierKeyDown())
        selectTab (mixerTab);
    return false;
}

//==============================================================================
void FaderSection::setLayer()
{
    for (auto& s : strips)
    {
        s->setChannel (s->getIndex());
        s->repaint();
    }
}

void FaderSection::selectedChannelChanged()
{
    const int tab = currentTab();
    if (tab != fxTab)
        getPage (tab).showChannel (selectedChannel());

    if (isConnected() && links.subscribe != nullptr)
        links.subscribe (MeterStream::selectedStrip);

    repaint();
}

void FaderSection::connectionChanged()
{
    if (local.status->getIndex() == NetworkState::connected)
    {
        buttonClicked (nullptr);
        return;
    }

    // Stale levels must not stand on the strips of a mixer that is gone.
    for (auto& s : strips)
        s->resetMeters();
}

void FaderSection::openNameSelector()
{
    auto* config = NameField::configOf (mixer, selectedChannel());
    if (config == nullptr || ! isShowing())
        return;

    const int s = selectedChannel();
    juce::Component& target = s < stripCount ? (juce::Component&) strips[(size_t) s]->getNameField()
                                             : (juce::Component&) tabs;
    NameColourSelector::showFor (*config, target);
}

//==============================================================================
void FaderSection::toStrip (int index, const ChangeMessage& m)
{
    if (index >= 0 && index < stripCount)
        strips[(size_t) index]->handleMessage (m);
}

void FaderSection::toAllStrips (const ChangeMessage& m)
{
    for (auto& s : strips)
        s->handleMessage (m);
}

void FaderSection::toPages (std::initializer_list<int> tabList, const ChangeMessage& m)
{
    for (int t : tabList)
        getPage (t).handleMessage (m);
}

void FaderSection::handleMessage (const ChangeMessage& m)
{
    if (m.type() == ChangeType::meters)
    {
        handleMeters (m);
        return;
    }

    if (m.type() != ChangeType::localChange)
        return;

    auto* p = m.parameter();
    const int n = m.nodeId();
    toPages ({ channelTab }, m);

    switch (m.nodeKind())
    {
        case NodeKind::channelConfig:
            if (n < stripCount)
            {
                toStrip (n, m);
                // The name plates of the input, sends and main tabs.
                toPages ({ inputTab, sendsTab, mainTab }, m);
            }
            else
            {
                // Bus colours frame the strips on a send layer, DCA colours
                // light their members' DCA buttons.
                toAllStrips (m);
                toPages ({ channelTab, mainTab, sendsTab }, m);
            }
            toPages ({ mixerTab }, m);
            if (n == selectedChannel())
                local.chan->selidx->announce();
            if (n >= DcaGroup::firstStrip)
                mixer.localPrefs->newdcacolor->announce();
            break;

        case NodeKind::preamp:            toPages ({ mixerTab, inputTab, eqTab }, m); break;
        case NodeKind::gate:              toPages ({ mixerTab, gateTab }, m); break;
        case NodeKind::dynamics:          toPages ({ mixerTab, compTab }, m); break;
        case NodeKind::insert:            toPages ({ fxTab, mixerTab, inputTab, eqTab }, m); break;
        case NodeKind::sideChainFilter:   toPages ({ gateTab, compTab }, m); break;
        case NodeKind::eq:
        case NodeKind::eqBand:
        case NodeKind::graphicEq:         toPages ({ mixerTab, eqTab }, m); break;

        case NodeKind::send:
            toStrip (n, m);
            toPages ({ mixerTab, sendsTab }, m);
            break;

        case NodeKind::dca:
        case NodeKind::muteGroups:
        case NodeKind::prefs:
        case NodeKind::automixConfig:
            toAllStrips (m);
            toPages ({ mixerTab, channelTab, mainTab }, m);
            break;

        case NodeKind::mix:
        case NodeKind::automix:
            toStrip (n, m);
            toPages ({ mixerTab, channelTab, mainTab }, m);
            break;

        case NodeKind::stereoLinks:
            if (n < Strip::inputCount)
                toPages ({ inputTab }, m);
            else
                toPages ({ sendsTab }, m); // a linked bus pair has one pan per send
            toPages ({ mixerTab }, m);
            break;

        case NodeKind::headAmp:           toPages ({ mixerTab, inputTab }, m); break;
        case NodeKind::effectUnit:        toPages ({ fxTab, inputTab }, m); break; // the inserted effect's picture
        case NodeKind::effectParameters:  toPages ({ fxTab }, m); break;
        case NodeKind::soloSwitches:      toAllStrips (m); break;
        case NodeKind::status:            toPages ({ eqTab }, m); break;

        case NodeKind::action:
            if (p == mixer.action->editname && p->getIndex() != 0)
            {
                p->setIndex (0);
                openNameSelector();
            }
            break;

        case NodeKind::localGroup:
            if (p == local.busmaster)
                setLayer();
            else if (p == local.chan->selidx)
            {
                toAllStrips (m);
                selectedChannelChanged();
            }
            else if (p == local.status)
                connectionChanged();
            else if (p == local.sync && p->getIndex() != 0)
            {
                if (auto* top = getTopLevelComponent())
                    top->toFront (true);
            }
            else if (currentTab() == eqTab)
                toPages ({ eqTab }, m);
            break;

        case NodeKind::localPrefs:
        {
            auto* prefs = mixer.localPrefs;
            toPages ({ sendsTab }, m);
            if (p == prefs->xmodel) // another model has other head amps and USB returns
                toPages ({ mixerTab }, m);
            if (p == prefs->fdrfine || p == prefs->invertmutes || p == prefs->newdcacolor)
                toAllStrips (m);
            if (p == prefs->mousewheeloff)
            {
                for (auto& s : strips)
                    s->getFader().resized();
                tabs.resized();
            }
            break;
        }

        default:
            break;
    }
}

void FaderSection::handleMeters (const ChangeMessage& m)
{
    const auto stream = m.meterStream();
    const auto* values = stream ? m.meterValues (*stream) : nullptr;
    if (values == nullptr)
        return;

    if (stream == MeterStream::mixLevels && isConnected())
    {
        for (int i = 0; i < Strip::inputCount; ++i)
            strips[(size_t) i]->updateLevel (0, values[i]);

        for (int k = 0; k < stereoReturns; ++k)
        {
            auto& s = *strips[(size_t) (Strip::auxReturn + k)];
            s.updateLevel (0, values[Strip::auxReturn + 2 * k]);
            s.updateLevel (1, values[Strip::auxReturn + 2 * k + 1]);
        }
    }
    else if (stream == MeterStream::automixGains && isConnected())
    {
        for (int i = 0; i < Strip::inputCount; ++i)
            strips[(size_t) i]->updateReduction (values[i]);
    }
    else if (stream == MeterStream::gainReductions)
        toPages ({ mixerTab }, m);
    else if (stream == MeterStream::effects)
        toPages ({ fxTab }, m);

    const int tab = currentTab();
    if (tab != mixerTab && tab != fxTab)
        getPage (tab).handleMessage (m);
}

//==============================================================================
void FaderSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::black));
}

void FaderSection::resized()
{
    tabs.setBounds (0, tabsTop, tabsWidth, tabsHeight);

    for (int i = 0; i < stripCount; ++i)
        strips[(size_t) i]->setBounds (1 + ChannelStrip::width * i, stripsTop, ChannelStrip::width,
                                       ChannelStrip::height);
}

ChannelPage& FaderSection::getPage (int tab) noexcept
{
    auto* own = tabPages[(size_t) tab].getComponent();
    return own != nullptr ? *own : *pages[(size_t) tab];
}

void FaderSection::setTabPage (int tab, ChannelPage& page)
{
    jassert (tab >= 0 && tab < tabCount);
    tabPages[(size_t) tab] = &page;
    auto& holder = *pages[(size_t) tab];
    holder.addAndMakeVisible (page);
    page.setBounds (holder.getLocalBounds());
    if (tab == currentTab())
        page.showChannel (selectedChannel());
}

void FaderSection::setRightSection (juce::Component& section)
{
    rightSection = &section;
    section.setAlwaysOnTop (true);
    addAndMakeVisible (section);
    // Until the view tells otherwise, all of the section is in view.
    visibleAreaChanged (getLocalBounds());
}

void FaderSection::visibleAreaChanged (juce::Rectangle<int> area)
{
    if (rightSection == nullptr)
        return;
    const int w = rightSection->getWidth();
    rightSection->setTopLeftPosition (juce::jmin (getWidth() - w, area.getRight() - w), 0);
}

} // namespace orva
