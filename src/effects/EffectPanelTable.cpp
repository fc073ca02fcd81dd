/*
 * Finds the table row that serves a type and derives from it how many controls a page has, which
 * parameter stands behind each position and where each control lies. Positions lead to parameters
 * either by page offset or by the names in the row's binding. placesFor lays out the positions of
 * page 0, and boundParameter later resolves the same positions for any page, so both have to count
 * them alike. Within an area, placeGroup sets switches and selectors in side columns and spreads
 * the rest in a grid. The constant row table is the one shared state; everything else is computed
 * anew at each call.
 */
#include "EffectPanelTable.h"

#include "model/EffectTypes.h"
#include "controls/Palette.h"

#include <cstring>

namespace orva
{

namespace
{
    using K = EffectPanelTable::Kind;
    using Panel = EffectPanelTable::Panel;
    namespace P = Palette;

    // Two printed lines of 12 pixels, the name over the value, as EffectPanel::paint divides them.
    constexpr int legendHeight = 24;
    constexpr int titleDepth = 30;
    constexpr int margin = 16;
    constexpr int sideColumnWidth = 96;
    // Five lines share the 202 pixels of the front, 40 each, and a switch with its texts reaches
    // 34 pixels down; six lines would leave 33.
    constexpr int switchesPerColumn = 5;
    // The width of 110 also has to hold a value display of 100, because displays are capped by it
    // too.
    constexpr int maxKnobCell = 96, maxKnobCellWidth = 110;
    constexpr int needleRoom = 190, buttonRoom = 212, barRoom = 120, bandRoom = 190;
    constexpr int displayWidth = 100, displayHeight = 22;

    // Compares lengths as well as letters, so ENH does not match ENH2 and rows with similar words
    // can stand in either order.
    bool hasWord (const char* words, const char* word)
    {
        const auto length = std::strlen (word);
        for (const char* p = words; *p != 0;)
        {
            const char* end = std::strchr (p, ' ');
            const auto n = end != nullptr ? (std::size_t) (end - p) : std::strlen (p);
            if (n == length && std::strncmp (p, word, n) == 0)
                return true;
            // Steps over the blank behind the word; the last word has none, and p then stops on
            // the terminating zero.
            p += n + (end != nullptr ? 1 : 0);
        }
        return false;
    }

    /** The word at a position of a blank-separated list in [begin, end). */
    juce::String wordAt (const char* begin, const char* end, int position)
    {
        auto words = juce::StringArray::fromTokens (juce::String (juce::CharPointer_UTF8 (begin), juce::CharPointer_UTF8 (end)), " ", "");
        words.removeEmptyStrings(); // the blanks round the " | " marks
        return position >= 0 && position < words.size() ? words[position] : juce::String();
    }

    /** Page page of a binding list: the text between its " | " marks. */
    bool pageOfBinding (const char* binding, int page, const char*& begin, const char*& end)
    {
        // For page 1 of "A B | C D" the range starts behind the mark, at the blank before C, and
        // ends at the terminating zero. With too few marks begin is left null and the result is
        // false, so callers asking for a later page have to test it; page 0 cannot fail.
        begin = binding;
        for (int k = 0; k < page; ++k)
        {
            begin = std::strchr (begin, '|');
            if (begin == nullptr)
                return false;
            ++begin;
        }
        end = std::strchr (begin, '|');
        if (end == nullptr)
            end = begin + std::strlen (begin);
        return true;
    }

    /** Where the controls go: below the title, inside the rack ears. */
    juce::Rectangle<int> frontArea() noexcept
    {
        // Gives 726 x 202 at (16, 30), which ends 6 pixels above the lower edge.
        return { margin, titleDepth, EffectPanelTable::width - 2 * margin, EffectPanelTable::height - titleDepth - 6 };
    }

