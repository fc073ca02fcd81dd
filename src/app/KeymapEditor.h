#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

namespace orva
{

/** The editor of the keyboard shortcuts, shown in a call-out box from the
    GUI preferences. Changes take effect at once. */
class KeymapEditor : public juce::Component
{
public:
    static constexpr int width = 600, height = 500;

    explicit KeymapEditor (juce::KeyPressMappingSet& mappings);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::KeyMappingEditorComponent editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeymapEditor)
};

} // namespace orva
