#pragma once

#include "controls/Page.h"

namespace orva
{

/** A page of the fader section's tabbed area: it shows one channel (the
    selected one) and follows the change and meter records the fader section
    passes on, in the order the section routes them by the kind of node.

    A tab page is a row of the page table whose records come through its
    owner (`PageRow::Fanout::viaOwner`); the row's `tab` says its title, icon
    and what it follows. A tab that shows no channel (the meter tab) takes
    showChannel as the sign that it came into view. */
class ChannelPage : public Page
{
public:
    explicit ChannelPage (const juce::String& name) : Page (name) {}

    /** Shows the strip with this index (the selected channel). */
    virtual void showChannel (int) {}
    /** A record the fader section routes to this tab. */
    void handleMessage (const ChangeMessage& m) { handleChange (m); }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelPage)
};

} // namespace orva
