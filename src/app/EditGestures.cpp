/*
 * Forwards mouse presses and releases from the whole desktop to the edit recorder. The recorder is
 * held by reference and must outlive this object.
 */
#include "EditGestures.h"

#include "model/EditRecorder.h"

namespace orva
{

EditGestures::EditGestures (EditRecorder& r) : recorder (r)
{
    juce::Desktop::getInstance().addGlobalMouseListener (this);
}

EditGestures::~EditGestures()
{
    juce::Desktop::getInstance().removeGlobalMouseListener (this);
}

void EditGestures::startRecording()
{
    // The recorder can ask for the live button state whenever it needs it.
    recorder.start ([] { return juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown(); });
}

void EditGestures::mouseDown (const juce::MouseEvent&)
{
    recorder.mouseWentDown();
}

void EditGestures::mouseUp (const juce::MouseEvent&)
{
    recorder.mouseWentUp();
}

} // namespace orva
