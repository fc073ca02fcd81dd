#pragma once

#include "SurfaceEditor.h"

#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "model/SelectedStripState.h"
#include "model/EditorState.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "surface/FaderSection.h"

#include <cstdlib>
#include <string>

namespace orva::test
{

/** The tabs of the fader section in the editor's main window against a
    simulated mixer, driven by real X input; orva-cli is the other client. */
class ChannelTabsOnTheMixer : public SurfaceEditor
{
protected:
    MixerRoot& mixer() { return session().getMixer(); }
};

} // namespace orva::test
