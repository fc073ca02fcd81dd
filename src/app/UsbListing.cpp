#include "UsbListing.h"

#include "model/MixerStatus.h"
#include "model/Parameter.h"
#include "model/RecorderFileEntry.h"
#include "net/MixerConnection.h"
#include "net/SyncLists.h"

#include <algorithm>

namespace orva
{

namespace
{
    constexpr const char* listingNode = "/-stat/usb";
}

UsbListing::UsbListing (MixerConnection& c, MixerStatus& s, std::function<int()> w, std::function<bool()> may)
    : com (c), stat (s), window (std::move (w)), mayRequest (std::move (may))
{
}

UsbListing::~UsbListing()
{
    stopTimer();
}

void UsbListing::read()
{
    outstanding.clear();
    countKnown = false;
    count = next = 0;

    if (mayRequest == nullptr || ! mayRequest())
    {
        stopTimer();
        return;
    }

    // The node's answer carries the folder and the count the mixer lists now.
    ask (listingNode);
    startTimer (stepMs);
}

void UsbListing::ask (const std::string& address)
{
    outstanding[address] = { juce::Time::getMillisecondCounter(), 1 };
    com.requestValue (address.c_str());
}

void UsbListing::timerCallback()
{
    if (mayRequest == nullptr || ! mayRequest())
    {
        stopTimer();
        return;
    }

    forgetAnswered();
    resendLate (juce::Time::getMillisecondCounter());

    if (! countKnown)
    {
        // Answers are applied after they acknowledge their request: the
        // count is read once they are in the tree.
        if (! outstanding.empty() || com.answersWaiting())
            return;
        countKnown = true;
        count = juce::jlimit (0, RecorderFileEntry::count, stat.usbCount->getIndex());
    }

    askEntries();
    if (next >= count && outstanding.empty())
        stopTimer();
}

void UsbListing::forgetAnswered()
{
    // A request that is no longer outstanding was answered, or given up by
    // the connection's own schedule.
    const auto pending = com.pendingAddresses();
    for (auto i = outstanding.begin(); i != outstanding.end();)
        i = std::find (pending.begin(), pending.end(), i->first) == pending.end() ? outstanding.erase (i) : std::next (i);
}

void UsbListing::resendLate (juce::uint32 now)
{
    for (auto i = outstanding.begin(); i != outstanding.end();)
    {
        auto& r = i->second;
        if ((juce::int32) (now - r.sentAt) <= (juce::int32) resendAfterMs)
        {
            ++i;
            continue;
        }
        if (r.tries >= triesPerRequest)
        {
            i = outstanding.erase (i);
            continue;
        }
        r.sentAt = now;
        ++r.tries;
        com.requestValue (i->first.c_str());
        ++i;
    }
}

void UsbListing::askEntries()
{
    const int room = juce::jmax (1, window != nullptr ? window() : 1);
    while (next < count && (int) outstanding.size() < room)
        ask (SyncLists::usbEntry (++next));
}

} // namespace orva
