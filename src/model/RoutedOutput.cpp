/*
 * Builds the child parameters of one output, with outputId deciding which sources it offers: ids 0
 * and 1 get the main sources, 2 to 23 the full signal table, and those from 24 its first part.
 */
#include "RoutedOutput.h"

#include "Parameter.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const mainSources[] = {
        "LR", "MON", "U0102", "U0304", "U0506", "U0708", "U0910", "U1112", "U1314", "U1516", "U1718"
    };

    // The index is the position here, so order matters: 16 channels, 10 Aux and Fx, 6 buses, 4
    // sends, L and R make the 38 entries before "U01".
    const char* const signalSources[] = {
        "Ch01", "Ch02", "Ch03", "Ch04", "Ch05", "Ch06", "Ch07", "Ch08",
        "Ch09", "Ch10", "Ch11", "Ch12", "Ch13", "Ch14", "Ch15", "Ch16",
        "AuxL", "AuxR", "Fx1L", "Fx1R", "Fx2L", "Fx2R", "Fx3L", "Fx3R", "Fx4L", "Fx4R",
        "Bus1", "Bus2", "Bus3", "Bus4", "Bus5", "Bus6", "Send1", "Send2", "Send3", "Send4",
        "L", "R",
        "U01", "U02", "U03", "U04", "U05", "U06", "U07", "U08", "U09",
        "U10", "U11", "U12", "U13", "U14", "U15", "U16", "U17", "U18"
    };

    // USB sends cannot carry the USB returns back to the computer, so their
    // sources end after "R".
    constexpr int usbSendSourceCount = 38;

    const char* const taps[] = {
        "AIN", "AIN+M", "IN", "IN+M", "PREEQ", "PREEQ+M", "POSTEQ", "POSTEQ+M", "PRE", "PRE+M", "POST"
    };
}

RoutedOutput::RoutedOutput (int number, int outputId)
    : TreeNode (number, "%02d", NodeKind::routingOutput, outputId)
{
    // Main outputs end here with src alone, leaving pos null.
    if (outputId < firstAux)
    {
        src = appendChild (Parameter::enumeration ("src", 0, mainSources));
        return;
    }

    if (outputId < firstUsb)
        src = appendChild (Parameter::enumeration ("src", 0, signalSources));
    else
        src = appendChild (Parameter::enumeration ("src", 0, usbSendSourceCount, signalSources));

    pos = appendChild (Parameter::enumeration ("pos", 1, taps));
}

} // namespace orva
