#include "ControlTestSupport.h"

#include "controls/ParamText.h"
#include "controls/ScaledFader.h"
#include "controls/TextSwitch.h"
#include "controls/LinearFader.h"
#include "controls/ValueBox.h"

using namespace orva;
using namespace orva::test;

namespace
{
    /** A section as the editor's pages are: it holds controls and refreshes
        the ones whose parameter a change record names. */
    struct Section
    {
        Section()
        {
            strip.setBounds (0, 0, 60, 300);
            editorFader.setBounds (0, 0, 30, 200);
            valueBox.setBounds (0, 0, 60, 20);
            mute.setBounds (0, 0, 40, 20);
        }

        void handle (const ChangeMessage& record)
        {
            // Just the two kinds of value change pass; ticks and meter blocks are neither
            // refreshed from nor counted.
            if (record.type() != ChangeType::localChange && record.type() != ChangeType::mixerChange)
                return;

            ++handled;
            // Separate tests and no else, because several views may show the same parameter and
            // each has to be refreshed.
            if (record.parameter() == strip.getFaderParameter())   strip.refreshFader();
            if (record.parameter() == editorFader.getParameter())  editorFader.refresh();
            if (record.parameter() == valueBox.getParameter())     valueBox.refresh();
            if (record.parameter() == mute.getParameter())         mute.refresh();
        }

        ScaledFader strip { ScaledFader::Style::channel };
        LinearFader editorFader;
        ValueBox valueBox;
        TextSwitch mute;
        int handled = 0;
    };

    using Protocol = ControlFixture;
}

TEST_F (Protocol, AnEditReachesEveryViewOfTheParameterOnlyThroughItsRecord)
{
    auto& fader = param ("/ch/01/mix/fader");
    auto& on = param ("/ch/01/mix/on");
    // Known starting values, set before binding so that the views begin at the bottom and off. The
    // records this causes are cleared below.
    fader.setIndex (0);
    on.setIndex (0);

    Section section;
    section.strip.bindFader (&fader);
    section.editorFader.bind (&fader);
    section.valueBox.bind (&fader);
    section.mute.bind (&on);
    sink.records.clear();

    // The user drags the channel strip's fader and clicks the mute switch.
    auto& slider = section.strip.getFaderSlider();
    // Upward movement is negative y, so this raises the fader. The switch needs no release:
    // pressing it already writes the parameter.
    Mouse (slider).dragBy (slider.getLocalBounds().getCentre().toFloat(), -200.0f);
    Mouse (section.mute).down ({ 20.0f, 10.0f });
    const int dragged = fader.getIndex();
    ASSERT_GT (dragged, 0);
    EXPECT_EQ (section.editorFader.getValue(), 0.0) << "other views wait for the record";
    EXPECT_EQ (section.valueBox.getText(), "  -oo");
    EXPECT_FALSE (section.mute.getToggleState());

    // The queue hands the records back; nothing new is posted while they are shown.
    const auto records = sink.records;
    // The copy is walked while the sink is empty, so anything found in the sink afterwards was
    // posted by a refresh.
    sink.records.clear();
    for (auto& r : records)
        section.handle (r);

    EXPECT_TRUE (sink.records.empty());
    EXPECT_EQ (section.handled, (int) records.size());
    // The dragged slider gets its own record back too and must stay where the user left it.
    EXPECT_EQ ((int) slider.getValue(), dragged);
    EXPECT_EQ ((int) section.editorFader.getValue(), dragged);
    EXPECT_EQ (section.valueBox.getText(), ParamText::display (fader));
    EXPECT_TRUE (section.mute.getToggleState());
}
