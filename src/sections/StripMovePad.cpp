/*
 * Turns a press, drag and release into one move within a user set's list. Mouse positions become
 * column numbers, paint marks the picked column and the drop edge, and mouseUp hands both to
 * moveEntry, which does all range checking.
 */
#include "StripMovePad.h"

#include "controls/Palette.h"
#include "model/Parameter.h"
#include "model/UserStripSet.h"
#include "surface/ChannelStrip.h"

namespace orva
{

StripMovePad::StripMovePad (UserStripSet& s) : juce::Component ("StripMovePad"), set (s) {}

int StripMovePad::columnAt (int x) noexcept
{
    // The pad starts where the first strip does; left of it is no strip.
    return x < 0 ? -1 : x / ChannelStrip::width;
}

void StripMovePad::moveEntry (UserStripSet& list, int from, int to)
{
    const int count = list.count->getIndex();
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    const int moved = list.channels[from]->getIndex();
    const int step = to > from ? 1 : -1;
    // Each place takes its neighbour's entry on the way to the target: moving 0 to 2 in A, B, C, D
    // gives B, C, A, D.
    for (int i = from; i != to; i += step)
        list.channels[i]->setIndex (list.channels[i + step]->getIndex());
    list.channels[to]->setIndex (moved);
    // The count's record is what makes the section show the new order.
    list.count->announce();
}

void StripMovePad::paint (juce::Graphics& g)
{
    constexpr int column = ChannelStrip::width;
    g.fillAll (juce::Colour (Palette::movePadVeil));
    if (picked < 0)
        return;
    g.setColour (juce::Colour (Palette::movePadPicked));
    g.fillRect (column * picked, 0, column, getHeight());
    if (drop < 0)
        return;
    g.setColour (juce::Colour (Palette::movePadDrop));
    // The mark stands on the edge where the strip will land: right of the target column when
    // moving right, left of it when moving left.
    g.fillRect (column * drop + (drop > picked ? column - markWidth : 0), 0, markWidth, getHeight());
}

void StripMovePad::mouseDown (const juce::MouseEvent& e)
{
    picked = columnAt (e.x);
    // Stays -1 until the mouse is dragged, so moveEntry refuses a plain click.
    drop = -1;
    repaint();
}

void StripMovePad::mouseDrag (const juce::MouseEvent& e)
{
    drop = columnAt (e.x);
    repaint();
}

void StripMovePad::mouseUp (const juce::MouseEvent&)
{
    const int from = picked, to = drop;
    picked = drop = -1;
    repaint();
    moveEntry (set, from, to);
}

} // namespace orva
