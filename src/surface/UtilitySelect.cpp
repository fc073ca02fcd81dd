#include "UtilitySelect.h"

#include "controls/Palette.h"
#include "model/EditorPreferences.h"
#include "model/QuestionBox.h"

namespace orva
{

namespace
{
    using P = EditorPreferences;

    struct Row
    {
        const char* text;
        int window;
    };

    constexpr Row table[UtilitySelect::rowCount] = {
        { "Meter", P::meterWindow },   { "RTA", P::rtaWindow },     { "Buses", P::busesWindow },
        { "DCAs", P::dcasWindow },     { "User 1", P::user1Window }, { "User 2", P::user2Window },
        { "DCA Spill", P::dcaSpillWindow },
    };
}

UtilitySelect::UtilitySelect (Links l)
    : juce::Component ("UtilitySelect"), links (std::move (l))
{
    for (int i = 0; i < rowCount; ++i)
    {
        rows[i].setButtonText (table[i].text);
        rows[i].addListener (this);
        addAndMakeVisible (rows[i]);
    }
    setSize (width, height);
}

UtilitySelect::~UtilitySelect()
{
    for (auto& b : rows)
        b.removeListener (this);
}

const char* UtilitySelect::rowText (int row) noexcept { return table[juce::jlimit (0, rowCount - 1, row)].text; }
int UtilitySelect::windowOf (int row) noexcept { return table[juce::jlimit (0, rowCount - 1, row)].window; }

void UtilitySelect::buttonClicked (juce::Button* b)
{
    for (int i = 0; i < rowCount; ++i)
    {
        if (b != &rows[i])
            continue;

        // The analyser shows what the mixer measures: nothing without one.
        if (table[i].window == P::rtaWindow && ! (links.isConnected && links.isConnected()))
        {
            if (links.questions != nullptr)
                links.questions->warn (QuestionBox::Icon::warning, "RTA not available!", "Go online...");
        }
        else if (links.toggleWindow)
        {
            links.toggleWindow (table[i].window);
        }
    }

    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

void UtilitySelect::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelDarkest));
}

void UtilitySelect::resized()
{
    for (int i = 0; i < rowCount; ++i)
        rows[i].setBounds (2, 3 + 32 * i, getWidth() - 4, 26);
}

} // namespace orva
