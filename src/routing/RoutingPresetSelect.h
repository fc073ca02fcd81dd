#pragma once

#include "controls/TextSwitch.h"

#include <array>
#include <functional>

namespace orva
{

class BoundControlList;
class RoutingPageState;

/** The "I/O Preset" panel in a call-out box: which destination groups a
    routing scene load may change, "Select All", and "Load" that opens the
    file. Its switches are bound controls of the routing window's page while
    the panel exists. */
class RoutingPresetSelect : public juce::Component,
                            public juce::Button::Listener
{
public:
    static constexpr int width = 150, rowHeight = 28;

    RoutingPresetSelect (RoutingPageState& routing, BoundControlList& controls, std::function<void()> load);
    ~RoutingPresetSelect() override;

    TextSwitch& getScopeSwitch (int scope) noexcept { return scopes[(size_t) scope]; }
    juce::Button& getSelectAll() noexcept { return selectAll; }
    juce::Button& getLoad() noexcept { return load; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

private:
    RoutingPageState& routing;
    std::array<TextSwitch, 6> scopes;
    juce::ToggleButton selectAll { "Select All" };
    juce::TextButton load { "Load" };
    std::function<void()> loadScene;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RoutingPresetSelect)
};

} // namespace orva
