/*
 * Runs the editor's subscription thread, device manager and initialize button against a mixer that
 * receives messages but answers none, and compares what reached it with the expected paths. Time
 * goes into tick() as a millisecond value, so seconds of retries pass without waiting. received()
 * hands over what came in since its last call, so each call also sets the starting point for the
 * next comparison, and the order of the calls matters.
 */
#include "ConnectionTestSupport.h"

using namespace orva;
using namespace orva::test;

namespace
{
    /** The subscription thread's work driven tick by tick. */
    struct SubAgainstSilentMixer : AgainstSilentMixer {};
}

TEST_F (SubAgainstSilentMixer, TheSilentMixerTellsARawProbeFromAMessage)
{
    // Six bytes, no OSC message: oscpack would throw on them.
    editor.com.sendProbe ("127.0.0.1", false);
    // An ordinary message follows the probe, so one comparison shows both forms in order of
    // arrival: the probe with a "raw " prefix, the message by its bare path.
    editor.com.sendCommand ("/xremote");
    EXPECT_EQ (received(), (std::vector<std::string> { "raw /xinfo", "/xremote" }));
}

TEST_F (SubAgainstSilentMixer, UnansweredBackgroundRequestsGoOutSevenTimesThenTheWalkMovesOn)
{
    // A slowsync index of 1 narrows the window to one request in flight; 0 allows
    // requestWindowSize.
    struct Case { int slowSync, window; };
    for (const auto c : { Case { 1, 1 }, Case { 0, NetworkState::requestWindowSize } })
    {
        SCOPED_TRACE (c.window);
        EditorStack stack (mixer.port());
        // Set and drained before the link is up, since a preference changed while connected goes
        // to the mixer too.
        stack.mixer->localPrefs->slowsync->setIndex (c.slowSync);
        ASSERT_TRUE (stack.drain());
        stack.com.setRemoteAddress ("127.0.0.1");
        stack.com.setConnected (true);
        // Marks the transfer as completed. Without it the background walk does not start, as the
        // next test shows.
        stack.local->sync->setIndex (1);
        const auto& list = SyncLists::mixing();
        // Keep-alives and the last stack's "/unsubscribe" are not counted.
        const auto requests = [&]
        {
            auto sent = received();
            sent.erase (std::remove_if (sent.begin(), sent.end(),
                                        [&] (const std::string& s) { return std::find (list.begin(), list.end(), s) == list.end(); }),
                        sent.end());
            return sent;
        };
        // Starts at the real clock, then runs ahead of it by 50 ms a tick: 103 ticks are 5.15 s.
        auto now = juce::Time::getMillisecondCounter();

        for (int i = 0; i < 103; ++i)
            stack.sub.tick (now += 50);

        // Each request of the window goes out when issued and at counts 0,
        // 20, ... 100 of its ticks, and is then given up.
        auto sent = requests();
        // One sending on issue and six at counts 0, 20, 40, 60, 80 and 100 make seven.
        for (int i = 0; i < c.window; ++i)
            EXPECT_EQ (std::count (sent.begin(), sent.end(), list[(size_t) i]), 7) << list[(size_t) i];
        // The total leaves no room for a path beyond the window.
        EXPECT_EQ (sent.size(), (size_t) c.window * 7);

        // One more tick issues the next window, each path once so far. The position is the index
        // of the last path issued: 2 * 1 - 1 = 1 for a window of one.
        stack.sub.tick (now += 50);
        sent = requests();
        const std::vector<std::string> next (list.begin() + c.window, list.begin() + 2 * c.window);
        EXPECT_EQ (sent, next);
        EXPECT_EQ (stack.sub.backgroundPosition(), 2 * c.window - 1);
    }
}

TEST_F (SubAgainstSilentMixer, NoBackgroundRequestsWithoutACompletedTransfer)
{
    auto now = juce::Time::getMillisecondCounter();
    for (int i = 0; i < 30; ++i)
        editor.sub.tick (now += 50);

    // -1 means the walk has not issued anything, even after 30 ticks, or 1.5 s.
    EXPECT_EQ (editor.sub.backgroundPosition(), -1);
    for (const auto& s : received())
        EXPECT_EQ (s.rfind ("/xremotenfb", 0), 0u) << s;
}

