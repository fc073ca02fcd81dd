/*
 * Feeds a block of text to TreeNode::applyLine one line per call, keeping start and current
 * between calls so that a line with only an address moves the base of later relative ones. Each
 * call leaves position at the next line's first character or at the end, where nextAddress can
 * read it.
 */
#include "TextJob.h"

#include "TreeNode.h"
#include "WriteBatch.h"

#include <algorithm>

namespace orva
{

TextJob::TextJob (TreeNode& startNode, std::string jobText, std::shared_ptr<WriteBatch> writeBatch, bool mixersOwn)
    : text (std::move (jobText)), start (&startNode), current (&startNode), batch (std::move (writeBatch)),
      fromMixer (mixersOwn)
{
    // Counted as the job reads them: a line is a run of characters from 32 on.
    bool inLine = false;
    for (const char c : this->text)
    {
        const bool printable = (unsigned char) c >= 32;
        lineCount += printable && ! inLine ? 1 : 0;
        inLine = printable;
    }
}

std::string TextJob::nextAddress() const
{
    size_t end = (size_t) position;
    while (end < text.size() && (unsigned char) text[end] > 32)
        ++end;
    return text.substr ((size_t) position, end - (size_t) position);
}

bool TextJob::applyNextLine() noexcept
{
    const int length = (int) text.size();
    if (position >= length)
        return false;

    const char* data = text.data();
    const int begin = position;
    int end = begin;
    while (end < length && (unsigned char) data[end] >= 32)
        ++end;

    position = end;
    while (position < length && (unsigned char) data[position] < 32)
        ++position;

    // The part beyond the capacity is dropped, since position has already passed the whole line.
    const int lineLength = std::min (end - begin, (int) TreeNode::lineCapacity);
    {
        const WriteBatch::Scope scope (batch);
        if (lineLength > 0 && ! TreeNode::applyLine (data + begin, lineLength, start, current, fromMixer))
            accepted = false;
    }
    // Text that opens with line breaks spends one call skipping them, which counts as no line.
    linesApplied += end > begin ? 1 : 0;
    if (batch != nullptr)
        batch->setProgress (linesApplied, lineCount);

    return ! isFinished();
}

} // namespace orva
