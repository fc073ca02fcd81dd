/*
 * Keeps the connection state of a mixer as parameters and converts six network addresses between
 * dotted text and the four octet parameters of each address in a working copy of the preferences.
 * An edit of an address text arrives in childChanged(), which parses all six texts into the
 * working copy; formatAddresses() goes the other way. The formatting flag separates the two
 * directions, so that texts being written are not parsed. Without a working copy both conversions
 * do nothing.
 */
#include "NetworkSetupState.h"

#include "Parameter.h"
#include "MixerPreferences.h"
#include "NodeKind.h"
#include "TextFormat.h"
#include "TextReader.h"

namespace orva
{

namespace
{
    /** Reads "a.b.c.d"; false unless all four numbers are there. */
    bool readDotted (const char* text, int (&bytes)[4]) noexcept
    {
        int length = 0;
        while (text[length] != 0)
            ++length;

        int position = 0;
        for (int k = 0; k < 4; ++k)
        {
            // A dot is required before each number but the first, so "192.168" fails at the third
            // round because the text has ended.
            if (k > 0)
            {
                if (position >= length || text[position] != '.')
                    return false;
                ++position;
            }

            // Only a digit may start a number, so a sign, a space or a second dot, as in "1..2.3",
            // is refused before readInteger() sees it.
            if (position < length && (text[position] < '0' || text[position] > '9'))
                return false;

            const int used = TextReader::readInteger (text + position, length - position, bytes[k]);
            if (used == 0)
                return false;
            position += used;
        }
        return true;
    }

    void formatAddress (Parameter& text, const MixerPreferences::Address& address) noexcept
    {
        char buffer[32];
        const int length = TextFormat::format (buffer, "%d.%d.%d.%d",
                                               address.octets[0]->getIndex(), address.octets[1]->getIndex(),
                                               address.octets[2]->getIndex(), address.octets[3]->getIndex());
        text.setText (buffer, length);
    }

    void parseAddress (const Parameter& text, const MixerPreferences::Address& address) noexcept
    {
        char dotted[32];
        text.copyText (dotted, (int) sizeof (dotted));
        // The numbers go into a local array first, because readDotted() may have stored some of
        // them before it fails. The octets are touched only after all four were read, so a
        // half-typed address changes nothing.
        int bytes[4] {};
        if (! readDotted (dotted, bytes))
            return;
        for (int k = 0; k < 4; ++k)
            address.octets[k]->setIndex (bytes[k]); // clamped to 0..255
    }
}

NetworkSetupState::NetworkSetupState (int nodeId)
    : TreeNode ("network", NodeKind::localGroup, nodeId)
{
    connect = appendChild (Parameter::integer ("connect", 0, 0, 1));
    sync = appendChild (Parameter::integer ("sync", 1, 0, 1));
    xname = appendChild (Parameter::text ("xname", 2, 24));
    xmodel = appendChild (Parameter::text ("xmodel", 3, 16));
    version = appendChild (Parameter::text ("version", 4, 32));
    status = appendChild (Parameter::integer ("status", 5, 0, 3));
    syncDir = appendChild (Parameter::integer ("sync_dir", 6, 0, 2));
    serverv = appendChild (Parameter::text ("serverv", 7, 16));
    ipaddr = appendChild (Parameter::text ("ipaddr", 8, 16));

    // The ids interleave from firstAddressId: lanip gets 9, 11 and 13, isip gets 10, 12 and 14.
    // childChanged() relies on the six ids being contiguous.
    for (int k = 0; k < addressTexts; ++k)
    {
        lanip[k] = appendChild (Parameter::text ("lanip", firstAddressId + 2 * k, 16));
        isip[k] = appendChild (Parameter::text ("isip", firstAddressId + 2 * k + 1, 16));
    }
}

void NetworkSetupState::childChanged (int childId)
{
    if (childId >= firstAddressId && childId < firstAddressId + 2 * addressTexts && ! formatting)
        parseAddresses();
}

void NetworkSetupState::formatAddresses() noexcept
{
    if (workingCopy == nullptr)
        return;

    // While the flag is set, childChanged() ignores the texts written here. Otherwise the first
    // new text would cause all six to be parsed, and the five still old ones would overwrite
    // addresses in the working copy before they were formatted.
    formatting = true;
    formatAddress (*lanip[0], workingCopy->lanAddr);
    formatAddress (*lanip[1], workingCopy->lanMask);
    formatAddress (*lanip[2], workingCopy->lanGateway);
    formatAddress (*isip[0], workingCopy->isAddr);
    formatAddress (*isip[1], workingCopy->isMask);
    formatAddress (*isip[2], workingCopy->isGateway);
    formatting = false;
}

void NetworkSetupState::parseAddresses() noexcept
{
    if (workingCopy == nullptr)
        return;

    // All six are parsed whichever one was edited. The pairing and order must match
    // formatAddresses(), or an address would come back as a mask or gateway.
    parseAddress (*lanip[0], workingCopy->lanAddr);
    parseAddress (*lanip[1], workingCopy->lanMask);
    parseAddress (*lanip[2], workingCopy->lanGateway);
    parseAddress (*isip[0], workingCopy->isAddr);
    parseAddress (*isip[1], workingCopy->isMask);
    parseAddress (*isip[2], workingCopy->isGateway);
}

} // namespace orva
