#include "UtilityWindow.h"

#include "WindowSet.h"
#include "controls/Palette.h"

namespace orva
{

UtilityWindow::UtilityWindow (WindowSet& o, const WindowDescription& s, juce::Component& content)
    : juce::DocumentWindow (s.title, juce::Colour (s.background), s.buttons, true),
      owner (o),
      spec (s)
{
    setColour (juce::DocumentWindow::textColourId, juce::Colour (Palette::accent));
    setUsingNativeTitleBar (false);
    // A window sized by its content keeps the content's size: without this
    // the content would take the size of the window as it is created.
    setContentNonOwned (&content, spec.contentSized);

    if (spec.resizable)
        setResizable (true, true);
    else
        setResizable (false, false);
}

UtilityWindow::~UtilityWindow()
{
    owner.storeState (spec.entry, getWindowStateAsString());

    // The page outlives its window: a control of it that keeps the keyboard
    // focus would swallow every key press meant for the other windows.
    if (auto* content = getContentComponent(); content != nullptr && content->hasKeyboardFocus (true))
        juce::Component::unfocusAllComponents();

    clearContentComponent();
}

void UtilityWindow::showPin (bool shouldBePinned)
{
    pinned = shouldBePinned;
    if (auto* b = getMaximiseButton())
        b->setToggleState (pinned, juce::dontSendNotification);
}

void UtilityWindow::closeButtonPressed()
{
    owner.close (spec.entry);
}

void UtilityWindow::maximiseButtonPressed()
{
    if (spec.pin >= 0)
        owner.togglePin (spec.entry);
}

bool UtilityWindow::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() == juce::KeyPress::escapeKey && key.getModifiers().withoutMouseButtons().getRawFlags() == 0)
    {
        // Closing deletes this window, so it happens after the key event is done.
        juce::MessageManager::callAsync ([&o = owner, entry = spec.entry] { o.close (entry); });
        return true;
    }
    return juce::DocumentWindow::keyPressed (key);
}

void UtilityWindow::resized()
{
    juce::DocumentWindow::resized();
    // The base class shows "full screen" on the maximise button; here it is the pin.
    showPin (pinned);
}

void UtilityWindow::childBoundsChanged (juce::Component* child)
{
    juce::DocumentWindow::childBoundsChanged (child);
    // Only a content that changed its own size moves the window: a window
    // the user resizes, or one that takes its standard size, stays put.
    if (spec.contentSized && child == getContentComponent() && isOnDesktop() && isVisible())
        keepOnScreen();
}

void UtilityWindow::keepOnScreen()
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (getBounds());
    if (display == nullptr)
        return;
    const auto area = display->userArea;
    const auto b = getBounds();
    const int x = juce::jlimit (area.getX(), juce::jmax (area.getX(), area.getRight() - b.getWidth()), b.getX());
    const int y = juce::jlimit (area.getY(), juce::jmax (area.getY(), area.getBottom() - b.getHeight()), b.getY());
    if (x != b.getX() || y != b.getY())
        setTopLeftPosition (x, y);
}

} // namespace orva
