#include "SurfaceEditor.h"

#include "model/EditRecorder.h"
#include "app/EditorSession.h"
#include "model/MixerRoot.h"
#include "model/Parameter.h"
#include "model/StripMix.h"
#include "model/EffectParameter.h"
#include "model/EffectSlot.h"
#include "model/SnapshotStore.h"
#include "model/GroupMembership.h"
#include "model/TreeNode.h"
#include "model/MixerTree.h"
#include "scenes/ChannelPresets.h"
#include "scenes/FileDialogActions.h"
#include "scenes/SceneFiles.h"
#include "surface/FaderSection.h"
#include "surface/MainSection.h"
#include "surface/UndoButtons.h"

#include <fstream>
#include <functional>

namespace orva::test
{

/** Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y) on the main window against a
    simulated mixer: what the user's keys take back reaches the mixer, and
    what another client (orva-cli) changed since stays. */
class UndoOnTheMixer : public SurfaceEditor
{
protected:
    void ctrlKey (const char* key, bool withShift = false)
    {
        focusMainWindow();
        if (withShift)
            display.key (key, { "Control_L", "Shift_L" });
        else
            display.key (key, { "Control_L" });
        pump (100);
    }

    bool mixerHolds (const std::string& address, const std::string& value)
    {
        for (int attempt = 0; attempt < 50; ++attempt)
        {
            if (mixerValues (address) == value)
                return true;
            pump (100);
        }
        return false;
    }

