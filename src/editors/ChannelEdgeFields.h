#pragma once

#include "ChannelInputField.h"
#include "ChannelOutputField.h"

#include "model/ChangeMessage.h"

namespace orva
{

class EditorState;
class MixerRoot;

/** The input and output fields at the left and right edges of a channel
    editor page. The page owns one of these, places it, tells it the strip
    it shows (or hides it) and hands it every record; the fields then follow
    the strip's name and colour and the selected channel's levels. */
class ChannelEdgeFields
{
public:
    /** Where a page puts the fields: flush with its edges, or one pixel in
        from its top and sides like the framed pages. */
    enum class Placement { flush, inset };

    /** The selected channel's meter stream, which the fader section keeps
        requesting whatever tab is shown. */

    /** Adds both fields, hidden, to the page. */
    ChannelEdgeFields (MixerRoot& mixer, EditorState& local, juce::Component& page);

    void place (Placement);
    void show (int strip);
    void hide();
    bool isShown() const noexcept { return input.isVisible(); }

    /** The levels of the meter stream and the name and colour of the shown
        strip; anything else, and everything while hidden, is left alone. */
    void follow (const ChangeMessage& m);

    ChannelInputField& getInputField() noexcept { return input; }
    ChannelOutputField& getOutputField() noexcept { return output; }

private:
    MixerRoot& mixer;
    ChannelInputField input;
    ChannelOutputField output;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelEdgeFields)
};

} // namespace orva
