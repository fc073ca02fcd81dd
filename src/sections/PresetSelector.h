#pragma once

#include "model/FileAction.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace orva
{

/** The save and load panel that the main section's "Save" and "Load"
    buttons show in a call-out box: the whole mixer as a scene, or a
    channel preset of the section of the channel page in view. */
class PresetSelector : public juce::Component,
                       public juce::Button::Listener
{
public:
    static constexpr int width = 200, height = 72;

    struct Links
    {
        std::function<void (FileAction)> scene;
        std::function<void (FileAction, int section)> preset;
    };

    /** section: 1..7 as the channel pages save them; any other number
        stands for the complete channel. */
    PresetSelector (FileAction action, int section, Links links);
    ~PresetSelector() override;

    static juce::String presetText (FileAction action, int section);

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    const FileAction action;
    const int section;
    Links links;
    juce::TextButton sceneButton, presetButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetSelector)
};

} // namespace orva
