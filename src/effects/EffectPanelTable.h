#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace orva
{

/** The effect panels that differ only in data: for each panel class the
    types it serves, the colour of its front and how its controls are laid
    out, and from that, for a type, what control shows each parameter and
    where it sits on the 758 x 238 front. */
class EffectPanelTable
{
public:
    static constexpr int width = 758, height = 238;

    enum class Kind { knob, fader, toggle, selector, display };

    /** The panel classes of the rows: a panel with a class of its own is
        made for its entries, the others are laid out by the table alone. */
    enum class Panel
    {
        hallReverb, plateReverb, gatedReverb, reverseReverb, vintageRoom, vintageReverb, chorus, stereoPitch,
        dualPitch, effectWithReverb, dualEffect, modDelay, stereoDelay, threeTapDelay, fourTapDelay,
        graphicEq, rotarySpeaker, waveDesigner, limiter, enhancer, dualEnhancer, exciter, guitarAmp,
        tubeStage, stereoImager, autoPan, moodFilter, deesser, programEq, midrangeEq, fairCompressor,
        leisureCompressor, ultimoCompressor, sonicMaximizer, stereoEdison, subOctaver, dimensionChorus,
        combinator
    };

    /** One panel class. */
    struct Row
    {
        Panel panel;
        const char* words;       // the type words it serves, separated by blanks
        juce::uint32 face;       // the front's colour, a Palette entry
        Kind continuous;         // what shows a parameter that is not a word list
        int perPage;             // controls per page of a paged type
        int columns;             // continuous controls in one row at most
        bool bothLayers = false; // a layered type with one page: layer A left, B right
        int x = 0, y = 0, dx = 0, dy = 0; // a fixed grid for the continuous controls (dx 0: spread)
        /** Panels that bind by list: the parameter names of each page, the
            pages separated by " | " (null: control i shows parameter page
            offset + i). A layered type's page finds a name with its layer's
            letter after it, as its parameters are named. */
        const char* binding = nullptr;
        /** The last parameters of every page that the class shows in a way
            of its own rather than as controls of the table. */
        int own = 0;
        /** Width kept free at the left of the front for the class's own
            displays and buttons. */
        int room = 0;
        /** Lists of more than two words are turned with knobs like the
            other parameters (a display of the class shows the word). */
        bool turnsWords = false;
    };

    /** One control of a panel: the parameter (from the page's offset), its
        kind, its place and the place of its name and value printed under it. */
    struct Place
    {
        int parameter;
        Kind kind;
        juce::Rectangle<int> bounds;
        juce::Rectangle<int> legend;
    };

    static const std::vector<Row>& rows();
    /** The row that serves a type; the first row for a type outside the table. */
    static const Row& rowFor (int type) noexcept;
    /** 1, 2 or 3. */
    static int pageCount (int type) noexcept;
    /** The controls of a page; their parameter indices count from the page's
        offset (0 on the first page). */
    static int controlsPerPage (int type) noexcept;
    /** The parameter (from 0) that the control at a position shows on a
        page; -1 for none. */
    static int boundParameter (int type, int page, int position) noexcept;
    /** Where every control of the type's panel sits, the same on every page. */
    static std::vector<Place> placesFor (int type);
    /** The part of the front a class keeps for itself (empty for none). */
    static juce::Rectangle<int> roomFor (int type) noexcept;

private:
    static void placeGroup (std::vector<Place>& places, const Row& row, int type, int first, int count,
                            juce::Rectangle<int> area);
};

} // namespace orva
