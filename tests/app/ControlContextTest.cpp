#include "EditorInProcess.h"

#include "app/EditorSession.h"
#include "controls/ControlContext.h"
#include "model/SelectedStripState.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"

#include <gtest/gtest.h>

namespace orva::test
{

// The controls of every page read the wheel and fader preferences, the
// selected channel and whether meters arrive from here; the editor, not only
// a test, must fill it in.
TEST (ControlContextOfTheEditor, FollowsTheEditorsPreferencesAndConnectionForItsWholeRun)
{
    {
        EditorInProcess editor;
        ASSERT_TRUE (editor.isRunning()) << "no X server (Xvfb) could be started";
        auto& session = editor.session();
        auto* prefs = session.getMixer().localPrefs;

        EXPECT_EQ (ControlContext::getPreferences(), prefs);
        EXPECT_EQ (ControlContext::getSelectedChannel(), session.getLocal().chan->selidx);

        prefs->mousewheeloff->setIndex (1);
        EXPECT_TRUE (ControlContext::isMouseWheelOff());
        prefs->mousewheeloff->setIndex (0);
        EXPECT_FALSE (ControlContext::isMouseWheelOff());

        EXPECT_FALSE (ControlContext::areMetersRunning());
        session.getCom().setConnected (true);
        EXPECT_TRUE (ControlContext::areMetersRunning());
        session.getCom().setConnected (false);
    }

    // Nothing points into a session that is gone.
    EXPECT_EQ (ControlContext::getPreferences(), nullptr);
    EXPECT_EQ (ControlContext::getSelectedChannel(), nullptr);
    EXPECT_FALSE (ControlContext::areMetersRunning());
}

} // namespace orva::test
