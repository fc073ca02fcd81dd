#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <map>
#include <string>

namespace orva
{

class MixerConnection;
class MixerStatus;

/** Reads the stick's listing (/-stat/usb: the folder, the count and the
    entries) from the mixer, a window of requests at a time.

    A mixer that lists a new folder reports every entry and then the count
    in one burst; of a folder of 200 files much of that burst, the count
    included, can be lost on its way. So the editor asks for the listing
    itself once the folder changed, and waits for each answer before it
    asks further. A request without an answer is asked again and given up
    after a few seconds; a new read starts over. On the message thread. */
class UsbListing : private juce::Timer
{
public:
    /** mayRequest says whether requests may go out now: connected, and no
        transfer that counts the connection's requests as its own. */
    UsbListing (MixerConnection& com, MixerStatus& stat, std::function<int()> window,
                std::function<bool()> mayRequest);
    ~UsbListing() override;

    /** Reads the listing afresh. */
    void read();
    bool isReading() const noexcept { return isTimerRunning(); }

    static constexpr int stepMs = 20;
    static constexpr juce::uint32 resendAfterMs = 500;
    static constexpr int triesPerRequest = 10;

private:
    struct Request
    {
        juce::uint32 sentAt = 0;
        int tries = 1;
    };

    void timerCallback() override;
    void ask (const std::string& address);
    void forgetAnswered();
    void resendLate (juce::uint32 now);
    void askEntries();

    MixerConnection& com;
    MixerStatus& stat;
    std::function<int()> window;
    std::function<bool()> mayRequest;

    bool countKnown = false;
    int count = 0, next = 0;
    std::map<std::string, Request> outstanding;

    JUCE_DECLARE_NON_COPYABLE (UsbListing)
};

} // namespace orva
