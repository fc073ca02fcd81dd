#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** The pictures of the effects, drawn in code so that they stay sharp at
    every GUI scale: the front of an effect unit behind its panel, the small
    picture of a type in the rack, and the lit and dark faces of a switch. */
class EffectArt
{
public:
    static constexpr int pictureWidth = 240, pictureHeight = 67;

    /** The front of a type's unit: its colour, rack ears, the type's name. */
    static void paintFront (juce::Graphics& g, int type, juce::Rectangle<int> area);
    /** The 240 x 67 picture of a type (rack, effects page): a small front
        with as many knobs as the type has parameters, up to a row. */
    static void paintPicture (juce::Graphics& g, int type, juce::Rectangle<int> area);
    /** A switch face of the given size, drawn at twice it for GUI scale 2. */
    static juce::Image switchFace (int width, int height, bool lit);
    /** A film strip of a gain-reduction meter, frames side by side: frame 0
        rests at the right end of the scale, the last frame lies at the left,
        the most reduction. Drawn at twice the size for GUI scale 2. */
    static juce::Image needleStrip (int frames, int width, int height);

private:
    static juce::Colour faceColour (int type);
    /** A type's colour as a lit metal plate: lighter at the top. */
    static void paintPlate (juce::Graphics& g, int type, juce::Rectangle<float> r, float lighter, float darker);
    static void paintScrew (juce::Graphics& g, juce::Point<float> centre, float radius);
};

} // namespace orva
