#pragma once

#include "ChannelPage.h"
#include "ChannelStrip.h"
#include "FaderTab.h"
#include "controls/Page.h"
#include "model/MeterStream.h"
#include "controls/ImageSwitch.h"

#include <array>
#include <vector>
#include <functional>
#include <memory>

namespace orva
{

/** The body of the main window: the tabbed channel pages above and the 21
    channel strips (16 inputs, aux return, four effect returns) below.

    It is the first to receive every change and meter record: it keeps its
    strips up to date, follows the fader layer and the selected channel, and
    passes each record on to the tabs whose rows say they follow it (FaderTab),
    asking the mixer for the meter streams the shown tab needs.
*/
class FaderSection : public Page,
                     public juce::ChangeListener,
                     public juce::Button::Listener,
                     public StripOwner
{
public:
    static constexpr int stripCount = 21;
    static constexpr int tabBarDepth = 36;
    /** The numbers of the first tabs, in the order of their rows, for the
        parts that open a tab (the mixer's strips, the main section, the
        keys) and the tab number kept in the editor's state. */
    enum Tab { mixerTab, channelTab, inputTab, gateTab, eqTab, compTab, sendsTab, mainTab, fxTab, meterTab };

    /** What the section asks of the connection. */
    struct Links
    {
        std::function<bool()> isConnected;
        /** Requests a meter stream for the selected channel. */
        std::function<void (MeterStream)> subscribe;
        std::function<void (MeterStream)> unsubscribe;
    };

    FaderSection (MixerRoot& mixer, EditorState& local, Links links);
    ~FaderSection() override;

    /** One change or meter record of the fan-out. */
    void handleMessage (const ChangeMessage& message);
    /** Follows busmaster: every strip rebinds to its own index on the new layer. */
    void setLayer();
    /** The tab handler: with no button it brings everything in line with
        the current tab again (pages, icons, meter streams). */
    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    bool keyPressed (const juce::KeyPress&) override;
    void mouseDown (const juce::MouseEvent&) override;

    int getNumTabs() const noexcept { return (int) tabList.size(); }
    const char* tabName (int tab) const noexcept;
    int currentTab() const;
    void selectTab (int tab);
    /** Shows the tab to the right (direction 1) or to the left (-1) of the
        current one; there is none beyond the first and the last. */
    void stepTab (int direction);
    ChannelStrip& getStrip (int i) noexcept { return *strips[(size_t) i]; }
    /** The page a tab shows: its own page while it lives, else an empty one. */
    ChannelPage& getPage (int tab) noexcept;
    /** Adds a tab after the others that shows page (which stays its
        owner's: the page table's) and hears what the description follows. */
    void addTab (const FaderTab& description, ChannelPage& page);
    juce::TabbedComponent& getTabs() noexcept { return tabs; }
    ImageSwitch& getTabButton (int tab) noexcept { return *tabList[(size_t) tab].button; }

    MixerRoot& getMixer() noexcept override { return mixer; }
    EditorState& getLocal() noexcept override { return local; }
    BoundControlList& getStripControls() noexcept override { return controls; }

    void paint (juce::Graphics&) override;
    void resized() override;

    /** The section that stays at the right edge of the part in view (the
        main section): a child kept in front of the strips. */
    void setRightSection (juce::Component& section);
    /** Keeps the right section at the right edge of the part in view, never
        beyond the section's own end. */
    void visibleAreaChanged (juce::Rectangle<int> area) override;

protected:
    void recordArrived (const ChangeMessage& m) override { handleMessage (m); }

private:
    void tabChanged (int tab);
    void requestMeters (int tab);
    void selectedChannelChanged();
    void connectionChanged();
    void openNameSelector();
    void handleMeters (const ChangeMessage& message);
    void toStrip (int index, const ChangeMessage& message);
    void toAllStrips (const ChangeMessage& message);
    void toTabs (const ChangeMessage& message);
    bool takesForItself (const ChangeMessage& message) const;
    void actOn (const ChangeMessage& message);
    void actOnLocal (const ChangeMessage& message);
    void actOnPreferences (const ChangeMessage& message);
    int selectedChannel() const noexcept;
    bool isConnected() const;

    MixerRoot& mixer;
    EditorState& local;
    Links links;
    int layerAtStart;
    juce::TabbedComponent tabs { juce::TabbedButtonBar::TabsAtTop };
    struct TabEntry
    {
        FaderTab description;
        // The tab holds an empty page, which holds the tab's own page: the
        // own page may go first at shut-down.
        std::unique_ptr<ChannelPage> holder;
        juce::Component::SafePointer<ChannelPage> page;
        ImageSwitch* button = nullptr; // owned by its tab button
    };
    std::vector<TabEntry> tabList;
    std::array<std::unique_ptr<ChannelStrip>, stripCount> strips;
    int shownTab = -1;
    juce::Component* rightSection = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FaderSection)
};

} // namespace orva
