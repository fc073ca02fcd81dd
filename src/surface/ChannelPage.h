#pragma once

#include "model/ChangeMessage.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** A page of the fader section's tabbed area: it shows one channel (the
    selected one) and follows the change and meter records the fader section
    passes on. Pages that are not built yet are plain instances of this
    class: the tab is there, the page stays empty. */
class ChannelPage : public juce::Component
{
public:
    explicit ChannelPage (const juce::String& name) : juce::Component (name) {}

    /** Shows the strip with this index (the selected channel). */
    virtual void showChannel (int) {}
    virtual void handleMessage (const ChangeMessage&) {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelPage)
};

} // namespace orva
