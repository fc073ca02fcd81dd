/*
 * Keeps one channel copy in the clipboard and writes chosen parts of it onto whichever channel is
 * selected when the paste runs. copy fills the clipboard, makeSelector builds the panel whose
 * button calls back into pasteIntoSelected, and that method checks the paste before it opens an
 * undo step.
 */
#include "ChannelPaste.h"

#include "PasteSelector.h"

#include "model/EditRecorder.h"
#include "model/EditorState.h"
#include "model/MixerRoot.h"
#include "model/Parameter.h"
#include "model/QuestionBox.h"
#include "model/SelectedStripState.h"
#include "model/WriteBatch.h"

namespace orva
{

ChannelPaste::ChannelPaste (MixerRoot& m, EditorState& l, EditRecorder& e, QuestionBox& q)
    : mixer (m), local (l), edits (e), questions (q)
{
}

void ChannelPaste::copy (int channel)
{
    clipboard.copy (*mixer.channels[juce::jlimit (0, Strip::count - 1, channel)]);
}

// The target's name is fixed when the panel is made, while pasteIntoSelected reads the selection
// again. The callback holds this, so the object must outlive the panel. Without a copy the FROM
// name stays empty, as getSource is asked only after hasCopy.
std::unique_ptr<juce::Component> ChannelPaste::makeSelector()
{
    const int target = juce::jlimit (0, Strip::count - 1, local.chan->selidx->getIndex());
    const auto from = clipboard.hasCopy() ? ChannelCopy::nameOf (*mixer.channels[clipboard.getSource()])
                                          : juce::String();
    return std::make_unique<PasteSelector> (*local.chan, from, ChannelCopy::nameOf (*mixer.channels[target]),
                                            [this] { pasteIntoSelected(); });
}

bool ChannelPaste::pasteIntoSelected()
{
    if (! clipboard.hasCopy())
        return false;

    auto& target = *mixer.channels[juce::jlimit (0, Strip::count - 1, local.chan->selidx->getIndex())];
    bool scopes[ChannelCopy::scopeCount] {};
    for (int s = 0; s < ChannelCopy::scopeCount; ++s)
        scopes[s] = local.chan->pastescope[s]->getIndex() == 1;

    // Prepared before beginStep, so that a refusal returns without having opened an undo step.
    const auto paste = clipboard.prepare (scopes, target);
    if (paste.refusal.isNotEmpty())
    {
        questions.warn (QuestionBox::Icon::warning, "Paste", paste.refusal.toStdString());
        return false;
    }

    const auto name = "Paste " + ChannelCopy::nameOf (target);
    edits.beginStep (name.toRawUTF8());
    bool accepted = false;
    {
        // Each value written again until the mixer confirms it; what it
        // never does is told.
        const WriteBatch::Scope confirmed (WriteBatch::toldTo (questions, name.toStdString(), "Paste incomplete"), true);
        accepted = ChannelCopy::apply (paste, target);
    }
    // Comes after the inner braces, so that the write batch has ended before the undo step does.
    edits.endStep();
    return accepted;
}

} // namespace orva