TEST_F (SubAgainstSilentMixer, SubscriptionsAreRenewedFiveTimesThenSubscribedAgain)
{
    editor.sub.subscribe (MeterStream::mixLevels);
    editor.sub.subscribe ((MeterStream) 12); // no such stream: nothing is sent
    EXPECT_EQ (received(), std::vector<std::string> { "/batchsubscribe meters/1" });

    // Each tick 2.1 s after the last renewal renews the slot once.
    std::vector<std::string> sequence;
    // Eleven ticks cover five renewals, a new subscription, four renewals and another
    // subscription: 5 + 1 + 4 + 1.
    for (int i = 0; i < 11; ++i)
    {
        // The offset is added to the real clock on every pass and does not accumulate.
        editor.sub.tick (juce::Time::getMillisecondCounter() + 2100);
        for (const auto& s : received (30))
            if (s.rfind ("/xremotenfb", 0) != 0)
                sequence.push_back (s);
    }

    const std::string renew = "/renew meters/1", again = "/batchsubscribe meters/1";
    EXPECT_EQ (sequence, (std::vector<std::string> { renew, renew, renew, renew, renew, again,
                                                     renew, renew, renew, renew, again }));

    editor.sub.unsubscribeAll();
    EXPECT_FALSE (editor.sub.isSubscribed (MeterStream::mixLevels));
    EXPECT_EQ (received(), std::vector<std::string> { "/unsubscribe" });
}

TEST_F (SubAgainstSilentMixer, ControlsFollowTheConnectionState)
{
    auto& m = editor.manager;
    editor.onLoop ([&] { m.addDevice ("127.0.0.1", "Stage", "Finch", "1.10"); });

    auto c = m.controls();
    EXPECT_FALSE (c.connectEnabled);
    EXPECT_TRUE (c.rescanEnabled);
    EXPECT_EQ (m.statusText(), "searching devices");

    // A listed device alone does not enable connecting; with the status at disconnected and its
    // row selected, it does.
    editor.local->status->setIndex (NetworkState::disconnected);
    editor.onLoop ([&] { m.selectRow (0); });
    c = m.controls();
    EXPECT_TRUE (c.connectEnabled && c.updateEnabled);
    EXPECT_FALSE (c.connectOn || c.synchronizeEnabled || c.renameEnabled);

    // The second argument is the text's length, 9 characters here. The status text below quotes
    // this address.
    editor.local->ipaddr->setText ("127.0.0.1", 9);
    editor.local->status->setIndex (NetworkState::connected);
    c = m.controls();
    EXPECT_TRUE (c.connectOn && c.synchronizeEnabled && c.renameEnabled);
    EXPECT_FALSE (c.rescanEnabled || c.modelListEnabled);
    EXPECT_EQ (m.statusText(), "connected [127.0.0.1]");

    // While connected the offline model list does nothing.
    const int model = editor.mixer->localPrefs->xmodel->getIndex();
    editor.onLoop ([&] { m.offlineModelChosen (1); });
    EXPECT_EQ (editor.mixer->localPrefs->xmodel->getIndex(), model);

    // Renaming names the mixer and its row.
    editor.mixer->localPrefs->ipaddr->setText ("127.0.0.1", 9);
    editor.onLoop ([&] { m.renameMixer ("FOH"); });
    EXPECT_EQ (std::string (editor.mixer->prefs->name->textValue()), "FOH");
    EXPECT_EQ (m.devices().row (0).name, "FOH");
}

TEST_F (SubAgainstSilentMixer, InitializeOfflineResetsAndConnectedAsksTheMixer)
{
    editor.com.setConnected (false);
    int resets = 0;
    editor.manager.setOfflineReset ([&] { ++resets; });

    // The scripted answers are used up in order, 1 for Cancel and then 0 for Ok, so just the
    // second press resets.
    editor.questions.script ({ 1, 0 });
    editor.onLoop ([&] { editor.manager.initializePressed(); }); // Cancel
    editor.onLoop ([&] { editor.manager.initializePressed(); }); // Ok
    EXPECT_EQ (resets, 1);
    EXPECT_EQ (editor.questions.history()[0].title, "Initialize ALL settings? ");

    editor.com.setConnected (true);
    // Discards earlier traffic, so the command found below belongs to this press.
    received();
    editor.questions.script ({ 0 });
    editor.onLoop ([&] { editor.manager.initializePressed(); });
    EXPECT_EQ (resets, 1);
    const auto sent = received();
    // Searched for, not compared as a whole list, so other messages may arrive alongside it.
    EXPECT_NE (std::find (sent.begin(), sent.end(), "/-action/initall"), sent.end());
}
