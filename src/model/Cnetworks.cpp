/*
 * Builds one scan entry whose printed name counts from 1 while its id is one less: node 01 has id
 * 0.
 */
#include "Cnetworks.h"

#include "Cparam.h"
#include "NodeKind.h"

namespace orva
{

Cnetworks::Cnetworks (int number)
    : Cnode (number, "%02d", NodeKind::status, number - 1)
{
    ssid = appendChild (Cparam::text ("ssid", 0, 32));
    strength = appendChild (Cparam::integer ("strength", 1, 0, 100));
    flags = appendChild (Cparam::integer ("flags", 2, 0, 7, "%%%03b"));
}

} // namespace orva
