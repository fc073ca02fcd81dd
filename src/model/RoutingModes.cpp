/*
 * Maps each cell of a routing matrix to a source index, and each row to the parameter that holds
 * its choice. Sizes, labels and headings come from the mode and model class alone; no state is
 * kept. Columns are checked against columnCount and then translated by columnToIndex, which
 * sourceOfColumn and lights share, so the source a column stands for and the cell that lights
 * agree. source and tap look up the parameters in the mixer tree and the local state.
 */
#include "RoutingModes.h"

#include "EditorState.h"
#include "MixerRoot.h"
#include "Parameter.h"
#include "RoutedOutput.h"
#include "Strip.h"
#include "StripConfig.h"

#include <cstdio>

namespace orva
{

namespace
{
    constexpr const char* tabs[] = { "Input", "USB Returns", "USB Sends", "Strata", "Aux Out", "Main Out" };

    // A label's position is the source index itself, since output modes use columns untranslated.
    // headings repeats the group starts 16, 18, 26, 32, 36 and 38, so both must change together.
    constexpr const char* signalLabels[] = {
        "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15", "16",
        "L", "R", "1L", "1R", "2L", "2R", "3L", "3R", "4L", "4R", "1", "2", "3", "4", "5", "6",
        "1", "2", "3", "4", "L", "R",
        "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15", "16", "17", "18"
    };
    // The full length of signalLabels, and its length before the USB labels. Models without USB
    // stop early in the same table, so the USB labels have to stay last.
    constexpr int signalColumns = 56, signalColumnsWithoutUsb = 38;

    constexpr const char* mainLabels[] = { "Main L/R", "Monitor", "USB 1/2", "USB 3/4", "USB 5/6", "USB 7/8",
                                           "USB 9/10", "USB 11/12", "USB 13/14", "USB 15/16", "USB 17/18" };

    constexpr const char* returnPairLabels[] = { "Aux L/R", "FX1 L/R", "FX2 L/R", "FX3 L/R", "FX4 L/R" };

    // Inputs 13 to 16 do not exist on the smallest model: its last three
    // columns stand for L, R and OFF.
    constexpr int smallestModel = 3, smallestInputs = 12, inputSourceL = 16;

    bool withUsb (int modelClass) noexcept { return modelClass <= 1; }

    std::string twoDigits (int n)
    {
        char text[8];
        std::snprintf (text, sizeof (text), "%02d", n);
        return text;
    }

    // The row is added to this start: USB send row 3 is output 24 + 3 = 27. Input and USB return
    // modes have no outputs and would fall into the default, so callers handle them first.
    int firstOutput (int mode) noexcept
    {
        switch (mode)
        {
            case RoutingModes::usbSends: return RoutedOutput::firstUsb;
            case RoutingModes::strata:   return RoutedOutput::firstLoom;
            case RoutingModes::auxOut:   return RoutedOutput::firstAux;
            default:                     return RoutedOutput::firstMain;
        }
    }

