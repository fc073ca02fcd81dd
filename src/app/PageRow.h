#pragma once

#include "PageContext.h"
#include "WindowDescription.h"
#include "surface/FaderTab.h"

#include <memory>

namespace orva
{

/** One page of the editor in the page table: its name, the utility window
    that shows it (and that window's place in the utility menu and at
    start-up), the command that opens that window, the tab it is in the fader
    section or the Setup window, and how it is made. */
struct PageRow
{
    enum class Fanout
    {
        always,    // every record reaches the page
        whileOpen, // only while its window is open; it shows everything afresh as it opens
        viaOwner   // the page that shows it passes records on (the fader section to its tabs)
    };

    /** Unique; later rows find the page by it. */
    const char* name = "";
    /** The page's own utility window: its state entry in /-localprefs/windows,
        title, looks and sizes. Entry 0 (the main window's) means no window of
        its own: the page is a tab or a part of another page or of the main
        window. */
    WindowDescription window {};
    /** The keyboard command that opens and closes that window; 0 for none. */
    juce::CommandID command = 0;
    Fanout fanout = Fanout::always;
    /** The page that the main window's scrolling view shows. */
    bool mainView = false;
    /** The window opens again at start when it was open at the last exit
        (and the preference asks for it); else it starts closed. */
    bool reopensAtStart = true;
    /** The window has a button, its title, in the main section's utility menu. */
    bool inUtilityMenu = false;
    /** The warning's title when the menu's button is pressed offline: the
        window shows what the mixer measures. Null: it opens offline too. */
    const char* offlineWarning = nullptr;
    /** A tab of the fader section: its title, icon and what it follows.
        Its records come through the section (fanout viaOwner). */
    FaderTab tab {};
    /** The title of the page's tab in the Setup window; null for none. The
        row comes before the "setup" row. */
    const char* setupTab = nullptr;
    /** Makes the page. A row whose factory makes none announces a window
        that is not built yet: its place in the utility menu and its rule at
        start-up hold, and it never opens. */
    std::function<std::unique_ptr<Page> (const PageContext&)> create;

    bool hasWindow() const noexcept { return window.entry > 0; }
};

} // namespace orva