    /** The mixer's lines of one channel, read whole with orva-cli. */
    std::string channelOnTheMixer (const std::string& prefix)
    {
        const auto file = dataDir / "mixer.scn";
        cli ("save-scene " + file.string());
        std::ifstream in (file);
        std::string line, lines;
        while (std::getline (in, line))
            if (line.rfind (prefix, 0) == 0)
                lines += line + "\n";
        return lines;
    }

};

TEST_F (UndoOnTheMixer, CtrlZTakesBackAFaderDragAndCtrlShiftZAndCtrlYDoItAgain)
{
    ASSERT_TRUE (connect());
    cli ("set /ch/03/mix/fader -3");
    auto& fader = *session().getMixer().channels[2]->mix->fader;
    ASSERT_TRUE (runUntil ([&] { return shown (fader) == "-3.0"; })) << shown (fader);
    const auto before = mixerValues ("/ch/03/mix/fader");

    auto& strip = section().getStrip (2);
    dragSlider (strip.getFader().getFaderSlider(), -40);
    ASSERT_TRUE (runUntil ([&] { return shown (fader) != "-3.0"; }));
    pump (300);
    const auto after = shown (fader);
    ASSERT_TRUE (mixerHolds ("/ch/03/mix/fader", after));
    // The drag is one step, named by what it did.
    EXPECT_EQ (session().getEdits().getJournal().undoCount(), 1);
    EXPECT_EQ (std::string (session().getEdits().getJournal().undoName()),
               "Ch 03 fader -3.0 dB \xe2\x86\x92 " + after + " dB");

    ctrlKey ("z");
    EXPECT_TRUE (mixerHolds ("/ch/03/mix/fader", before));
    EXPECT_EQ (strip.getValueBox().getText().trim().toStdString(), before);

    ctrlKey ("z", true);
    EXPECT_TRUE (mixerHolds ("/ch/03/mix/fader", after));

    ctrlKey ("z");
    EXPECT_TRUE (mixerHolds ("/ch/03/mix/fader", before));
    ctrlKey ("y");
    EXPECT_TRUE (mixerHolds ("/ch/03/mix/fader", after));

    // Nothing else moved on the mixer.
    EXPECT_EQ (mixerValues ("/ch/02/mix/fader"), "-oo");
    EXPECT_EQ (mixerValues ("/ch/04/mix/fader"), "-oo");
}

TEST_F (UndoOnTheMixer, AValueAnotherClientChangedSinceIsKeptAndNamed)
{
    ASSERT_TRUE (connect());
    auto& fader = *session().getMixer().channels[2]->mix->fader;
    auto& strip = section().getStrip (2);
    dragSlider (strip.getFader().getFaderSlider(), -60);
    ASSERT_TRUE (runUntil ([&] { return shown (fader) != "-oo"; }));
    pump (300);

    // A value from the mixer is no edit of the user's.
    cli ("set /ch/03/mix/fader -20");
    ASSERT_TRUE (runUntil ([&] { return shown (fader) == "-20.0"; })) << shown (fader);
    EXPECT_EQ (session().getEdits().getJournal().undoCount(), 1);

    ctrlKey ("z");
    ASSERT_TRUE (runUntil ([] { return openAlert ("Undo") != nullptr; }, 5000));
    EXPECT_TRUE (openAlert ("Undo")->getDescription().contains ("Ch 03 fader"))
        << openAlert ("Undo")->getDescription();
    pump (300);
    EXPECT_EQ (mixerValues ("/ch/03/mix/fader"), "-20.0");
    display.key ("Return");
    EXPECT_TRUE (runUntil ([] { return openAlert ("Undo") == nullptr; }, 5000));
}

TEST_F (UndoOnTheMixer, TheTransferFromTheMixerForgetsTheEditsOfTheShowBefore)
{
    // An edit offline: the Undo button names it.
    auto& undoButton = page<MainSection> ("main").getUndoButtons().getUndoButton();
    auto& fader = *session().getMixer().channels[2]->mix->fader;
    dragSlider (section().getStrip (2).getFader().getFaderSlider(), -60);
    ASSERT_TRUE (runUntil ([&] { return shown (fader) != "-oo"; }));
    pump (200);
    const auto tip = dynamic_cast<juce::TooltipClient&> (undoButton).getTooltip();
    EXPECT_TRUE (tip.startsWith ("Undo: Ch 03 fader -oo dB")) << tip;

    // The mixer's show replaces it: nothing is left to take back.
    ASSERT_TRUE (connect());
    EXPECT_EQ (dynamic_cast<juce::TooltipClient&> (undoButton).getTooltip(), "");
    EXPECT_FALSE (undoButton.isEnabled());
    cli ("set /ch/03/mix/fader -20");
    ASSERT_TRUE (runUntil ([&] { return shown (fader) == "-20.0"; })) << shown (fader);
    ctrlKey ("z");
    pump (1000);
    EXPECT_EQ (openAlert ("Undo"), nullptr);
    EXPECT_EQ (mixerValues ("/ch/03/mix/fader"), "-20.0");
}

TEST_F (UndoOnTheMixer, OfflineWhatAnEditCausedIsTakenBackWithIt)
{
    // Channel 2 in mute group 1, set up outside the user's steps.
    constexpr unsigned muteRed = 0xff4242;
    session().getEdits().unrecorded ([&] { session().getMixer().channels[1]->grp->mute->setIndex (1); });
    auto& mute = section().getStrip (1).getMuteButton();
    const juce::Point<int> body { 5, mute.getHeight() - 6 };
    ASSERT_NE (pixelAt (mute, body), muteRed);

    // Switching the group on mutes its member, as the mixer would.
    clickCentre (page<MainSection> ("main").getMuteGroupButton (0));
    ASSERT_TRUE (runUntil ([&] { return pixelAt (mute, body) == muteRed; }));
    pump (300);
    EXPECT_EQ (session().getEdits().getJournal().undoCount(), 1);

    ctrlKey ("z");
    EXPECT_TRUE (runUntil ([&] { return pixelAt (mute, body) != muteRed; }));
    ctrlKey ("y");
    EXPECT_TRUE (runUntil ([&] { return pixelAt (mute, body) == muteRed; }));
}

TEST_F (UndoOnTheMixer, ALoadedChannelPresetIsOneStepThatCtrlZTakesBackWhole)
{
    ASSERT_TRUE (connect());
    const auto before = channelOnTheMixer ("/ch/05/");
    ASSERT_NE (before.find ("/ch/05/eq/1 "), std::string::npos) << before;

    // A preset of a channel unlike the mixer's channel 5 in every value.
    auto scratch = buildMixerTree();
    auto& source = *scratch->channels[0];
    changeEveryValue (source);
    const auto file = dataDir / "preset.chn";
    std::ofstream (file) << ChannelPresets::presetText (source, ChannelPresets::complete);

    show (4, FaderSection::channelTab);
    SceneFiles files (session().getMixer(), session().getQueue());
    FileDialogActions actions (files, session().getQuestions());
    ASSERT_TRUE (actions.loadChannelPreset (juce::File (file.string()), *session().getMixer().channels[4]));

    ASSERT_TRUE (runUntil ([&] { return session().getEdits().getJournal().undoCount() == 1; }));
    EXPECT_EQ (std::string (session().getEdits().getJournal().undoName()), "Load Ch 05");
    // The loaded channel as the mixer holds it once the last of it arrived:
    // the same twice running.
    std::string loaded;
    ASSERT_TRUE (runUntil ([&] {
        const auto first = channelOnTheMixer ("/ch/05/");
        pump (300);
        loaded = channelOnTheMixer ("/ch/05/");
        return loaded == first && loaded != before;
    }, 30000));

    ctrlKey ("z");
    std::string now;
    EXPECT_TRUE (runUntil ([&] { return (now = channelOnTheMixer ("/ch/05/")) == before; }, 30000)) << now;

    ctrlKey ("z", true);
    EXPECT_TRUE (runUntil ([&] { return (now = channelOnTheMixer ("/ch/05/")) == loaded; }, 30000)) << now;
}

// A plate preset over a hall: the mixer resets the slot to the plate's
// defaults, and a PreDelay of 20 in the preset, equal to the hall's, must
// still reach it; Ctrl+Z brings the hall back as it was, Ctrl+Shift+Z the
// preset again.
TEST_F (UndoOnTheMixer, AnEffectPresetOfAnotherTypeReachesTheMixerWholeAndUndoesWhole)
{
    ASSERT_TRUE (connect());
    auto& slot = *session().getMixer().fxUnits[0];
    cli ("set /fx/1/type HALL");
    ASSERT_TRUE (runUntil ([&] { return shown (*slot.type) == "HALL"; })) << shown (*slot.type);
    cli ("set /fx/1/par/01 20");
    cli ("set /fx/1/par/02 3.00");
    ASSERT_TRUE (runUntil ([&] { return shown (*slot.pars[1]) != "1.57"; })) << shown (*slot.pars[1]);
    const auto hall = mixerValues ("/fx/1/par");
    ASSERT_EQ (hall.rfind ("20 ", 0), 0u) << hall;
    ASSERT_EQ (hall.find (" 1.57 "), std::string::npos) << hall;

    auto scratch = buildMixerTree();
    auto& plate = *scratch->fxUnits[0];
    plate.type->parseValue ("PLAT", 4);
    plate.pars[0]->parseValue ("20", 2);
    const auto preset = plate.par->toText (0);
    const auto presetValues = preset.substr (preset.find (' ') + 1, preset.size() - preset.find (' ') - 2);
    const auto file = dataDir / "plate.efx";
    std::ofstream (file) << plate.toText (SceneFiles::effectPresetSkip);

    SceneFiles files (session().getMixer(), session().getQueue());
    ASSERT_TRUE (files.loadEffectPreset (juce::File (file.string()), 0));
    session().rereadEffectsAfterLoad();
    EXPECT_TRUE (mixerHolds ("/fx/1/type", "PLAT"));
    EXPECT_TRUE (mixerHolds ("/fx/1/par", presetValues)) << mixerValues ("/fx/1/par");
    EXPECT_TRUE (runUntil ([&] { return shown (*slot.pars[0]) == "20"; })) << shown (*slot.pars[0]);
    ASSERT_TRUE (runUntil ([&] { return session().getEdits().getJournal().undoCount() == 1; }));

    ctrlKey ("z");
    EXPECT_TRUE (mixerHolds ("/fx/1/type", "HALL"));
    EXPECT_TRUE (mixerHolds ("/fx/1/par", hall)) << mixerValues ("/fx/1/par");

    ctrlKey ("z", true);
    EXPECT_TRUE (mixerHolds ("/fx/1/type", "PLAT"));
    EXPECT_TRUE (mixerHolds ("/fx/1/par", presetValues)) << mixerValues ("/fx/1/par");
    EXPECT_EQ (openAlert ("Redo"), nullptr);
}

// A snapshot recall cannot be undone; Ctrl+Z after it would take back the
// mute from before it, which the user no longer has in mind. It asks first,
// saying so, and the mixer keeps its value until the user says "Undo".
TEST_F (UndoOnTheMixer, CtrlZAfterASnapshotRecallAsksFirstSayingWhatItPassesOver)
{
    ASSERT_TRUE (connect());
    const auto before = mixerValues ("/ch/03/mix/on");
    const auto muted = before == "ON" ? std::string ("OFF") : std::string ("ON");
    clickCentre (section().getStrip (2).getMuteButton());
    ASSERT_TRUE (mixerHolds ("/ch/03/mix/on", muted));

    // The recall as the snapshot row asks for it (the slot is empty, so the
    // mixer's mix stays as it is).
    session().getMixer().snap->load->setIndex (1);
    const juce::String passes = "(a snapshot recall since cannot be undone)";
    auto& undoButton = page<MainSection> ("main").getUndoButtons().getUndoButton();
    const auto tip = dynamic_cast<juce::TooltipClient&> (undoButton).getTooltip();
    EXPECT_TRUE (tip.startsWith ("Undo: Ch 03 on") && tip.endsWith (passes)) << tip;

    ctrlKey ("z");
    ASSERT_TRUE (runUntil ([] { return openAlert ("Undo") != nullptr; }, 5000));
    const auto question = openAlert ("Undo")->getDescription();
    EXPECT_TRUE (question.contains ("Undo: Ch 03 on") && question.endsWith (passes)) << question;
    shot ("undo-passes-over");
    display.key ("Escape");
    EXPECT_TRUE (runUntil ([] { return openAlert ("Undo") == nullptr; }, 5000));
    pump (300);
    EXPECT_EQ (mixerValues ("/ch/03/mix/on"), muted);

    ctrlKey ("z");
    ASSERT_TRUE (runUntil ([] { return openAlert ("Undo") != nullptr; }, 5000));
    display.key ("Return");
    EXPECT_TRUE (mixerHolds ("/ch/03/mix/on", before));

    // Told once: redoing and undoing it again asks nothing.
    ctrlKey ("z", true);
    EXPECT_TRUE (mixerHolds ("/ch/03/mix/on", muted));
    EXPECT_EQ (openAlert ("Redo"), nullptr);
}

} // namespace orva::test
