/*
 * Builds one directory listing entry, a type and a name; entry 1 is named "001" and has id 0.
 */
#include "Cdirentry.h"

#include "Cparam.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const entryTypes[] = { "FILE", "DIR" };
}

Cdirentry::Cdirentry (int number)
    : Cnode (number, "%03d", NodeKind::usbListing, number - 1)
{
    type = appendChild (Cparam::enumeration ("type", 0, entryTypes));
    name = appendChild (Cparam::text ("name", 1, 128));
}

} // namespace orva
