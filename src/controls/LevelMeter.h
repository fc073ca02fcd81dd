#pragma once

#include "MeterBar.h"

namespace orva
{

/** A level or gain-reduction meter with one or two bars and its own scale.

    It has no timer: it moves only when a meter value arrives, so the fall of
    a level bar is counted in meter messages.
*/
class LevelMeter : public juce::Component
{
public:
    enum class Type
    {
        level = 0,            // level with scale labels
        levelCompact = 1,     // level, ticks only
        reduction60 = 2,      // gain reduction, 60 dB scale
        reduction18 = 3,
        reduction12 = 4,
        smallReduction9 = 5,  // small bars without a scale
        smallReduction30 = 6
    };

    explicit LevelMeter (Type type, int barCount = 1);

    /** The display level that counts as empty for a meter type. */
    static float floorOf (Type type) noexcept;

    /** Takes a raw meter value (1/256 dB) for channel 0 or 1. */
    void update (int channel, int raw);
    /** Both channels to the floor, bars empty. */
    void reset();
    void setBarCount (int count);
    int getBarCount() const noexcept { return barCount; }
    void setBright (bool shouldBeBright);

    Type getType() const noexcept { return type; }
    float getFloor() const noexcept { return floorOf (type); }
    /** The stored level of a channel, in dB (levels) or as shown (reductions). */
    float getLevel (int channel) const noexcept { return levels[channel & 1]; }
    MeterBar& getBar (int channel) noexcept { return bars[channel & 1]; }
    float getDivisionHeight() const noexcept { return divisionHeight; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    /** The types stand in order: levels, reductions with a scale, small
        reductions; tables of floors and labels follow that order. */
    static int rankOf (Type t) noexcept { return static_cast<int> (t); }
    bool isLevelType() const noexcept { return rankOf (type) <= rankOf (Type::levelCompact); }
    bool isSmall() const noexcept { return rankOf (type) >= rankOf (Type::smallReduction9); }
    void updateLevel (int channel, float x);
    void updateReduction (int channel, float x);
    void paintLevelScale (juce::Graphics&) const;
    void paintReductionScale (juce::Graphics&) const;

    const Type type;
    const bool compact;
    const bool showLabels;
    float levels[2];
    int barCount;
    const int topMargin;
    const int divisions;
    float divisionHeight = 0.0f;
    MeterBar bars[2];
    bool bright = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LevelMeter)
};

} // namespace orva