    // Source indices keep room for 16 inputs on every model, so on the smallest one column 12
    // becomes 16 and column 14 becomes 18. Return rows pick stereo pairs: columns 6 and 7 both
    // give 3.
    int columnToIndex (int mode, int modelClass, int row, int column) noexcept
    {
        if (mode == RoutingModes::input && modelClass == smallestModel && column >= smallestInputs)
            return column + 4;
        if (mode == RoutingModes::usbReturns && row >= Strip::inputCount)
            return column / 2;
        return column;
    }
}

const char* RoutingModes::tabText (int mode) noexcept
{
    return mode >= 0 && mode < modeCount ? tabs[mode] : "";
}

std::vector<int> RoutingModes::modesOf (int modelClass)
{
    if (withUsb (modelClass))
        return { input, usbReturns, usbSends, strata, auxOut, mainOut };
    return { input, auxOut, mainOut };
}

int RoutingModes::rowCount (int mode, int modelClass) noexcept
{
    switch (mode)
    {
        case input:      return Strip::inputCount;
        case usbReturns: return Strip::firstBus;
        case usbSends:   return RoutedOutput::usbCount;
        case strata:     return RoutedOutput::loomCount;
        case auxOut:     return withUsb (modelClass) ? RoutedOutput::auxCount : modelClass == 2 ? 4 : 2;
        case mainOut:    return RoutedOutput::mainCount;
        default:         return 0;
    }
}

int RoutingModes::columnCount (int mode, int modelClass) noexcept
{
    switch (mode)
    {
        case input:      return modelClass == smallestModel ? 15 : 19;
        case usbReturns: return 18;
        case usbSends:
        case strata:     return signalColumns;
        case auxOut:     return withUsb (modelClass) ? signalColumns : signalColumnsWithoutUsb;
        // Without USB only the first two mainLabels remain, "Main L/R" and "Monitor".
        case mainOut:    return withUsb (modelClass) ? 11 : 2;
        default:         return 0;
    }
}

std::string RoutingModes::rowLabel (int mode, int row)
{
    switch (mode)
    {
        case input:      return "Channel " + std::to_string (row + 1);
        // Rows 16 to 20 are the stereo returns, so row 17 reads "FX1 L/R".
        case usbReturns: return row < Strip::inputCount ? "Channel " + std::to_string (row + 1)
                                                        : returnPairLabels[(row - Strip::inputCount) % 5];
        case usbSends:   return "USB " + std::to_string (row + 1);
        case strata:     return "Strata " + std::to_string (row + 1);
        case auxOut:     return "Aux " + std::to_string (row + 1);
        case mainOut:    return row == 0 ? "Main" : "Phones";
        default:         return {};
    }
}

std::string RoutingModes::columnLabel (int mode, int modelClass, int column)
{
    // This check must come first, because the cases below index their label tables with the column
    // directly.
    if (column < 0 || column >= columnCount (mode, modelClass))
        return {};

    switch (mode)
    {
        case input:
        {
            const int inputs = modelClass == smallestModel ? smallestInputs : Strip::inputCount;
            if (column < inputs)
                return twoDigits (column + 1);
            // Off is the last column on every model: 12 + 2 = 14 on the smallest, 18 elsewhere.
            // Tested after the USB case, it would read "19" there.
            if (column == inputs + 2)
                return "Off";
            if (withUsb (modelClass))
                return twoDigits (column + 1);
            return column == inputs ? "L" : "R";
        }
        case usbReturns: return twoDigits (column + 1);
        case mainOut:    return mainLabels[column];
        default:         return signalLabels[column];
    }
}

std::vector<RoutingModes::Heading> RoutingModes::headings (int mode, int modelClass)
{
    switch (mode)
    {
        case input:
            if (withUsb (modelClass))
                return { { "Analog Input", 0 }, { "Line", 16 } };
            return { { "Analog Input", 0 }, { "USB", modelClass == smallestModel ? smallestInputs : 16 } };
        case usbReturns:
            return { { "USB Input", 0 } };
        case usbSends:
        case strata:
        case auxOut:
        {
            std::vector<Heading> h { { "Channel", 0 }, { "Aux In", 16 }, { "FX", 18 }, { "Bus", 26 },
                                     { "Effect", 32 }, { "Main", 36 } };
            if (columnCount (mode, modelClass) == signalColumns)
                h.push_back ({ "USB", 38 });
            return h;
        }
        default:
            return {};
    }
}

Parameter* RoutingModes::source (MixerRoot& mixer, int mode, int row) noexcept
{
    // Class 0 has the highest row counts, so this guards the arrays and not the model in use: aux
    // row 5 resolves even where only two rows are shown. An unknown mode has no rows and ends
    // here.
    if (row < 0 || row >= rowCount (mode, 0))
        return nullptr;

    switch (mode)
    {
        case input:      return mixer.channels[row]->config->insrc;
        case usbReturns: return mixer.channels[row]->config->rtnsrc;
        default:         return mixer.outputs[firstOutput (mode) + row]->src;
    }
}

// Input and USB return rows share one tap per mode, whatever the row. Send rows use their output's
// own tap, or null when the row is out of range.
Parameter* RoutingModes::tap (MixerRoot& mixer, EditorState& local, int mode, int row) noexcept
{
    switch (mode)
    {
        case input:      return local.routing->intap;
        case usbReturns: return local.routing->usbtap;
        case mainOut:    return row == 0 ? local.routing->maintap : local.routing->phontap;
        default:         return row >= 0 && row < rowCount (mode, 0) ? mixer.outputs[firstOutput (mode) + row]->pos : nullptr;
    }
}

int RoutingModes::sourceOfColumn (const Parameter& src, int mode, int modelClass, int row, int column) noexcept
{
    if (column < 0 || column >= columnCount (mode, modelClass))
        return -1;

    const int index = columnToIndex (mode, modelClass, row, column);
    // The limit comes from the row's own parameter: with a maxIndex of 37, column 38 gives -1
    // although the matrix shows it.
    return index <= src.maxIndex ? index : -1;
}

bool RoutingModes::lights (int mode, int modelClass, int row, int column, int sourceIndex) noexcept
{
    return column >= 0 && column < columnCount (mode, modelClass)
        && columnToIndex (mode, modelClass, row, column) == sourceIndex;
}

// Searching the columns avoids a separate inverse mapping. On the smallest model input index 13 is
// not offered, since columns 11 and 12 stand for 11 and 16.
bool RoutingModes::offers (const Parameter& src, int mode, int modelClass, int row, int sourceIndex) noexcept
{
    for (int c = 0; c < columnCount (mode, modelClass); ++c)
        if (sourceOfColumn (src, mode, modelClass, row, c) == sourceIndex)
            return true;
    return false;
}

bool RoutingModes::hasTapChoice (const Parameter* tapParam) noexcept
{
    // tap returns null for a send row out of range, hence the null test.
    return tapParam != nullptr && tapParam->positionCount() == 11;
}

} // namespace orva
