#pragma once

namespace orva
{

/** What a page's "Save" or "Load" button asks for: the pages, the effect
    windows and the file dialogs behind them share it. */
enum class FileAction
{
    save,
    load
};

} // namespace orva
