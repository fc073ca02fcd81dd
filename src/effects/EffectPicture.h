#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace orva
{

/** The picture of an effect type on the effects page; a click opens the
    slot's effect window. */
class EffectPicture : public juce::Component
{
public:
    EffectPicture();

    void setType (int type);
    int getType() const noexcept { return type; }
    std::function<void()> onClick;

    void paint (juce::Graphics&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    int type = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectPicture)
};

} // namespace orva
