/*
 * Names each network by its number in two digits and gives it an id one lower: number 3 becomes
 * "03" with id 2.
 */
#include "WirelessNetwork.h"

#include "Parameter.h"
#include "NodeKind.h"

namespace orva
{

WirelessNetwork::WirelessNetwork (int number)
    : TreeNode (number, "%02d", NodeKind::status, number - 1)
{
    ssid = appendChild (Parameter::text ("ssid", 0, 32));
    strength = appendChild (Parameter::integer ("strength", 1, 0, 100));
    flags = appendChild (Parameter::integer ("flags", 2, 0, 7, "%%%03b"));
}

} // namespace orva
