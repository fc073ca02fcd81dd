#include "TextJob.h"

#include "TreeNode.h"

#include <algorithm>

namespace orva
{

TextJob::TextJob (TreeNode& startNode, std::string jobText, bool mixersOwn)
    : text (std::move (jobText)), start (&startNode), current (&startNode), fromMixer (mixersOwn)
{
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

    const int lineLength = std::min (end - begin, (int) TreeNode::lineCapacity);
    if (lineLength > 0 && ! TreeNode::applyLine (data + begin, lineLength, start, current, fromMixer))
        accepted = false;

    return ! isFinished();
}

} // namespace orva
