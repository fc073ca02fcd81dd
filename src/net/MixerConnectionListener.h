#pragma once

#include <juce_core/juce_core.h>

namespace orva
{

/** What the dispatcher hands on besides tree values: discovery and status
    replies (the connection page) and meter traffic (the meter pages and the
    lost-connection watch). Called wherever the dispatcher runs. */
class MixerConnectionListener
{
public:
    virtual ~MixerConnectionListener() = default;

    /** A "/xinfo" reply while not connected. */
    virtual void deviceAnswered (const juce::String& ip, const juce::String& name,
                                 const juce::String& model, const juce::String& firmware) = 0;
    /** A "/status" reply while not connected; whether a connection was asked
        for is the listener's business. */
    virtual void statusAnswered (const juce::String& ip, const juce::String& name) = 0;
    /** New values are in the meter store for this slot. */
    virtual void meterUpdated (int slot) = 0;
    /** Any meter datagram with one argument arrived, accepted or not. */
    virtual void meterAlive() = 0;
    /** A snapshot recall of this slot (1..64) went to the mixer; on the
        change queue's thread. */
    virtual void recallSent (int) {}
};

} // namespace orva
