#pragma once

#include <string>

namespace orva
{

class TreeNode;

/** A block of text lines applied to a tree one line per idle turn of the
    change queue, so that a long file reaches the mixer and the GUI while
    other traffic goes on. The job owns a copy of its text. */
class TextJob
{
public:
    /** fromMixer: the text is the mixer's own report of its values (a node
        answer), applied as the mixer's so that none is sent back to it. */
    TextJob (TreeNode& start, std::string text, bool fromMixer = false);

    /** Applies the next line; false once the text is used up. */
    bool applyNextLine() noexcept;
    bool isFinished() const noexcept { return position >= (int) text.size(); }

    bool allAccepted() const noexcept { return accepted; }
    TreeNode& getStart() const noexcept { return *start; }

private:
    std::string text;
    int position = 0;
    TreeNode* start;
    TreeNode* current;
    bool accepted = true;
    bool fromMixer;
};

} // namespace orva
