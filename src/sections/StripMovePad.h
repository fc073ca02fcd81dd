#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class UserStripSet;

/** The overlay a user section lays over its strips while "Move" is on:
    press on a strip, drag to where it should go and let go. The strips
    under it take no mouse, so nothing on them can be changed by accident
    while the user rearranges the list.

    The new order is written into the user set; announcing its count again
    makes the section show it. */
class StripMovePad : public juce::Component
{
public:
    explicit StripMovePad (UserStripSet& set);

    /** Puts the entry at from at to; the entries between shift by one
        toward from. Anything outside the list changes nothing. */
    static void moveEntry (UserStripSet& set, int from, int to);

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    static int columnAt (int x) noexcept;
    static constexpr int markWidth = 2;

    UserStripSet& set;
    int picked = -1, drop = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StripMovePad)
};

} // namespace orva
