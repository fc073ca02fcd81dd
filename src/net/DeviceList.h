#pragma once

#include <juce_core/juce_core.h>

namespace orva
{

/** The mixers that answered discovery, in the order they first answered.

    Kept as a "DEVICELIST" element with one child per mixer, tagged "IP" and
    its address; a mixer that answers again replaces its entry in place and
    keeps its row number. Guarded by its own lock because the table reads it
    while the dispatcher adds to it.
*/
class DeviceList
{
public:
    struct Row
    {
        int number = 0;
        juce::String model, ip, name, firmware;
    };

    DeviceList();

    /** Adds or replaces the entry of ip; true when the entry is new. */
    bool add (const juce::String& ip, const juce::String& name, const juce::String& model,
              const juce::String& firmware);
    void clear();
    /** Sets the name of the entry whose tag matches ip, ignoring case. */
    bool rename (const juce::String& ip, const juce::String& name);

    int size() const;
    /** A copy of a row; an empty row when out of range. */
    Row row (int index) const;
    int find (const juce::String& ip) const;

    static juce::String tagFor (const juce::String& ip) { return "IP" + ip; }

private:
    juce::XmlElement* findEntry (const juce::String& ip) const;

    mutable juce::CriticalSection lock;
    juce::XmlElement list { "DEVICELIST" };
    int rowCount = 0;
};

} // namespace orva
