#pragma once

#include "PageContext.h"
#include "WindowDescription.h"

#include <memory>

namespace orva
{

/** One page of the editor in the page table: its name, the utility window
    that shows it, the command that opens that window, and how it is made. */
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
    std::function<std::unique_ptr<Page> (const PageContext&)> create;

    bool hasWindow() const noexcept { return window.entry > 0; }
};

} // namespace orva
