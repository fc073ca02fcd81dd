#pragma once

#include <memory>
#include <string>

namespace orva
{

class TreeNode;
class WriteBatch;

/** A block of text lines applied to a tree one line per idle turn of the
    change queue, so that a long file reaches the mixer and the GUI while
    other traffic goes on. The job owns a copy of its text. */
class TextJob
{
public:
    /** With a batch, the job's changes are counted in it, its progress is
        kept there and its "Cancel" stops the job between two lines.
        fromMixer: the text is the mixer's own report of its values (a node
        answer), applied as the mixer's so that none is sent back to it. */
    TextJob (TreeNode& start, std::string text, std::shared_ptr<WriteBatch> batch = nullptr, bool fromMixer = false);

    /** Applies the next line; false once the text is used up. */
    bool applyNextLine() noexcept;
    bool isFinished() const noexcept { return position >= (int) text.size(); }

    bool allAccepted() const noexcept { return accepted; }
    TreeNode& getStart() const noexcept { return *start; }
    const std::shared_ptr<WriteBatch>& getBatch() const noexcept { return batch; }
    /** The first word of the next line: where a cancelled job stopped. */
    std::string nextAddress() const;

private:
    std::string text;
    int position = 0;
    int linesApplied = 0, lineCount = 0;
    TreeNode* start;
    TreeNode* current;
    bool accepted = true;
    std::shared_ptr<WriteBatch> batch;
    bool fromMixer;
};

} // namespace orva
