/*
 * Distributes model and meter records between the channel strips and the tab pages and keeps both
 * in line with the selected channel and the shown tab. handleMessage is the entry: meter records
 * go to handleMeters, local changes first to toTabs and then to actOn, and other types are
 * dropped. Tab changes end in tabChanged, which refreshes the page and the meter requests. One tab
 * number indexes both tabList and the tab bar, so addTab must extend the two together.
 */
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
    // Listeners go first: clearTabs deletes the tab buttons and with them the icons they own,
    // after which the button pointers in tabList are stale.
    tabs.getTabbedButtonBar().removeChangeListener (this);

    for (auto& t : tabList)
        t.button->removeListener (this);

    // The tabs must let go of the holders before tabList, declared after tabs and so destroyed
    // earlier, deletes them.
    tabs.clearTabs();
}

const char* FaderSection::tabName (int tab) const noexcept
{
    return tab >= 0 && tab < getNumTabs() ? tabList[(size_t) tab].description.title : "";
}

void FaderSection::addTab (const FaderTab& description, ChannelPage& page)
{
    const int t = getNumTabs();
    const juce::String title (description.title);
    auto& entry = tabList.emplace_back (TabEntry { description, std::make_unique<TabHolder> (title), &page });
    // The false leaves the holder's ownership with tabList. The first tab becomes current inside
    // this call, but the bar's change message is asynchronous, so tabChanged finds entry.button
    // set.
    tabs.addTab (title, juce::Colour (Palette::tabPage), entry.holder.get(), false);

    const auto shape = description.icon != nullptr ? description.icon() : juce::Path();
    auto* icon = new ImageSwitch ("tab " + title);
    icon->setTriggeredOnMouseDown (true);
    icon->setImagePair (TabIcons::get (shape, false), TabIcons::get (shape, true));
    icon->setSize (TabIcons::size, TabIcons::size);
    // A click on a tab leaves the keyboard with the section, as a click on
    // the tab's text does.
    icon->setWantsKeyboardFocus (false);
    icon->addListener (this);
    entry.button = icon;
    tabs.getTabbedButtonBar().getTabButton (t)->setExtraComponent (icon, juce::TabBarButton::beforeText);
    // The bar sized the new button for its title alone; the icon widens it.
    tabs.getTabbedButtonBar().resized();

    entry.holder->addAndMakeVisible (page);
    // A holder may have been sized before the page became its child, when its resized had nothing
    // to fit, so the page gets its bounds here.
    page.setBounds (entry.holder->getLocalBounds());
    if (t == currentTab())
        page.showChannel (selectedChannel());
}

int FaderSection::currentTab() const
{
    return tabs.getCurrentTabIndex();
}

void FaderSection::selectTab (int tab)
{
    // The number is clamped: with ten tabs, 12 shows tab 9 and -1 shows tab 0. At least one tab
    // must exist, or the limits cross.
    tabs.setCurrentTabIndex (juce::jlimit (0, getNumTabs() - 1, tab));
}

