#pragma once

#include "SurfaceEditor.h"

#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "model/Cchannode.h"
#include "model/Clocal.h"
#include "model/Cparam.h"
#include "model/Croot.h"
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
    template <class PageType>
    PageType& page (const char* name)
    {
        return *dynamic_cast<PageType*> (mainWindow->getContent().findPage (name));
    }

    Croot& mixer() { return session().getMixer(); }

    /** A value as scene files and orva-cli write it. */
    static std::string inFile (const Cparam& p)
    {
        char text[Cparam::displayCapacity * 2] {};
        p.formatForFile (text);
        return text;
    }

    /** Selects the strip and the tab, as a click on the strip and the tab would. */
    void show (int strip, int tab)
    {
        session().getLocal().chan->selidx->setIndex (strip);
        section().selectTab (tab);
        pump (200);
    }

    /** A screenshot for a person to look at, when ORVA_TEST_SHOTS names a folder. */
    void shot (const std::string& name)
    {
        if (const char* shots = std::getenv ("ORVA_TEST_SHOTS"))
        {
            pump (300);
            display.savePng (std::string (shots) + "/" + name + ".png");
        }
    }
};

} // namespace orva::test
