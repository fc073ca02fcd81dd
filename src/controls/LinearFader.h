#pragma once

#include "BoundSlider.h"

namespace orva
{

/** A linear fader bound to one parameter. Drags move the value relative to
    where they started; holding Ctrl or Alt switches to the fine,
    velocity-based drag. */
class LinearFader : public BoundSlider
{
public:
    enum class FaderKind
    {
        vertical = 0,
        horizontal = 1,
        verticalWithoutThumb = 2 // the effect panels draw their own cap
    };

    explicit LinearFader (FaderKind faderKind = FaderKind::vertical);

    FaderKind getFaderKind() const noexcept { return faderKind; }

    static constexpr double velocitySensitivity = 0.2;
    static constexpr int velocityThreshold = 1;
    static constexpr double velocityOffset = 0.0;

private:
    const FaderKind faderKind;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LinearFader)
};

} // namespace orva
