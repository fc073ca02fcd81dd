#pragma once

#include <string>
#include <vector>

namespace orva
{

class EditorState;
class MixerRoot;
class Parameter;

/** What the routing matrix of each destination group shows: its rows (the
    destinations), its columns (the sources) with their labels and group
    headings, and which source a column stands for, per model class. Scene
    files use the same table to tell a source the model in use lacks. */
class RoutingModes
{
public:
    enum Mode { input, usbReturns, usbSends, strata, auxOut, mainOut, modeCount };

    struct Heading
    {
        const char* text;
        int firstColumn;
    };

    static const char* tabText (int mode) noexcept;
    /** The modes the model class has, in tab order. */
    static std::vector<int> modesOf (int modelClass);

    static int rowCount (int mode, int modelClass) noexcept;
    static int columnCount (int mode, int modelClass) noexcept;
    static std::string rowLabel (int mode, int row);
    static std::string columnLabel (int mode, int modelClass, int column);
    /** Each heading runs from its first column to the next heading's. */
    static std::vector<Heading> headings (int mode, int modelClass);

    static Parameter* source (MixerRoot& mixer, int mode, int row) noexcept;
    static Parameter* tap (MixerRoot& mixer, EditorState& local, int mode, int row) noexcept;

    /** The source index a column of a row stands for; -1 when the row's
        source cannot take it (a USB send cannot carry the USB returns). */
    static int sourceOfColumn (const Parameter& source, int mode, int modelClass, int row, int column) noexcept;
    /** Whether a column of a row shows its source index as lit. */
    static bool lights (int mode, int modelClass, int row, int column, int sourceIndex) noexcept;
    /** Whether some column of the row stands for that source index: false
        for a source the model in use lacks. */
    static bool offers (const Parameter& source, int mode, int modelClass, int row, int sourceIndex) noexcept;

    /** The tap parameters with eleven positions can be chosen per row; the
        others are the fixed local values that only colour the cells. */
    static bool hasTapChoice (const Parameter* tap) noexcept;
};

} // namespace orva
