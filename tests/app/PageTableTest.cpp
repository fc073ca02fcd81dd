#include "app/CommandTable.h"
#include "app/PageTable.h"
#include "app/WindowSet.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orva::test
{

// What a new row can get wrong: the window set takes one page per state
// entry, the command table knows every key, and later rows find earlier
// pages by name.
TEST (PageTable, NamesWindowsAndCommandsAreEachUsedOnce)
{
    std::set<std::string> names;
    std::set<int> entries;
    std::set<juce::CommandID> commands;
    int mainViews = 0;

    for (const auto& row : PageTable::rows())
    {
        const std::string name (row.name);
        EXPECT_FALSE (name.empty());
        EXPECT_TRUE (names.insert (name).second) << name;
        EXPECT_TRUE (row.create != nullptr) << name;
        mainViews += row.mainView ? 1 : 0;

        if (row.hasWindow())
        {
            EXPECT_LT (row.window.entry, WindowSet::entryCount) << name;
            EXPECT_TRUE (entries.insert (row.window.entry).second) << name;
            EXPECT_LT (row.window.pin, WindowSet::pinCount) << name;
            EXPECT_FALSE (row.mainView) << name;
        }
        else
        {
            EXPECT_NE (row.fanout, PageRow::Fanout::whileOpen) << name << ": without a window it is never open";
            EXPECT_EQ (row.command, 0) << name << ": a command opens a window";
        }

        if (row.command != 0)
        {
            EXPECT_NE (CommandTable::find (row.command), nullptr) << name;
            EXPECT_TRUE (commands.insert (row.command).second) << name;
            EXPECT_EQ (PageTable::forCommand (row.command), &row) << name;
        }
    }

    EXPECT_LE (mainViews, 1);
    EXPECT_EQ (PageTable::forCommand (0), nullptr);
}

} // namespace orva::test
