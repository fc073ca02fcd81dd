#include "SurfaceEditor.h"

#include "app/EditorSession.h"
#include "model/EffectParameter.h"
#include "model/EffectSlot.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/MixerTree.h"
#include "app/LoadProgress.h"
#include "scenes/FileDialogActions.h"
#include "scenes/SceneFiles.h"

#include <fstream>

namespace orva::test
{

namespace
{
    std::string afterAddress (const std::string& line)
    {
        const auto blank = line.find (' ');
        auto values = blank == std::string::npos ? std::string() : line.substr (blank + 1);
        while (! values.empty() && (values.back() == '\n' || values.back() == ' '))
            values.pop_back();
        return values;
    }
}

using SceneLoad = SurfaceEditor;

// A scene that gives an effect slot another type makes the mixer reset the
// slot and report the reset; the editor must end up showing the scene's
// values, as the mixer holds them, not the reset.
TEST_F (SceneLoad, AnEffectSlotShowsTheScenesValuesOnceTheMixerHasResetIt)
{
    ASSERT_TRUE (connect());

    auto scratch = buildMixerTree();
    auto& unit = *scratch->fxUnits[0];
    const char pitch[] = "PIT";
    ASSERT_TRUE (unit.type->parseValue (pitch, 3));
    for (int i = 0; i < EffectSlot::parameterCount; ++i)
        unit.pars[i]->setIndex (std::min (unit.pars[i]->positionCount() - 1, 2 + i % 5));
    const auto scene = unit.toText (0);
    const auto parameters = afterAddress (unit.par->toText (0));

    const auto file = dataDir / "pitch.scn";
    std::ofstream (file) << scene;

    auto& editorSlot = *session().getMixer().fxUnits[0];
    SceneFiles files (session().getMixer(), session().getQueue());
    ASSERT_TRUE (files.loadScene (juce::File (file.string())));
    session().rereadEffectsAfterLoad();

    EXPECT_TRUE (runUntil ([&] { return afterAddress (editorSlot.par->toText (0)) == parameters; }, 5000))
        << editorSlot.par->toText (0);
    pump (1500);
    EXPECT_EQ (afterAddress (editorSlot.par->toText (0)), parameters);
    EXPECT_EQ (mixerValues ("/fx/1/par"), parameters);
}

// A big scene goes out line by line for a long time: the user sees how far
// it is and can stop it, and is told what it applied.
TEST_F (SceneLoad, ABigSceneShowsItsProgressAndItsCancelStopsItSayingHowFarItGot)
{
    ASSERT_TRUE (connect());

    auto scratch = buildMixerTree();
    changeEveryValue (*scratch);
    std::string scene;
    for (int i = 0; i < 4; ++i)
        scene += scratch->toText (0);
    const auto file = dataDir / "big.scn";
    std::ofstream (file) << scene;

    SceneFiles files (session().getMixer(), session().getQueue());
    FileDialogActions actions (files, session().getQuestions());
    ASSERT_TRUE (actions.loadScene (juce::File (file.string())));

    ASSERT_TRUE (runUntil ([] { return openAlert (LoadProgress::title) != nullptr; }));
    shot ("scene-load-progress");
    juce::TextButton* cancel = nullptr;
    for (auto* child : openAlert (LoadProgress::title)->getChildren())
        if (auto* b = dynamic_cast<juce::TextButton*> (child); b != nullptr && b->getButtonText() == "Cancel")
            cancel = b;
    ASSERT_NE (cancel, nullptr);
    clickCentre (*cancel);

    ASSERT_TRUE (runUntil ([] { return openAlert (FileDialogActions::loadCancelledTitle) != nullptr; }, 60000));
    shot ("scene-load-cancelled");
    const auto report = openAlert (FileDialogActions::loadCancelledTitle)->getDescription().toStdString();
    EXPECT_NE (report.find ("big.scn: cancelled after "), std::string::npos) << report;
    EXPECT_NE (report.find (" lines, nothing applied from /"), std::string::npos) << report;
    EXPECT_NE (report.find ("values confirmed by the mixer"), std::string::npos) << report;
    EXPECT_EQ (openAlert (LoadProgress::title), nullptr);
}

} // namespace orva::test
