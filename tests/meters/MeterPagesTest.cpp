#include "SurfaceEditor.h"

#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "app/UtilityWindow.h"
#include "app/WindowSet.h"
#include "meters/MainSoloMeter.h"
#include "meters/MeterIO.h"
#include "model/EditorPreferences.h"
#include "model/MixerRoot.h"
#include "model/Parameter.h"
#include "surface/FaderSection.h"

namespace orva::test
{

namespace
{
    class MeterPagesOnTheMixer : public SurfaceEditor
    {
    protected:
        static bool shows (LevelMeter& m, int channel = 0) { return m.getLevel (channel) > m.getFloor() + 1.0f; }

        static int count (const std::string& text, const std::string& what)
        {
            int n = 0;
            for (auto at = text.find (what); at != std::string::npos; at = text.find (what, at + 1))
                ++n;
            return n;
        }
    };
}

// The tab asks for the input and output streams while it shows and gives
// them back when another tab shows; its meters then carry the inputs, the
// USB returns, the personal-monitor sends, the buses and the main.
TEST_F (MeterPagesOnTheMixer, MeterTabShowsEveryLevelAndAsksForItsStreamsOnlyWhileShown)
{
    ASSERT_TRUE (connect ({ "--demo" })); // faders up: every meter has something to show
    pump (500);
    EXPECT_EQ (count (mixerTrace(), "/batchsubscribe meters/2"), 0);

    auto& io = page<MeterIO> ("meter");
    show (0, FaderSection::meterTab);
    ASSERT_TRUE (runUntil ([&] { return count (mixerTrace(), "/batchsubscribe meters/2") >= 1
                                         && count (mixerTrace(), "/batchsubscribe meters/5") >= 1; }));
    for (int k : { 0, 15, 16, 17, 33, 48, 52 })
        EXPECT_TRUE (runUntil ([&] { return shows (io.getMeter (k)); })) << "meter " << k;
    EXPECT_TRUE (runUntil ([&] { return shows (io.getMeter (16), 1) && shows (io.getMeter (MeterIO::mainMeter), 1); }));
    shot ("meter-tab-scale1");

    session().getMixer().localPrefs->guiscale->setReal (2.0f);
    pump (1500);
    shot ("meter-tab-scale2");
    session().getMixer().localPrefs->guiscale->setReal (1.0f);
    pump (300);

    const auto before = mixerTrace().size();
    show (0, FaderSection::mixerTab);
    EXPECT_TRUE (runUntil ([&] { const auto t = mixerTrace().substr (before);
                                 return count (t, "/unsubscribe meters/2") >= 1 && count (t, "/unsubscribe meters/5") >= 1; }));
    pump (2500);
    const auto quiet = mixerTrace().size();
    pump (2500);
    EXPECT_EQ (count (mixerTrace().substr (quiet), "meters/2"), 0) << "renewed while another tab shows";

    // Shown again, it starts empty and asks again.
    show (0, FaderSection::meterTab);
    EXPECT_TRUE (runUntil ([&] { return count (mixerTrace().substr (quiet), "/batchsubscribe meters/2") >= 1; }));
}

// The main meter window (Shift+F4) shows the main and the monitor.
TEST_F (MeterPagesOnTheMixer, MainMeterWindowShowsMainAndMonitor)
{
    ASSERT_TRUE (connect ({ "--demo" })); // faders up: every meter has something to show
    focusMainWindow();
    display.key ("F4", { "Shift_L" });
    ASSERT_TRUE (runUntil ([&] { return window().getContent().getWindows().isOpen (EditorPreferences::meterWindow); }))
        << "Shift+F4 opened no window";

    auto& meters = page<MainSoloMeter> ("meterWindow");
    EXPECT_TRUE (runUntil ([&] { return shows (meters.getMainMeter()) && shows (meters.getMainMeter(), 1); }));
    EXPECT_TRUE (runUntil ([&] { return shows (meters.getMonitorMeter()); }));
    shot ("meter-window-scale1");

    // At GUI scale 2 the window opens twice as large.
    auto& windows = window().getContent().getWindows();
    display.moveTo (2, 2); // a fader under the pointer would show its pop-up
    windows.close (EditorPreferences::meterWindow);
    session().getMixer().localPrefs->guiscale->setReal (2.0f);
    pump (500);
    focusMainWindow();
    display.key ("F4", { "Shift_L" });
    ASSERT_TRUE (runUntil ([&] { return windows.isOpen (EditorPreferences::meterWindow); }));
    windows.window (EditorPreferences::meterWindow)->setTopLeftPosition (0, 0);
    pump (1500);
    shot ("meter-window-scale2");
    session().getMixer().localPrefs->guiscale->setReal (1.0f);
    pump (300);
}

} // namespace orva::test
