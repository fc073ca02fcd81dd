/*
 * Builds one listing entry from two children: a type word, FILE or DIR, and a name of at most 128
 * bytes.
 */
#include "RecorderFileEntry.h"

#include "Parameter.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const entryTypes[] = { "FILE", "DIR" };
}

RecorderFileEntry::RecorderFileEntry (int number)
    : TreeNode (number, "%03d", NodeKind::usbListing, number - 1)
{
    type = appendChild (Parameter::enumeration ("type", 0, entryTypes));
    name = appendChild (Parameter::text ("name", 1, 128));
}

} // namespace orva