void FaderSection::stepTab (int direction)
{
    const int tab = currentTab() + direction;
    if (tab >= 0 && tab < getNumTabs())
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
    // A clicked icon only moves the tab bar, whose change message then brings tabChanged. Null
    // matches no icon and runs tabChanged at once, as connectionChanged needs when the tab itself
    // has not changed.
    for (int t = 0; t < getNumTabs(); ++t)
        if (b != nullptr && b == tabList[(size_t) t].button)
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

    // Lighting an icon must not count as a click, or buttonClicked would select tabs from within
    // this loop.
    for (int t = 0; t < getNumTabs(); ++t)
        tabList[(size_t) t].button->setToggleState (t == tab, juce::dontSendNotification);

    if (tab >= 0 && tab < getNumTabs())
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

    // All tabs are walked, so the previous one need not be remembered: leaving tab 3 for tab 5
    // gives back the streams of 3 along with those of the other hidden tabs.
    for (int t = 0; t < getNumTabs(); ++t)
        for (auto stream : tabList[(size_t) t].description.follows.streamsWhileShown)
        {
            if (t == tab)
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
    // Escape counts only without modifiers. The result is false even then, so the key press
    // travels on to the parent components.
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
    if (tab >= 0 && tab < getNumTabs())
        getPage (tab).showChannel (selectedChannel());

    // The request is for the channel selected when it is made, so a new selection has to ask
    // again.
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
    // Channels from 21 up, such as buses, have no strip here, so the selector opens at the tabs.
    // The casts give both branches one type.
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

void FaderSection::toTabs (const ChangeMessage& m)
{
    // A record the section acts on alone (the layer, the selection, the
    // connection) reaches only the tabs that follow everything.
    const bool own = takesForItself (m);
    const int shown = currentTab();

    for (int t = 0; t < getNumTabs(); ++t)
    {
        const auto& follows = tabList[(size_t) t].description.follows;
        if (follows.everything || (! own && follows.hearsChange (m, mixer, t == shown)))
            getPage (t).handleMessage (m);
    }
}

bool FaderSection::takesForItself (const ChangeMessage& m) const
{
    if (m.nodeKind() != NodeKind::localGroup)
        return false;
    const auto* p = m.parameter();
    // A sync record counts as the section's own only while its index is not zero; a zero may still
    // reach tabs that follow its node kind. actOnLocal handles these same four parameters, so the
    // two lists must stay in step.
    return p == local.busmaster || p == local.chan->selidx || p == local.status
           || (p == local.sync && p->getIndex() != 0);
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

    // actOn may announce further changes (selidx, newdcacolor), so the tabs get the record that
    // caused them first.
    toTabs (m);
    actOn (m);
}

void FaderSection::actOn (const ChangeMessage& m)
{
    auto* p = m.parameter();
    const int n = m.nodeId();

    switch (m.nodeKind())
    {
        case NodeKind::channelConfig:
            if (n < stripCount)
                toStrip (n, m);
            else
                // Bus colours frame the strips on a send layer, DCA colours
                // light their members' DCA buttons.
                toAllStrips (m);
            // Announcing the selection leads through actOnLocal to showChannel, so the shown page
            // picks up the selected channel's changed configuration.
            if (n == selectedChannel())
                local.chan->selidx->announce();
            if (n >= DcaGroup::firstStrip)
                mixer.localPrefs->newdcacolor->announce();
            break;

        case NodeKind::send:
        case NodeKind::mix:
        case NodeKind::automix:
            toStrip (n, m);
            break;

        case NodeKind::dca:
        case NodeKind::muteGroups:
        case NodeKind::prefs:
        case NodeKind::automixConfig:
        case NodeKind::soloSwitches:
            toAllStrips (m);
            break;

        case NodeKind::action:
            if (p == mixer.action->editname && p->getIndex() != 0)
            {
                // The parameter works as a trigger: set back to zero before the selector opens, it
                // can fire again, and a record of the reset fails the test above.
                p->setIndex (0);
                openNameSelector();
            }
            break;

        case NodeKind::localGroup:  actOnLocal (m); break;
        case NodeKind::localPrefs:  actOnPreferences (m); break;
        default:                    break;
    }
}

void FaderSection::actOnLocal (const ChangeMessage& m)
{
    auto* p = m.parameter();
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
}

void FaderSection::actOnPreferences (const ChangeMessage& m)
{
    auto* p = m.parameter();
    auto* prefs = mixer.localPrefs;
    if (p == prefs->fdrfine || p == prefs->invertmutes || p == prefs->newdcacolor)
        toAllStrips (m);
    // The sizes are unchanged, so setBounds would not lead to a new layout; resized is called
    // directly.
    if (p == prefs->mousewheeloff)
    {
        for (auto& s : strips)
            s->getFader().resized();
        tabs.resized();
    }
}

void FaderSection::handleMeters (const ChangeMessage& m)
{
    const auto stream = m.meterStream();
    const auto* values = stream ? m.meterValues (*stream) : nullptr;
    if (values == nullptr)
        return;

    // Only the strips depend on the connection: a late record must not fill meters that
    // connectionChanged has reset, while the tabs below can still receive it.
    if (stream == MeterStream::mixLevels && isConnected())
    {
        for (int i = 0; i < Strip::inputCount; ++i)
            strips[(size_t) i]->updateLevel (0, values[i]);

        // Each return takes two values but one strip: for k = 2, values auxReturn + 4 and
        // auxReturn + 5 go to sides 0 and 1 of strip auxReturn + 2.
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

    const int shown = currentTab();
    for (int t = 0; t < getNumTabs(); ++t)
        if (tabList[(size_t) t].description.follows.hearsMeters (*stream, t == shown))
            getPage (t).handleMessage (m);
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
    // The number is not checked here. currentTab gives -1 without a tab, so callers must test the
    // range first.
    auto& entry = tabList[(size_t) tab];
    auto* own = entry.page.getComponent();
    return own != nullptr ? *own : *entry.holder;
}

void FaderSection::setRightSection (juce::Component& section)
{
    // The section is only referred to, not owned, and needs its width before this call, as
    // visibleAreaChanged places it by that width.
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
    // With this section 1200 wide and a right section of 200, a view ending at 900 puts it at 700;
    // a view ending at 1300 stops it at 1000.
    rightSection->setTopLeftPosition (juce::jmin (getWidth() - w, area.getRight() - w), 0);
}

} // namespace orva
