/*
 * Keeps one slot per utility window and turns open, close, pin and scale requests into windows
 * made, sized and deleted. A page is registered first; opening builds a window around it, gives it
 * the standard size, then applies the stored place, and closing deletes the window again. A window
 * writes its place back through the set from its own destructor, so the preferences and the pages
 * must still exist whenever a window goes. The open flags, window states and pin bits in the
 * preferences are the state that later openings and the next start read.
 */
#include "WindowSet.h"

#include "MainContentComponent.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"

#include <cstring>

namespace orva
{

WindowSet::WindowSet (EditorPreferences& p, juce::ApplicationCommandManager* commands)
    : prefs (p), commandManager (commands)
{
}

WindowSet::~WindowSet()
{
    // Runs neither the closed hooks nor setOpenFlag: the windows still store their places, and
    // their flags stay set, so restoreWindowsAtStart can open them again.
    for (auto& slot : slots)
        slot.window.reset();
}

void WindowSet::registerWindow (const WindowDescription& description, juce::Component& content, Hooks hooks)
{
    const int entry = description.entry;
    jassert (entry > 0 && entry < entryCount && slots[(size_t) entry].content == nullptr);
    // Usable entries are 1 to 15; 0 is the main window's and has no slot content.
    if (entry <= 0 || entry >= entryCount)
        return;

    auto& slot = slots[(size_t) entry];
    slot.description = description;
    slot.content = &content;
    slot.hooks = std::move (hooks);
}

bool WindowSet::hasContent (int entry) const noexcept
{
    return entry > 0 && entry < entryCount && slots[(size_t) entry].content != nullptr;
}

bool WindowSet::isOpen (int entry) const noexcept
{
    return window (entry) != nullptr;
}

UtilityWindow* WindowSet::window (int entry) const noexcept
{
    return entry > 0 && entry < entryCount ? slots[(size_t) entry].window.get() : nullptr;
}

//==============================================================================
bool WindowSet::open (int entry)
{
    if (! hasContent (entry))
        return false;

    auto& slot = slots[(size_t) entry];

    if (slot.window == nullptr)
    {
        // Must come before the size is read below, since the hook may resize the content.
        if (slot.hooks.opening)
            slot.hooks.opening();
        const auto& s = slot.description;
        // Read before the window exists, because the provisional size below would overwrite it.
        const auto contentSize = slot.content->getLocalBounds();
        slot.window = std::make_unique<UtilityWindow> (*this, s, *slot.content);
        // The title bar's height depends on the window's: start from any size that holds one.
        slot.window->setSize (300, 200);
        // That size squeezed the content; a window sized by its content takes it back.
        if (s.contentSized)
            slot.content->setSize (contentSize.getWidth(), contentSize.getHeight());
        slot.window->setBounds (standardSize (s, slot.window.get()));

        if (s.resizable)
        {
            const bool compact = isCompact (s);
            // Chosen once, from the compact setting at the moment the window is made.
            slot.window->setResizeLimits (compact ? s.compactMinWidth : s.minWidth,
                                          compact ? s.compactMinHeight : s.minHeight, 10000, 10000);
        }

        // Also sets the open flag, so this runs only for a new window; one already open keeps its
        // place and is just brought forward.
        restoreWindowState (entry, *slot.window);
    }

    auto& w = *slot.window;
    w.setVisible (true);
    w.setWantsKeyboardFocus (true);
    w.toFront (true);
    w.grabKeyboardFocus();

    if (commandManager != nullptr)
    {
        // This part also runs for a window that is already open; taking the listener off first
        // keeps it registered once.
        w.removeKeyListener (commandManager->getKeyMappings());
        w.addKeyListener (commandManager->getKeyMappings());
    }

    const auto s = w.getDescription();
    if (s.pin >= 0)
    {
        const bool pinned = isPinned (s.pin);
        w.setAlwaysOnTop (pinned);
        w.showPin (pinned);
    }

    // Unlike opening, this hook runs on every call, even when the window was already there, so it
    // must bear repeats.
    if (slot.hooks.opened)
        slot.hooks.opened();
    return true;
}

void WindowSet::close (int entry)
{
    if (entry <= 0 || entry >= entryCount)
        return;

    auto& slot = slots[(size_t) entry];
    // Cleared even when no window exists, so a flag left from an earlier run goes too.
    setOpenFlag (entry, false);

    if (slot.window == nullptr)
        return;

    // The close button calls this from inside the window being deleted, so nothing after this line
    // may use that window.
    slot.window.reset();

    if (slot.hooks.closed)
        slot.hooks.closed();
}

void WindowSet::toggle (int entry)
{
    if (isOpen (entry))
        close (entry);
    else
        open (entry);
}

//==============================================================================
void WindowSet::restoreWindowState (int entry, UtilityWindow& w)
{
    const auto* state = prefs.windowStates[entry]->state;
    const juce::String text (state != nullptr ? state->textValue() : "");
    const auto s = w.getDescription();

    // With shortestState at 10, a text of 10 characters is centred and one of 11 is tried; a text
    // that fails to parse is centred as well.
    if (text.length() <= shortestState || ! w.restoreWindowStateFromString (text))
    {
        w.centreWithSize (w.getWidth(), w.getHeight());
    }
    // A window the user sizes keeps the size it was left at.
    else if (! s.keepsRestoredSize && ! s.resizable && ! (s.compactWidth > 0 && isCompact (s)))
    {
        // Only the place is taken from the stored state here; the size goes back to the standard
        // one.
        const auto size = standardSize (s, &w);
        w.setSize (size.getWidth(), size.getHeight());
    }
    // A place stored at another GUI scale, or on a screen that is gone, may
    // lie off the screen.
    w.keepOnScreen();

    setOpenFlag (entry, true);
}



void WindowSet::setStandardSizes()
{
    for (int entry = 1; entry < entryCount; ++entry)
        if (auto* w = window (entry))
        {
            const auto s = w->getDescription();
            if (s.resizable)
                continue;

            const auto size = standardSize (s, w);
            w->setSize (size.getWidth(), size.getHeight());
        }
}

void WindowSet::closeAllWindows (bool forget)
{
    // Done before the windows go, because each stores its size along with its place as it is
    // deleted.
    setStandardSizes();

    // Each page hears that its window went, as when the window is closed by
    // itself: the meter streams it asked for end, its timers stop.
    for (int entry = 1; entry < entryCount; ++entry)
        if (auto& slot = slots[(size_t) entry]; slot.window != nullptr)
        {
            slot.window.reset();
            if (slot.hooks.closed)
                slot.hooks.closed();
        }

    if (! forget)
        return;

    // Has to follow the deletions, which write the states anew. It starts at 0, so the main
    // window's entry is cleared too.
    for (int entry = 0; entry < entryCount; ++entry)
    {
        setOpenFlag (entry, false);
        if (auto* state = prefs.windowStates[entry]->state)
            state->setText ("", 0);
    }
}

void WindowSet::applyGuiScale (juce::Component& shown)
{
    constexpr float designWidth = MainContentComponent::designWidth, designHeight = MainContentComponent::designHeight;
    constexpr float extraHeightPerScale = 34.0f;

    const float s = juce::jlimit (0.5f, 3.0f, prefs.guiscale->realValue());
    auto& desktop = juce::Desktop::getInstance();
    auto* main = dynamic_cast<juce::ResizableWindow*> (shown.getTopLevelComponent());
    auto* content = main != nullptr ? main->getContentComponent() : nullptr;

    // The window is sized in real pixels at scale 1, then everything in it
    // is drawn s times larger, so the design fills it again.
    desktop.setGlobalScaleFactor (1.0f);
    const bool fullScreen = main != nullptr && main->isFullScreen();
    if (fullScreen)
        main->setFullScreen (false);

    if (content != nullptr)
    {
        // Above scale 1 the height grows a little more than in proportion: at 1.5 the extra is 0.5
        // * 34 = 17 pixels. At 1 or below there is none.
        const float extra = s > 1.0f ? (s - 1.0f) * extraHeightPerScale : 0.0f;
        content->setSize (juce::roundToInt (designWidth * s), juce::roundToInt (designHeight * s + extra));
        // The next step corrects this factor from the width really obtained: content only 0.75 of
        // designWidth wide at scale 2 gives 0.75 * 2 = 1.5.
        desktop.setGlobalScaleFactor (s);
        // A window that the desktop kept smaller than asked keeps the design
        // across its width.
        desktop.setGlobalScaleFactor ((float) content->getWidth() * desktop.getGlobalScaleFactor() / designWidth);
        // A size change lays the content out by itself, but an unchanged size would not, so the
        // layout is asked for outright.
        content->resized();
    }
    else
    {
        desktop.setGlobalScaleFactor (s);
    }

    if (fullScreen)
        main->setFullScreen (true);
    // Last, so that the utility windows are measured under the final scale.
    setStandardSizes();
}

void WindowSet::closeAllAndResetMainWindow (juce::Component& shown)
{
    closeAllWindows (true);
    prefs.guiscale->setReal (1.0f);

    if (auto* main = dynamic_cast<juce::ResizableWindow*> (shown.getTopLevelComponent()))
    {
        // Full screen ends first, so that the design size and the centring apply to an ordinary
        // window.
        main->setFullScreen (false);
        if (auto* content = main->getContentComponent())
            content->setSize (MainContentComponent::designWidth, MainContentComponent::designHeight);
        main->centreWithSize (main->getWidth(), main->getHeight());
    }
}

void WindowSet::restoreWindowsAtStart (const std::vector<int>& reopened, const std::vector<int>& forgotten)
{
    if (prefs.winrestore == nullptr || prefs.winrestore->getIndex() == 0)
    {
        for (int entry = 1; entry < entryCount; ++entry)
            setOpenFlag (entry, false);
        return;
    }

    // Handled before the reopened list, so an entry named in both stays closed.
    for (int entry : forgotten)
        setOpenFlag (entry, false);

    for (int entry : reopened)
        if (openFlag (entry) > 0)
            open (entry);
}

//==============================================================================
void WindowSet::togglePin (int entry)
{
    auto* w = window (entry);
    if (w == nullptr || w->getDescription().pin < 0)
        return;

    const int pin = w->getDescription().pin;
    const bool pinned = ! isPinned (pin);

    if (auto* p = prefs.winontop)
    {
        // Each pin has one bit: with winontop at 5 (pins 0 and 2), pin 3 has bit 8, so pinning
        // gives 13 and unpinning gives 5 again.
        const int bit = 1 << pin;
        p->setIndex (pinned ? (p->getIndex() | bit) : (p->getIndex() & ~bit));
    }

    w->setAlwaysOnTop (pinned);
    w->showPin (pinned);
}

bool WindowSet::isPinned (int pin) const noexcept
{
    // Descriptions use -1 for no pin; it is answered here because shifting by a negative count is
    // undefined.
    if (pin < 0 || pin >= pinCount)
        return false;
    return prefs.winontop != nullptr && ((prefs.winontop->getIndex() >> pin) & 1) != 0;
}

void WindowSet::storeState (int entry, const juce::String& state)
{
    if (auto* p = prefs.windowStates[entry]->state)
    {
        const auto utf8 = state.toStdString();
        // The length passed is in bytes, which exceeds the number of characters when the text is
        // not plain ASCII.
        p->setText (utf8.c_str(), (int) utf8.size());
    }
}

//==============================================================================
juce::Rectangle<int> WindowSet::standardSize (const WindowDescription& s, UtilityWindow* w) const
{
    const auto position = w != nullptr ? w->getPosition() : juce::Point<int>();

    // Outer size from the content: 400 x 300 with a 26 pixel title bar and 1 pixel borders gives
    // 402 x 328. This case comes first, so the fixed and compact sizes do not count for such a
    // window.
    if (s.contentSized && w != nullptr && w->getContentComponent() != nullptr)
    {
        const auto* content = w->getContentComponent();
        const auto border = w->getBorderThickness();
        // Capped by the window's present height, which is why open sets 200 beforehand: the cap is
        // then 196 and the bar counts in full.
        const int titleBar = juce::jmin (w->getTitleBarHeight(), juce::jmax (0, w->getHeight() - 4));
        return { position.x, position.y, content->getWidth() + border.getLeftAndRight(),
                 content->getHeight() + titleBar + border.getTopAndBottom() };
    }

    if (s.compactWidth > 0 && isCompact (s))
        return { position.x, position.y, s.compactWidth, s.compactHeight };

    return { position.x, position.y, s.width, s.height };
}

bool WindowSet::isCompact (const WindowDescription& s) const noexcept
{
    // The description names a member of the preferences, not an object, so it is looked up in
    // prefs on each call; either pointer may be null, which means not compact.
    const Parameter* p = s.compact != nullptr ? prefs.*(s.compact) : nullptr;
    return p != nullptr && p->getIndex() != 0;
}

void WindowSet::setOpenFlag (int entry, bool isOpenNow)
{
    // The entry is used as an index without a check, so callers pass only entries in range.
    if (auto* p = prefs.windowStates[entry]->actpage)
        p->setIndex (isOpenNow ? 1 : 0);
}

int WindowSet::openFlag (int entry) const noexcept
{
    const auto* p = prefs.windowStates[entry]->actpage;
    return p != nullptr ? p->getIndex() : 0;
}

} // namespace orva
