/*
 * Keeps one row per mixer address in an XML list, with a tag made from the address as the key.
 * Lookups match that tag ignoring case, so a repeated answer updates its row and adds no second
 * one. The methods that touch the list take the lock for their own call only, so a size read
 * earlier may no longer fit a later row call.
 */
#include "DeviceList.h"

namespace orva
{

DeviceList::DeviceList() = default;

// Takes no lock itself: add and rename already hold it, and keep it while they use the returned
// pointer, which a clear on another thread could otherwise delete.
juce::XmlElement* DeviceList::findEntry (const juce::String& ip) const
{
    const auto tag = tagFor (ip);
    for (auto* child : list.getChildIterator())
        if (child->getTagName().equalsIgnoreCase (tag))
            return child;
    return nullptr;
}

bool DeviceList::add (const juce::String& ip, const juce::String& name, const juce::String& model,
                      const juce::String& firmware)
{
    const juce::ScopedLock sl (lock);

    auto* existing = findEntry (ip);
    auto* entry = new juce::XmlElement (tagFor (ip));
    // Read before the swap below, since replaceChildElement deletes the old entry. A new mixer
    // gets the next number, so after two rows it is 3.
    entry->setAttribute ("No", existing != nullptr ? existing->getStringAttribute ("No")
                                                   : juce::String (rowCount + 1));
    entry->setAttribute ("MODEL", model);
    entry->setAttribute ("IP", ip);
    entry->setAttribute ("NAME", name);
    entry->setAttribute ("FW", firmware);

    if (existing != nullptr)
        list.replaceChildElement (existing, entry);
    else
        list.addChildElement (entry);

    rowCount = list.getNumChildElements();
    return existing == nullptr;
}

void DeviceList::clear()
{
    const juce::ScopedLock sl (lock);
    list.deleteAllChildElements();
    rowCount = 0;
}

bool DeviceList::rename (const juce::String& ip, const juce::String& name)
{
    const juce::ScopedLock sl (lock);
    auto* entry = findEntry (ip);
    if (entry == nullptr)
        return false;

    entry->setAttribute ("NAME", name);
    return true;
}

int DeviceList::size() const
{
    const juce::ScopedLock sl (lock);
    return rowCount;
}

DeviceList::Row DeviceList::row (int index) const
{
    const juce::ScopedLock sl (lock);
    auto* entry = list.getChildElement (index);
    if (entry == nullptr)
        return {};

    return { entry->getIntAttribute ("No"), entry->getStringAttribute ("MODEL"), entry->getStringAttribute ("IP"),
             entry->getStringAttribute ("NAME"), entry->getStringAttribute ("FW") };
}

int DeviceList::find (const juce::String& ip) const
{
    const juce::ScopedLock sl (lock);
    for (int i = 0; i < list.getNumChildElements(); ++i)
        if (list.getChildElement (i)->getTagName().equalsIgnoreCase (tagFor (ip)))
            return i;
    return -1;
}

} // namespace orva
