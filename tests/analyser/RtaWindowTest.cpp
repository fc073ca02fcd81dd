#include "SurfaceEditor.h"

#include "analyser/RtaPage.h"
#include "app/EditorSession.h"
#include "editors/ChannelEq.h"
#include "editors/ChannelPeq.h"
#include "surface/FaderSection.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "app/UtilityWindow.h"
#include "app/WindowSet.h"
#include "model/AnalyserPageState.h"
#include "model/AnalyserPreferences.h"
#include "model/EditorPreferences.h"
#include "model/EditorState.h"
#include "model/MeterStore.h"
#include "model/MixerPreferences.h"
#include "model/MixerRoot.h"
#include "model/Parameter.h"
#include "model/SelectedStripState.h"
#include "net/NetworkState.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace orva::test
{

namespace
{
    constexpr const char* stream4 = "meters/4";

    /** The analyser window against the simulator, opened and closed with its key. */
    class RtaWindowOnTheMixer : public SurfaceEditor
    {
    protected:
        WindowSet& windows() { return window().getContent().getWindows(); }
        RtaPage& rta() { return page<RtaPage> ("rta"); }
        bool isOpen() { return windows().isOpen (EditorPreferences::rtaWindow); }

        void toggleWithKey()
        {
            // The pointer out of the way: a fader under it would show its pop-up.
            display.moveTo (2, 2);
            focusMainWindow();
            display.key ("F6", { "Shift_L" });
            pump (200);
        }

        std::array<int16_t, 100> spectrum()
        {
            std::array<int16_t, 100> v {};
            const auto* stored = session().getMeters().values (MeterStream::analyser);
            std::copy (stored, stored + 100, v.begin());
            return v;
        }

        /** The band where the spectrum, averaged over a second, is loudest. */
        int loudestBand()
        {
            std::array<double, 100> sum {};
            for (int frame = 0; frame < 10; ++frame)
            {
                const auto v = spectrum();
                for (int i = 0; i < 100; ++i)
                    sum[(size_t) i] += v[(size_t) i];
                pump (100);
            }
            return (int) (std::max_element (sum.begin(), sum.end()) - sum.begin());
        }

        static int count (const std::string& text, const std::string& what, size_t from = 0)
        {
            int n = 0;
            for (auto at = text.find (what, from); at != std::string::npos; at = text.find (what, at + 1))
                ++n;
            return n;
        }
    };
}

// The source follows the selected channel: the mixer is told, the list
// shows "Selected Ch", the label names the strip, and the spectrum that
// comes back is that strip's (the simulator gives each strip its own body).
TEST_F (RtaWindowOnTheMixer, AnalyserFollowsTheSelectedChannel)
{
    ASSERT_TRUE (connect());
    session().getLocal().rta->source->setIndex (0);
    show (0, 0);

    toggleWithKey();
    ASSERT_TRUE (runUntil ([&] { return isOpen(); })) << "Shift+F6 opened no window";
    ASSERT_TRUE (runUntil ([&] { return mixerTrace().find (std::string ("/batchsubscribe ") + stream4) != std::string::npos; }));
    ASSERT_TRUE (runUntil ([&] { return spectrum()[50] != 0 && spectrum()[50] != -32768; }));
    EXPECT_EQ (mixerValues ("/-stat/rta/source"), "Ch01");
    EXPECT_NEAR (loudestBand(), 12, 4);

    show (4, 0);
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/-stat/rta/source") == "Ch05"; }));
    EXPECT_TRUE (runUntil ([&] { return std::abs (loudestBand() - 34) <= 4; })) << "the spectrum is still channel 1's";
    EXPECT_EQ (rta().getSourceList().getText(), "Selected Ch");

    // Post, clicked: the mixer taps after the fader and the mute, so a
    // muted channel empties the spectrum.
    clickCentre (rta().getPositionButtons().getButton (1));
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/-stat/rta/pos") == "POST"; }));
    cli ("set /ch/05/mix/on OFF");
    EXPECT_TRUE (runUntil ([&] {
        const auto v = spectrum();
        return std::all_of (v.begin(), v.end(), [] (int16_t x) { return x < -90 * 256; });
    })) << "the analyser does not hear the mute";
}

// Closing the window gives stream 4 back at once: the mixer is told, no
// renewal follows, and no more spectra arrive after the renewal time.
TEST_F (RtaWindowOnTheMixer, ClosingTheWindowStopsTheStream)
{
    ASSERT_TRUE (connect());
    toggleWithKey();
    ASSERT_TRUE (runUntil ([&] { return isOpen(); }));
    ASSERT_TRUE (runUntil ([&] { return spectrum()[50] != 0 && spectrum()[50] != -32768; }));

    toggleWithKey();
    ASSERT_TRUE (runUntil ([&] { return ! isOpen(); })) << "Shift+F6 left the window open";
    ASSERT_TRUE (runUntil ([&] { return mixerTrace().find (std::string ("/unsubscribe ") + stream4) != std::string::npos; },
                           2000))
        << "no unsubscribe within the renewal time";

    pump (500); // what was under way
    const auto last = spectrum();
    const auto traced = mixerTrace().size();
    pump (3000);
    EXPECT_EQ (spectrum(), last) << "the analyser still streams";
    const auto later = mixerTrace();
    EXPECT_EQ (count (later, std::string ("/renew ") + stream4, traced), 0);
    EXPECT_EQ (count (later, std::string ("/batchsubscribe ") + stream4, traced), 0);
}

// The analyser behind the EQ curve listens to the strip the curve is drawn
// for, with the analyser window open or not, and the overlay holds stream 4
// for as long as it shows: closing the window leaves it streaming; leaving
// the tab or switching the overlay off gives the stream back.
TEST_F (RtaWindowOnTheMixer, TheEqOverlayFollowsTheSelectionAndHoldsTheStreamWhileItShows)
{
    ASSERT_TRUE (connect());
    session().getLocal().rta->source->setIndex (0);
    show (0, FaderSection::eqTab);
    auto& peq = page<ChannelEq> ("eq").getPeq();
    ASSERT_EQ (session().getLocal().rta->oneq->getIndex(), 0);
    clickCentre (peq.getAnalyserButton());
    ASSERT_TRUE (runUntil ([&] { return mixerTrace().find (std::string ("/batchsubscribe ") + stream4) != std::string::npos; }));

    show (4, FaderSection::eqTab);
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/-stat/rta/source") == "Ch05"; })) << "the mixer analyses another channel";
    EXPECT_TRUE (runUntil ([&] { return std::abs (loudestBand() - 34) <= 4; })) << "the overlay is not channel 5's";

    // The window opens and closes; the overlay still shows and keeps the stream.
    toggleWithKey();
    ASSERT_TRUE (runUntil ([&] { return isOpen(); }));
    const auto closed = mixerTrace().size();
    toggleWithKey();
    ASSERT_TRUE (runUntil ([&] { return ! isOpen(); }));
    ASSERT_TRUE (runUntil ([&] { return mixerTrace().find (std::string ("/renew ") + stream4, closed) != std::string::npos; }, 5000))
        << "the overlay's stream is not renewed after the window closed";
    EXPECT_EQ (count (mixerTrace(), std::string ("/unsubscribe ") + stream4, closed), 0);

    // Another tab: the stream is given back and not renewed.
    const auto left = mixerTrace().size();
    show (4, FaderSection::mixerTab);
    ASSERT_TRUE (runUntil ([&] { return mixerTrace().find (std::string ("/unsubscribe ") + stream4, left) != std::string::npos; }, 2000))
        << "leaving the tab kept the stream";
    const auto gone = mixerTrace().size();
    pump (3000);
    EXPECT_EQ (count (mixerTrace(), std::string ("/renew ") + stream4, gone), 0);
    EXPECT_EQ (count (mixerTrace(), std::string ("/batchsubscribe ") + stream4, gone), 0);

    // Back on the tab it is asked for again; switched off, given back.
    show (4, FaderSection::eqTab);
    ASSERT_TRUE (runUntil ([&] { return mixerTrace().find (std::string ("/batchsubscribe ") + stream4, gone) != std::string::npos; }));
    const auto again = mixerTrace().size();
    ASSERT_TRUE (runUntil ([&] { return peq.getAnalyser().isShowing(); }));
    clickCentre (peq.getAnalyserButton());
    ASSERT_TRUE (runUntil ([&] { return session().getLocal().rta->oneq->getIndex() == 0; }));
    EXPECT_TRUE (runUntil ([&] { return mixerTrace().find (std::string ("/unsubscribe ") + stream4, again) != std::string::npos; }, 2000))
        << "switching the overlay off kept the stream";
}

// The analyser window closed while the mixer was disconnected holds nothing
// after the next connection: the EQ curve that takes the stream then gives
// it back alone when its tab is left.
TEST_F (RtaWindowOnTheMixer, AWindowClosedWhileDisconnectedLeavesTheStreamToTheEqCurve)
{
    ASSERT_TRUE (connect());
    toggleWithKey();
    ASSERT_TRUE (runUntil ([&] { return isOpen(); }));
    ASSERT_TRUE (runUntil ([&] { return mixerTrace().find (std::string ("/batchsubscribe ") + stream4) != std::string::npos; }));

    auto& connection = session().getConnection();
    connection.connectPressed(); // the Connect button again: disconnected
    ASSERT_TRUE (runUntil ([&] { return ! session().getCom().isConnected(); }));
    toggleWithKey();
    ASSERT_TRUE (runUntil ([&] { return ! isOpen(); }));

    session().getQuestions().answerNext ("Synchronize (recommended)", NetworkState::mixerToEditor);
    connection.connectPressed();
    ASSERT_TRUE (runUntil ([&] {
        return session().getNetwork().statusValue() == NetworkState::connected && ! session().getTransfer().isThreadRunning()
            && juce::Component::getNumCurrentlyModalComponents() == 0;
    }, 30000));

    const auto shown = mixerTrace().size();
    show (0, FaderSection::eqTab);
    clickCentre (page<ChannelEq> ("eq").getPeq().getAnalyserButton());
    ASSERT_TRUE (runUntil ([&] { return mixerTrace().find (std::string ("/batchsubscribe ") + stream4, shown) != std::string::npos; }));

    const auto left = mixerTrace().size();
    show (0, FaderSection::mixerTab);
    EXPECT_TRUE (runUntil ([&] { return mixerTrace().find (std::string ("/unsubscribe ") + stream4, left) != std::string::npos; }, 2000))
        << "the stream stayed for a window closed long ago";
}

// The window opens at its standard 780 x 424 and may be made as small as
// 680 x 240; there the frequency labels under the curve still stand apart,
// none running into the next.
TEST_F (RtaWindowOnTheMixer, OpensAtItsSizeAndKeepsItsLabelsApartAtTheLeast)
{
    ASSERT_TRUE (connect());
    toggleWithKey();
    ASSERT_TRUE (runUntil ([&] { return isOpen(); }));
    auto* w = windows().window (EditorPreferences::rtaWindow);
    ASSERT_NE (w, nullptr);
    EXPECT_EQ (w->getWidth(), 780);
    EXPECT_EQ (w->getHeight(), 424);
    ASSERT_NE (w->getConstrainer(), nullptr);
    EXPECT_EQ (w->getConstrainer()->getMinimumWidth(), 680);
    EXPECT_EQ (w->getConstrainer()->getMinimumHeight(), 240);

    for (const auto& size : { juce::Point<int> (780, 424), juce::Point<int> (680, 240) })
    {
        SCOPED_TRACE (size.toString());
        w->setSize (size.x, size.y);
        w->setTopLeftPosition (0, 0);
        pump (500);
        shot ("rta-" + std::to_string (size.x) + "x" + std::to_string (size.y));

        // The labels' strip under the curve, as the screen shows it.
        auto& curve = rta().getCurve();
        const auto c = curve.getScreenBounds();
        const XSession::Rect strip { c.getX() - 8, c.getBottom() + 2, c.getWidth() + 16, 18 };
        const auto pixels = display.capture (strip);
        ASSERT_EQ ((int) pixels.size(), strip.width * strip.height);

        // Words: glyphs with fewer than three blank columns between them.
        std::vector<int> words;
        int blank = 3, width = 0;
        for (int x = 0; x < strip.width; ++x)
        {
            bool ink = false;
            for (int y = 0; y < strip.height && ! ink; ++y)
                ink = (pixels[(size_t) (y * strip.width + x)] >> 16 & 0xff) > 0xa0;
            if (ink)
            {
                width = blank >= 3 ? 1 : width + blank + 1;
                if (blank >= 3)
                    words.push_back (0);
                words.back() = width;
                blank = 0;
            }
            else
                ++blank;
        }
        EXPECT_GE (words.size(), 8u) << "too few labels";
        for (int wordWidth : words)
            EXPECT_LE (wordWidth, 24) << "two labels run into each other";
    }
}

// Screenshots of bars and spectrograph at GUI scale 1 and 2 (ORVA_TEST_SHOTS).
// The spectrograph switch, clicked, changes the mode and the picture.
TEST_F (RtaWindowOnTheMixer, BarsAndSpectrographOnScreen)
{
    ASSERT_TRUE (connect());
    mixerValues ("/-prefs/rta/peakhold"); // the mixer answers before the window opens
    session().getMixer().prefs->rta->peakhold->setIndex (2);
    show (1, 0);
    toggleWithKey();
    ASSERT_TRUE (runUntil ([&] { return isOpen(); }));

    // The automatic gain brings the bars up as spectra arrive: on a busy
    // machine that takes longer than on an idle one.
    auto& curve = rta().getCurve();
    EXPECT_TRUE (curve.isAutoGain());
    const auto barsShown = [&] {
        int bars = 0;
        for (int i = 0; i < 100; ++i)
            bars += curve.getBarHeight (i) > 0;
        return bars;
    };
    EXPECT_TRUE (runUntil ([&] { return barsShown() > 50; }, 15000)) << barsShown() << " bars: the bars are empty";
    shot ("rta-bars-scale1");

    auto& local = *session().getLocal().rta;
    clickCentre (rta().getSpectrographSwitch());
    ASSERT_TRUE (runUntil ([&] { return local.mode->getIndex() == 1 && curve.isSpectrograph(); }));
    pump (3000);
    shot ("rta-spectrograph-scale1");

    // At GUI scale 2 the window opens twice as large.
    toggleWithKey();
    ASSERT_TRUE (runUntil ([&] { return ! isOpen(); }));
    session().getMixer().localPrefs->guiscale->setReal (2.0f);
    pump (500);
    toggleWithKey();
    ASSERT_TRUE (runUntil ([&] { return isOpen(); }));
    // Where it stood at scale 1 lies off the screen now: as a user would, move it.
    windows().window (EditorPreferences::rtaWindow)->setTopLeftPosition (0, 0);
    pump (3000);
    shot ("rta-spectrograph-scale2");
    clickCentre (rta().getSpectrographSwitch());
    ASSERT_TRUE (runUntil ([&] { return local.mode->getIndex() == 0; }));
    pump (2000);
    shot ("rta-bars-scale2");
    session().getMixer().localPrefs->guiscale->setReal (1.0f);
    pump (300);
}

} // namespace orva::test
