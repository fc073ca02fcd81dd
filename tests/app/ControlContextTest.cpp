#include "EditorInProcess.h"

#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/PageTable.h"
#include "controls/ControlContext.h"
#include "controls/ScaledFader.h"
#include "model/SelectedStripState.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "surface/FaderSection.h"

#include <gtest/gtest.h>

namespace orva::test
{

namespace
{
    /** The first component of a kind inside another, depth first. */
    template <class Kind>
    Kind* findInside (juce::Component& parent)
    {
        for (auto* child : parent.getChildren())
        {
            if (auto* found = dynamic_cast<Kind*> (child))
                return found;
            if (auto* found = findInside<Kind> (*child))
                return found;
        }
        return nullptr;
    }
}

// The controls of every page read the wheel and fader preferences, the
// selected channel and whether meters arrive from their page's context; the
// editor, not only a test, must hand it to every page.
TEST (ControlContextOfTheEditor, FollowsTheEditorsPreferencesAndConnectionForItsWholeRun)
{
    EditorInProcess editor;
    ASSERT_TRUE (editor.isRunning()) << "no X server (Xvfb) could be started";
    auto& session = editor.session();
    auto& content = editor.window->getContent();
    auto* prefs = session.getMixer().localPrefs;

    for (const auto& row : PageTable::rows())
    {
        auto* page = content.findPage (row.name);
        if (page == nullptr)
            continue; // a window still to come makes no page yet
        EXPECT_EQ (ControlContext::of (*page).getPreferences(), prefs) << row.name;
    }

    auto* fader = findInside<ScaledFader> (content.getFaderSection());
    ASSERT_NE (fader, nullptr);
    const auto& context = ControlContext::of (*fader);

    EXPECT_EQ (context.getPreferences(), prefs);
    EXPECT_EQ (context.getSelectedChannel(), session.getLocal().chan->selidx);

    prefs->mousewheeloff->setIndex (1);
    EXPECT_TRUE (context.isMouseWheelOff());
    prefs->mousewheeloff->setIndex (0);
    EXPECT_FALSE (context.isMouseWheelOff());

    EXPECT_FALSE (context.areMetersRunning());
    session.getCom().setConnected (true);
    EXPECT_TRUE (context.areMetersRunning());
    session.getCom().setConnected (false);
}

} // namespace orva::test
