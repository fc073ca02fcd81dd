#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace orva
{

class EditorSession;
class Page;

/** What a page's factory in the page table is given: the session (trees,
    queue, meter store, connection, questions) and the pages built before it,
    for pages that show others (a tabbed window, a section inside another). */
struct PageContext
{
    EditorSession& session;
    std::function<Page* (const char* name)> find;

    /** The page of an earlier row, by the row's name. */
    template <class PageType>
    PageType& page (const char* name) const
    {
        auto* p = dynamic_cast<PageType*> (find (name));
        jassert (p != nullptr); // rows are built in table order: it must come earlier
        return *p;
    }
};

} // namespace orva