    // The result also decides the region: placeGroup puts whatever differs from the row's
    // continuous kind into the side columns.
    K kindOf (int type, int index, const EffectPanelTable::Row& row)
    {
        const auto* d = EffectTypes::definition (type, index);
        // A position without a definition still gets a control of the continuous kind, which keeps
        // its place in the grid.
        if (d == nullptr)
            return row.continuous;
        // A number with two values (a lock, say) is a switch like OFF / ON.
        if (d->steps == 2)
            return K::toggle;
        // This comes after the two-value test, so a list of two words stays a switch even in a row
        // that turns its lists with knobs.
        if (! d->isEnumeration() || row.turnsWords)
            return row.continuous;
        return K::selector;
    }
}

const std::vector<EffectPanelTable::Row>& EffectPanelTable::rows()
{
    // Built on the first call and kept for the rest of the run, which lets rowFor hand out
    // references into it. The first row doubles as the answer for unknown types, so its position
    // matters.
    static const std::vector<Row> table = {
        { Panel::hallReverb,         "HALL CHAM ROOM RPLT AMBI", P::faceReverb,     K::fader, 6, 6 },
        { Panel::plateReverb,        "PLAT",                     P::faceReverb,     K::knob,  0, 6 },
        { Panel::gatedReverb,        "GATE",                     P::faceReverb,     K::knob,  0, 5 },
        { Panel::reverseReverb,      "RVRS",                     P::faceReverb,     K::knob,  0, 5 },
        // Value displays over the front, the level bars at the left.
        { Panel::vintageRoom,        "VRM",                      P::faceReverb,     K::display, 0, 4, false, 0, 0, 0, 0, nullptr, 0, barRoom },
        { Panel::vintageReverb,      "VREV",                     P::faceReverb,     K::fader, 6, 4, false, 430, 34, 54, 200,
          "Decay LoMult HiMult Mod Vintage Output | PreDelay LoCut HiCut Level Vintage Output" },
        { Panel::chorus,             "CRS FLNG PHAS",            P::faceModulation, K::knob,  0, 6, false, 167, 43, 77, 94 },
        { Panel::stereoPitch,        "PIT",                      P::facePitch,      K::knob,  0, 6 },
        { Panel::dualPitch,          "PIT2",                     P::facePitch,      K::knob,  0, 6 },
        { Panel::effectWithReverb,   "CR/R FL/R D/RV",           P::faceModulation, K::knob,  0, 6 },
        { Panel::dualEffect,         "D/CR D/FL",                P::faceDelay,      K::knob,  0, 6, false, 0, 0, 0, 0, nullptr, 0, 0, true },
        { Panel::modDelay,           "MODD",                     P::faceDelay,      K::knob,  10, 5, false, 0, 0, 0, 0,
          "Time Feedback FeedLC FeedHC Depth Speed Decay Damp Balance Mix", 0, buttonRoom },
        { Panel::stereoDelay,        "DLY",                      P::faceDelay,      K::knob,  0, 5 },
        { Panel::threeTapDelay,      "3TAP",                     P::faceDelay,      K::knob,  0, 6 },
        { Panel::fourTapDelay,       "4TAP",                     P::faceDelay,      K::knob,  0, 6 },
        { Panel::graphicEq,          "GEQ GEQ2 TEQ TEQ2",        P::faceEq,         K::fader, 32, 32 },
        { Panel::rotarySpeaker,      "ROTA",                     P::faceModulation, K::knob,  0, 6 },
        { Panel::waveDesigner,       "WAVD",                     P::faceDynamics,   K::knob,  0, 3, true },
        { Panel::limiter,            "LIM",                      P::faceDynamics,   K::fader, 0, 6 },
        { Panel::enhancer,           "ENH",                      P::faceColour,     K::knob,  0, 8 },
        { Panel::dualEnhancer,       "ENH2",                     P::faceColour,     K::knob,  8, 7 },
        { Panel::exciter,            "EXC EXC2",                 P::faceColour,     K::knob,  7, 6 },
        { Panel::guitarAmp,          "AMP AMP2",                 P::faceDrive,      K::knob,  9, 8 },
        { Panel::tubeStage,          "DRV DRV2",                 P::faceDrive,      K::knob,  10, 5 },
        { Panel::stereoImager,       "IMG",                      P::faceColour,     K::knob,  0, 7 },
        { Panel::autoPan,            "PAN",                      P::faceModulation, K::knob,  0, 5 },
        { Panel::moodFilter,         "FILT",                     P::faceModulation, K::knob,  0, 5 },
        { Panel::deesser,            "DES DES2",                 P::faceDynamics,   K::knob,  0, 4 },
        { Panel::programEq,          "P1A P1A2",                 P::faceEq,         K::knob,  11, 5 },
        { Panel::midrangeEq,         "PQ5 PQ5S",                 P::faceEq,         K::knob,  9, 4 },
        { Panel::fairCompressor,     "FAC FAC1M FAC2",           P::faceDynamics,   K::knob,  7, 3, false, 0, 0, 0, 0, nullptr, 0, needleRoom },
        { Panel::leisureCompressor,  "LEC LEC2",                 P::faceDynamics,   K::knob,  5, 3, false, 0, 0, 0, 0, nullptr, 0, needleRoom },
        // The ratio is the unit's row of buttons, the last parameter of a layer.
        { Panel::ultimoCompressor,   "ULC ULC2",                 P::faceDynamics,   K::knob,  6, 4, false, 0, 0, 0, 0, nullptr, 1, needleRoom },
        { Panel::sonicMaximizer,     "SON",                      P::faceColour,     K::knob,  0, 3, true },
        { Panel::stereoEdison,       "EDI",                      P::faceColour,     K::knob,  0, 5 },
        { Panel::subOctaver,         "SUB",                      P::facePitch,      K::knob,  0, 4, true },
        { Panel::dimensionChorus,    "DIMC",                     P::faceModulation, K::knob,  0, 4 },
        // The chosen band's Thr, Gain and Lock are bound to band 1 here;
        // the panel moves them to the band chosen.
        { Panel::combinator,         "CMB CMB2",                 P::faceDynamics,   K::knob,  29, 5, false, 0, 0, 0, 0,
          "Mix Attack Release SBC XOSpc Ratio Thresh Gain Thr1 Gain1 On Slope SBCOn AutoRel Lock1 | "
          "Mix Attack Release SBC XOSpc Ratio Thresh Gain Thr1 Gain1 On Slope SBCOn AutoRel Lock1",
          0, bandRoom, true },
    };
    return table;
}

const EffectPanelTable::Row& EffectPanelTable::rowFor (int type) noexcept
{
    const char* word = EffectTypes::word (type);
    for (const auto& row : rows())
        if (*word != 0 && hasWord (row.words, word))
            return row;
    // Reached for an empty word as well as for a word that no row lists.
    return rows().front();
}

// These lists are separate from the table: a type named in them also needs perPage or a binding in
// its row. Without either, controlsPerPage returns all parameters, page 1 starts past the last one
// and its controls stay hidden.
int EffectPanelTable::pageCount (int type) noexcept
{
    const char* word = EffectTypes::word (type);
    if (*word == 0)
        return 1;
    if (hasWord ("CHAM ROOM RPLT", word))
        return 3;
    if (hasWord ("HALL AMBI VREV GEQ2 TEQ2 ENH2 EXC2 AMP2 DRV2 P1A2 PQ5S FAC1M FAC2 LEC2 ULC2 CMB2", word))
        return 2;
    return 1;
}

int EffectPanelTable::controlsPerPage (int type) noexcept
{
    const int n = EffectTypes::effectParameterCount (type);
    const auto& row = rowFor (type);
    if (row.binding != nullptr)
    {
        const char* begin = nullptr;
        const char* end = nullptr;
        // The first page sets the count for all, so the pages of a binding should list equally
        // many names: VREV has 6 on both, CMB2 has 15.
        pageOfBinding (row.binding, 0, begin, end);
        int count = 0;
        while (wordAt (begin, end, count).isNotEmpty())
            ++count;
        return count;
    }
    // perPage 0 means all parameters. A one-page type can share its row with a paged one and must
    // not lose controls by it: with 8 parameters and perPage 6, it gets 8 on its single page,
    // while the paged type gets 6 on each.
    return row.perPage > 0 ? juce::jmax (row.perPage, pageCount (type) == 1 ? n : 0) : n;
}

int EffectPanelTable::boundParameter (int type, int page, int position) noexcept
{
    const auto& row = rowFor (type);
    if (row.binding == nullptr)
    {
        // With 6 controls per page, position 2 of page 1 is parameter 8. A one-page type ignores
        // the page, and positions past the last parameter give -1.
        const int index = (pageCount (type) > 1 ? page * controlsPerPage (type) : 0) + position;
        return index < EffectTypes::effectParameterCount (type) ? index : -1;
    }

    const char* begin = nullptr;
    const char* end = nullptr;
    if (! pageOfBinding (row.binding, page, begin, end))
        return -1;

    // On page 1 of a layered type, Ratio matches a parameter called Ratio or RatioB, whichever has
    // the lower index, so a parameter without a layer letter is found from both pages.
    const auto name = wordAt (begin, end, position);
    const auto layered = EffectTypes::isLayeredEffect (type) ? name + juce::String::charToString ((juce::juce_wchar) ('A' + page))
                                                             : name;
    // A position past the page's last name gives an empty name, which skips the search and returns
    // -1.
    for (int i = 0; name.isNotEmpty() && i < EffectTypes::effectParameterCount (type); ++i)
        if (const juce::String defined (EffectTypes::definition (type, i)->name); defined == name || defined == layered)
            return i;
    return -1;
}

std::vector<EffectPanelTable::Place> EffectPanelTable::placesFor (int type)
{
    const auto& row = rowFor (type);
    // The class's own parameters are the last positions of a page: ULC2 has 6 per page, so 0 to 4
    // get places here and 5 does not.
    const int count = controlsPerPage (type) - row.own;
    auto front = frontArea();
    // Takes off the same strip that roomFor returns, so the two have to agree on where the front
    // begins.
    front.removeFromLeft (row.room);
    std::vector<Place> places;

    if (row.bothLayers)
    {
        const int half = count / 2;
        auto area = front;
        // removeFromLeft also shrinks area, so the second group gets what remains and has to come
        // after. On a 726 pixel front each half is 363 less a margin of 16, which leaves 32 pixels
        // between the layers; an odd count puts the extra control at the right.
        placeGroup (places, row, type, 0, half, area.removeFromLeft (front.getWidth() / 2).withTrimmedRight (margin));
        placeGroup (places, row, type, half, count - half, area.withTrimmedLeft (margin));
    }
    else
        placeGroup (places, row, type, 0, count, front);

    return places;
}

juce::Rectangle<int> EffectPanelTable::roomFor (int type) noexcept
{
    return frontArea().withWidth (rowFor (type).room);
}

void EffectPanelTable::placeGroup (std::vector<Place>& places, const Row& row, int type, int first, int count,
                                   juce::Rectangle<int> area)
{
    // Both lists hold positions on the page, in rising order. The kinds are looked up for page 0
    // alone, and the other pages reuse the resulting controls.
    std::vector<int> continuous, switches;
    for (int i = first; i < first + count; ++i)
        (kindOf (type, boundParameter (type, 0, i), row) == row.continuous ? continuous : switches).push_back (i);

    // Switches and word selectors stand in columns at the right, the
    // continuous controls share what is left.
    // A front of switches alone has them in its middle.
    const int sideColumns = ((int) switches.size() + switchesPerColumn - 1) / switchesPerColumn;
    // The column count is rounded up, so 6 switches take 2 columns or 192 pixels. Taking them off
    // the right narrows area, and the grid below relies on that.
    auto side = continuous.empty() ? area.withSizeKeepingCentre (sideColumns * sideColumnWidth, area.getHeight())
                                   : area.removeFromRight (sideColumns * sideColumnWidth);
    for (int k = 0; k < (int) switches.size(); ++k)
    {
        const int i = switches[(size_t) k];
        const auto kind = kindOf (type, boundParameter (type, 0, i), row);
        const int column = k / switchesPerColumn, line = k % switchesPerColumn;
        const int cellHeight = side.getHeight() / switchesPerColumn;
        const juce::Rectangle<int> cell (side.getX() + column * sideColumnWidth, side.getY() + line * cellHeight,
                                         sideColumnWidth - 8, cellHeight);
        const int w = kind == K::toggle ? 30 : cell.getWidth();
        const juce::Rectangle<int> control (cell.getX(), cell.getY() + 2, w, 18);
        places.push_back ({ i, kind, control, { cell.getX() + (kind == K::toggle ? w + 4 : 0), cell.getY() + 20,
                                                cell.getWidth() - (kind == K::toggle ? w + 4 : 0), 14 } });
        // Replaces the legend just stored. Its 32 pixels hold the name in the upper 18 and the
        // chosen word in the 14 below, as paint divides them.
        if (kind == K::toggle) // the name beside the switch, a chosen word under the name
            places.back().legend = { cell.getX() + w + 4, cell.getY() + 2, cell.getWidth() - w - 4, 32 };
    }

    const int n = (int) continuous.size();
    if (n == 0)
        return;

    area.removeFromRight (n > 0 && sideColumns > 0 ? 8 : 0);
    // The result is a divisor below and must not be zero: n is at least 1 after the return above,
    // and every row gives one column or more.
    int columns = juce::jmin (row.columns, n);
    // Seven controls at 6 columns need 2 lines; the recount further down then sets them as 4 and 3
    // instead of 6 and 1.
    int lines = (n + columns - 1) / columns;
    // Three lines have 67 pixels each, enough for a knob of 39, while a fourth would shrink it to
    // 22. So 20 knobs at 6 columns become 3 lines of up to 7.
    if (row.continuous == K::knob && lines > 3)
    {
        lines = 3;
        columns = (n + lines - 1) / lines;
    }

    // The same number of controls in every line as far as they go.
    columns = (n + lines - 1) / lines;

    // A fixed grid takes its origin and cell size from the row and ignores area, so neither room
    // nor the switch columns move it.
    const bool fixed = row.dx > 0;
    int cellWidth = fixed ? row.dx : area.getWidth() / columns;
    int cellHeight = fixed ? row.dy : area.getHeight() / lines;
    // Faders are left out because they use the full height. Twelve knobs in 6 columns on an empty
    // front have their cells of 121 x 101 cut to 110 x 96, and the block of 660 x 192 is centred.
    if (! fixed && row.continuous != K::fader)
    {
        // Knobs keep their size and gather in the middle of the front.
        cellWidth = juce::jmin (cellWidth, maxKnobCellWidth);
        cellHeight = juce::jmin (cellHeight, maxKnobCell);
        area = area.withSizeKeepingCentre (cellWidth * columns, cellHeight * lines);
    }

    for (int k = 0; k < n; ++k)
    {
        // Lines fill from left to right in position order, so a shorter last line leaves its gap
        // at the right.
        const int column = k % columns, line = k / columns;
        const int x = fixed ? row.x + column * cellWidth : area.getX() + column * cellWidth;
        const int y = fixed ? row.y + line * cellHeight : area.getY() + line * cellHeight;
        juce::Rectangle<int> control;

        if (fixed)
        {
            const int size = juce::jmin (56, cellHeight - legendHeight - 4);
            control = row.continuous == K::fader ? juce::Rectangle<int> (x, y, juce::jmin (30, cellWidth - 4), cellHeight - legendHeight - 2)
                                                 : juce::Rectangle<int> (x, y, size, size);
            // The control starts at the cell's left edge here, so the legend is centred on the
            // control instead of the cell: a VREV fader at x 430 is 30 wide, and its 54 pixel
            // legend runs from 418 to 472.
            places.push_back ({ continuous[(size_t) k], row.continuous, control,
                                { control.getCentreX() - cellWidth / 2, control.getBottom() + 1, cellWidth, legendHeight } });
            continue;
        }

        if (row.continuous == K::fader)
        {
            const int w = juce::jmin (30, cellWidth - 4);
            // The 26 pixels taken off are the legend's 24, one above it and one below.
            control = { x + (cellWidth - w) / 2, y, w, cellHeight - legendHeight - 2 };
        }
        else if (row.continuous == K::display)
            control = { x + (cellWidth - displayWidth) / 2, y + 4, displayWidth, displayHeight };
        else
        {
            // The largest square, up to 56, that keeps 6 pixels free at each side and the legend's
            // height below.
            const int size = juce::jmin (56, cellWidth - 12, cellHeight - legendHeight - 4);
            control = { x + (cellWidth - size) / 2, y + 2, size, size };
        }

        // The legend is one pixel in from each side of its cell, so neighbouring texts stay 2
        // pixels apart.
        places.push_back ({ continuous[(size_t) k], row.continuous, control,
                            { x + 1, control.getBottom() + 1, cellWidth - 2, legendHeight } });
    }
}

} // namespace orva
