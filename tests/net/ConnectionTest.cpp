/*
 * Runs the editor's connection code against a simulated mixer started as a child process, with a
 * few table and list checks that need no network. A typical test starts a SimChild with fault
 * options, builds an EditorStack on its port, queues button answers in the scripted question box,
 * connects, and waits for the transfer thread to end. The result is then judged from both sides:
 * the editor's tree and status on one, the mixer's own values through a MixerReader or its trace
 * file on the other. Answers must be queued before the step that raises the question, and calls to
 * the manager go through onLoop, so they run on the editor's loop rather than the test thread.
 */
#include "ConnectionTestSupport.h"

#include "model/MixerActions.h"
#include "model/SnapshotStore.h"
#include "model/MixerPreferences.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

using namespace orva;
using namespace orva::test;

namespace
{
    // Counts questions by exact title, so the leading spaces in titles such as the lost connection
    // one are part of the match.
    int shownCount (ScriptedQuestions& q, const std::string& title)
    {
        int n = 0;
        for (const auto& shown : q.history())
            n += shown.title == title ? 1 : 0;
        return n;
    }

    /** Keeps each question open until the test answers it, as a person takes a while to. */
    struct PendingQuestions : QuestionBox
    {
        // Warnings are dropped, so a test using this box sees only what arrives through ask.
        void warn (Icon, const std::string&, const std::string&) override {}
        void ask (Icon, const std::string& title, const std::string&, const std::vector<std::string>&,
                  std::function<void (int)> answer) override
        {
            // Title and answer are pushed together, so titles[i] and answers[i] belong to the same
            // question. Nothing is answered here; the test calls answers[i] with a button index
            // when it wants the reply to arrive.
            titles.push_back (title);
            answers.push_back (std::move (answer));
        }

        std::vector<std::string> titles;
        std::vector<std::function<void (int)>> answers;
    };

    // Reads one node straight from the mixer and returns its first argument as text, or an empty
    // string when no reply came. Use it for string nodes only, because AsString throws on another
    // argument type.
    std::string textAnswer (MixerReader& reader, const char* path)
    {
        const auto d = reader.read (path);
        if (d.empty())
            return {};
        // The message only points into the bytes of d, so d has to stay alive until the return
        // value has been copied out of it.
        osc::ReceivedMessage m (osc::ReceivedPacket (d.data(), (osc::osc_bundle_element_size_t) d.size()));
        return m.ArgumentsBegin()->AsString();
    }
}

TEST (FirmwareCheck, AcceptsFrom109On)
{
    struct Case { const char* version; bool compatible; };
    // The short and odd forms pin the edges: "1.1" passes while "1.0" and "1" do not, and "0.99"
    // is refused although 99 is above 09. "1.0a" passes where "1.0" fails, so the text cannot
    // simply be parsed as a decimal number.
    const Case cases[] = { { "1.09", true }, { "1.10", true }, { "2.10", true },
                           // Only the minor digits count: a 2.0x is refused like a 1.0x.
                           { "2.05", false }, { "1.1", true },
                           { "1.08", false }, { "0.99", false }, { "1.0", false }, { "1", false }, { "", false },
                           { "1.0a", true } };

    for (const auto& c : cases)
        EXPECT_EQ (ConnectionManager::isCompatibleFirmware (c.version), c.compatible) << c.version;
}

TEST (DeviceListRows, AnswerAgainKeepsRowAndNumberAndTagsIgnoreCase)
{
    DeviceList list;
    EXPECT_TRUE (list.add ("10.0.0.5", "Stage", "Merlin", "1.09"));
    EXPECT_TRUE (list.add ("10.0.0.7", "Booth", "Kestrel", "1.10"));
    // The same address a second time returns false, yet it still overwrites name and model. The
    // row keeps its place and number, so the size stays 2.
    EXPECT_FALSE (list.add ("10.0.0.5", "Stage B", "Osprey", "1.10"));

    ASSERT_EQ (list.size(), 2);
    const auto first = list.row (0);
    EXPECT_EQ (first.number, 1);
    EXPECT_EQ (first.name, "Stage B");
    EXPECT_EQ (first.model, "Osprey");
    EXPECT_EQ (list.row (1).number, 2);

    // find gives a zero-based row while number starts at 1, so the second device is row 1 with
    // number 2.
    EXPECT_EQ (list.find ("10.0.0.7"), 1);
    EXPECT_TRUE (list.rename ("10.0.0.7", "FOH"));
    EXPECT_EQ (list.row (1).name, "FOH");

    list.clear();
    // Clearing also restarts the numbering: this device had number 2 before and now gets 1.
    EXPECT_TRUE (list.add ("10.0.0.7", "Booth", "Kestrel", "1.10"));
    EXPECT_EQ (list.row (0).number, 1);
}

TEST (ClockText, IsFourteenZeroPaddedDigits)
{
    // juce::Time counts months from 0, so month 0 must come out as "01" and month 11 below as
    // "12". Single-digit parts get a leading zero, which keeps the length at 14.
    EXPECT_EQ (TransferThread::clockText (juce::Time (2026, 0, 5, 7, 3, 9)), "20260105070309");
    EXPECT_EQ (TransferThread::clockText (juce::Time (2031, 11, 31, 23, 59, 58)), "20311231235958");
}

TEST (SyncListOrder, CountsAndEnds)
{
    EXPECT_EQ ((int) SyncLists::preferences().size(), SyncLists::preferenceCount);
    EXPECT_EQ ((int) SyncLists::mixing().size(), SyncLists::mixingCount);
    EXPECT_EQ (SyncLists::mixing().front(), "/config/chlink");
    // The fixed positions pin the order as well as the size, so inserting or moving an entry ahead
    // of them fails here even if the count constant is adjusted.
    EXPECT_EQ (SyncLists::mixing()[15], "/ch/01/config");
    EXPECT_EQ (SyncLists::mixing().back(), "/fx/4/par");
    EXPECT_EQ (SyncLists::preferences()[78], "/-stat/rta");
    EXPECT_EQ (SyncLists::usbEntry (7), "/-stat/usb/007");

    // Every path exists in the tree, or the transfer would skip it silently.
    auto tree = buildMixerTree();
    for (const auto* list : { &SyncLists::preferences(), &SyncLists::mixing() })
        for (const auto& path : *list)
            EXPECT_NE (tree->findAddress (path.c_str()), nullptr) << path;
}

//==============================================================================
TEST (Connection, MixerToPcMakesTheTreesEqualThenClockMetersAndBackgroundRefreshFollow)
{
    SimChild sim ({ "--bind", "127.0.0.1", "--firmware", "1.09", "--model", "Kestrel" });
    ASSERT_TRUE (sim.started);
    // The mixer's values are changed before connecting, so that equal trees at the end come from
    // the transfer and not from defaults that already matched.
    ASSERT_TRUE (scrambleMixer (sim.port, 7));

    EditorStack editor (sim.port);
    editor.sub.startThread();
    // The number is the index of the button pressed in the direction question: 0 is "Mixer -> PC",
    // 1 is "PC -> Mixer" and 2 connects without a transfer.
    editor.questions.script ({ 0 }); // "Mixer -> PC"
    ASSERT_TRUE (editor.connectTo ("127.0.0.1"));
    ASSERT_TRUE (editor.waitForTransfer());
    // Lets work still queued in the editor finish before its tree is compared; otherwise values
    // already received might not be in place yet.
    ASSERT_TRUE (editor.drain());

    EXPECT_EQ (editor.status(), NetworkState::connected);
    EXPECT_EQ (editor.local->sync->getIndex(), 1);
    EXPECT_EQ (editor.mixer->modelClass.load(), 3);
    EXPECT_EQ (std::string (editor.mixer->localPrefs->ipaddr->textValue()), "127.0.0.1");

    MixerReader reader (sim.port);
    EXPECT_EQ (differences (*editor.mixer, reader, comparedPaths (3, true)), std::vector<std::string>());

    const auto clock = editor.transfer.getClockText().toStdString();
    EXPECT_TRUE (std::regex_match (clock, std::regex ("[0-9]{14}"))) << clock;
    // The text the transfer thread keeps and the text the mixer holds must be the same, which
    // shows the clock was really sent and not just formatted.
    EXPECT_EQ (textAnswer (reader, "/-action/setclock"), clock);

    EXPECT_TRUE (editor.sub.isSubscribed (MeterStream::mixLevels));
    EXPECT_TRUE (editor.sub.isSubscribed (MeterStream::gainReductions));
    EXPECT_TRUE (waitUntil ([&] { return editor.meterRecords.of (MeterStream::mixLevels) > 3 && editor.meterRecords.of (MeterStream::gainReductions) > 3; }));
    // Connecting subscribes to the two streams above only, so no selected strip record may have
    // arrived by now.
    EXPECT_EQ (editor.meterRecords.of (MeterStream::selectedStrip), 0);

    // The background refresh walks the whole list from its start within a
    // few seconds, a window of requests at a time, then leaves the mixer
    // alone until the next walk is due.
    const int last = SyncLists::mixingCount - 1;
    EXPECT_TRUE (waitUntil ([&] { return editor.sub.backgroundPosition() == last; }, nullptr, 15000));
    std::this_thread::sleep_for (std::chrono::milliseconds (1000));
    // Still at the last index a second later means the walk stopped there; a walk that wrapped
    // round at once would show a smaller position.
    EXPECT_EQ (editor.sub.backgroundPosition(), last);
    EXPECT_FALSE (editor.com.isRequestPending());
}

TEST (Connection, OldFirmwareIsRefusedWithItsWarning)
{
    // One step below 1.09, the lowest version that the firmware table accepts.
    SimChild sim ({ "--bind", "127.0.0.1", "--firmware", "1.08" });
    ASSERT_TRUE (sim.started);

    EditorStack editor (sim.port);
    EXPECT_FALSE (editor.connectTo ("127.0.0.1"));

    const auto shown = editor.questions.history();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Incompatible Mixer Firmware!");
    EXPECT_EQ (shown[0].message, "Please update to latest version");
    EXPECT_EQ (editor.status(), NetworkState::disconnected);
    EXPECT_EQ (editor.local->connect->getIndex(), 1);
    // The refusal comes before any transfer starts, so there is no thread to wait for here.
    EXPECT_FALSE (editor.transfer.isThreadRunning());
}

TEST (Connection, PcToMixerMakesTheMixersMixingValuesEqualTheEditors)
{
    SimChild sim ({ "--bind", "127.0.0.1", "--model", "Merlin" });
    ASSERT_TRUE (sim.started);

    EditorStack editor (sim.port);
    // The editor's side is changed this time, and drained before the connection, so the values to
    // be sent are settled and differ from what a fresh mixer holds.
    scramble (*editor.mixer, 11);
    ASSERT_TRUE (editor.drain());

    // A new effect type makes the mixer reset that slot and report it; the
    // slot's values must still be the editor's afterwards.
    std::vector<std::string> effectsBefore;
    for (auto* unit : editor.mixer->fxUnits)
        effectsBefore.push_back (unit->par->toText (0));

    editor.sub.startThread(); // the keep-alive asks for the mixer's reports
    editor.questions.script ({ 1, 0 }); // "PC -> Mixer", "Continue"
    ASSERT_TRUE (editor.connectTo ("127.0.0.1"));
    ASSERT_TRUE (editor.waitForTransfer());
    ASSERT_TRUE (editor.drain());

    // The mixer's report of a reset slot could overwrite the editor's own values during the
    // transfer. Comparing with the texts taken beforehand catches that, whereas comparing the two
    // trees alone would pass if both had been reset.
    for (size_t u = 0; u < effectsBefore.size(); ++u)
        EXPECT_EQ (editor.mixer->fxUnits[u]->par->toText (0), effectsBefore[u]);

    EXPECT_EQ (editor.local->syncDir->getIndex(), NetworkState::editorToMixer);
    EXPECT_EQ (editor.local->sync->getIndex(), 1);
    EXPECT_EQ (editor.transfer.getMixingCount(), SyncLists::mixingCount);

    MixerReader reader (sim.port);
    EXPECT_EQ (differences (*editor.mixer, reader, comparedPaths (0, false)), std::vector<std::string>());
}

TEST (Connection, CancelledDirectionStillFinishesTheConnectionWithoutTransfer)
{
    SimChild sim ({ "--bind", "127.0.0.1", "--model", "Merlin" });
    ASSERT_TRUE (sim.started);

    EditorStack editor (sim.port);
    // "PC -> Mixer" raises a second question, so two answers are needed: the first 1 picks the
    // direction, the second 1 is "Cancel" in the confirmation.
    editor.questions.script ({ 1, 1 }); // "PC -> Mixer", then "Cancel"
    ASSERT_TRUE (editor.connectTo ("127.0.0.1"));
    ASSERT_TRUE (editor.waitForTransfer());

    // Cancelling puts the direction back to mixer to editor, so the rejected choice does not
    // linger.
    EXPECT_EQ (editor.local->syncDir->getIndex(), NetworkState::mixerToEditor);
    EXPECT_EQ (editor.local->sync->getIndex(), 0);
    EXPECT_EQ (editor.transfer.getMixingCount(), 0);
    // The clock text and the meter subscriptions belong to finishing a connection, not to the
    // transfer, so they are present even though no mixing node was handled.
    EXPECT_EQ (editor.transfer.getClockText().length(), 14);
    EXPECT_TRUE (editor.sub.isSubscribed (MeterStream::mixLevels) && editor.sub.isSubscribed (MeterStream::gainReductions));
}

//==============================================================================
TEST (ConnectionFaults, AtTwentyPercentLossBothDirectionsCompleteAndTheTreesAgree)
{
    SimChild sim ({ "--bind", "127.0.0.1", "--model", "Merlin", "--loss", "20" });
    ASSERT_TRUE (sim.started);

    EditorStack editor (sim.port);
    scramble (*editor.mixer, 23);
    ASSERT_TRUE (editor.drain());

    editor.questions.script ({ 1, 0 });
    ASSERT_TRUE (editor.connectTo ("127.0.0.1", 60));
    // Lost datagrams have to be sent again, so the limit is ten minutes. It only bounds a hang;
    // the wait ends when the transfer does.
    ASSERT_TRUE (editor.waitForTransfer (600000));
    ASSERT_TRUE (editor.drain());
    EXPECT_EQ (editor.local->sync->getIndex(), 1);

    MixerReader reader (sim.port);
    EXPECT_EQ (differences (*editor.mixer, reader, comparedPaths (0, false)), std::vector<std::string>());

    // Back the other way after the mixer changed behind the editor's back.
    ASSERT_TRUE (scrambleMixer (sim.port, 29));
    // Both calls go in one loop task, so the direction is set before the button press reads it.
    // Direction 0 is mixer to PC, the reverse of the first run.
    editor.onLoop ([&] { editor.manager.setSyncDirection (0); editor.manager.synchronizePressed(); });
    ASSERT_TRUE (editor.waitForTransfer (600000));
    ASSERT_TRUE (editor.drain());
    EXPECT_EQ (editor.local->sync->getIndex(), 1);
    EXPECT_EQ (differences (*editor.mixer, reader, comparedPaths (0, true)), std::vector<std::string>());
}

TEST (ConnectionFaults, SilentMetersRaiseTheLostConnectionQuestionOnceAboutTenSecondsLater)
{
    SimChild sim ({ "--bind", "127.0.0.1", "--model", "Merlin", "--meters-stop-after", "4" });
    ASSERT_TRUE (sim.started);

    EditorStack editor (sim.port);
    editor.sub.startThread();
    editor.questions.script ({ 2 }); // no transfer
    ASSERT_TRUE (editor.connectTo ("127.0.0.1"));
    ASSERT_TRUE (editor.waitForTransfer());

    // The last meter datagram sets the reference; the question comes 10 s after it.
    juce::uint32 lastMeter = 0;
    int seen = 0;
    const auto lost = [&] { return shownCount (editor.questions, "       Lost connection!") > 0; };
    // At least 2000 rounds of 10 ms, about 20 seconds, which leaves room for the 4 seconds of
    // meters and the 10 second timeout after them.
    for (int i = 0; i < 2000 && ! lost(); ++i)
    {
        const int now = editor.meterRecords.of (MeterStream::mixLevels);
        // A changed count means a datagram arrived since the last look, so lastMeter follows the
        // newest one and stops moving when the meters do.
        if (now != seen)
        {
            seen = now;
            lastMeter = juce::Time::getMillisecondCounter();
        }
        std::this_thread::sleep_for (std::chrono::milliseconds (10));
    }
    const auto askedAt = juce::Time::getMillisecondCounter();
    ASSERT_TRUE (lost());
    // Without a single meter record lastMeter would still be 0 and the interval below would mean
    // nothing.
    ASSERT_GT (seen, 0);
    // The lower bound sits a little under 10 seconds because polling notices a datagram late,
    // which makes the measured gap shorter than the real one. The upper bound leaves room for the
    // delay before the question shows.
    EXPECT_GE ((int) (askedAt - lastMeter), 9800);
    EXPECT_LE ((int) (askedAt - lastMeter), 11500);

    const auto shown = editor.questions.history().back();
    EXPECT_EQ (shown.message, "         Try to reconnect?");
    EXPECT_EQ (shown.buttons, (std::vector<std::string> { "Try reconnect", "Cancel" }));

    // Dismissed: the editor searches again and does not ask a second time.
    std::this_thread::sleep_for (std::chrono::milliseconds (3000));
    EXPECT_EQ (shownCount (editor.questions, "       Lost connection!"), 1);
    EXPECT_FALSE (editor.com.isConnected());
    EXPECT_EQ (editor.local->sync->getIndex(), 0);
}

TEST (ConnectionFaults, CancelDuringTheTransferStopsItAtOnceWithSyncAtZeroAndNothingPending)
{
    // Slow enough that the window's transfer is still under way when "Cancel" comes.
    const auto trace = juce::File::createTempFile (".trace");
    SimChild sim ({ "--bind", "127.0.0.1", "--model", "Merlin", "--delay", "20", "--trace",
                    trace.getFullPathName().toStdString() });
    ASSERT_TRUE (sim.started);

    EditorStack editor (sim.port);
    editor.sub.startThread();
    editor.questions.script ({ 0 });
    ASSERT_TRUE (editor.connectTo ("127.0.0.1"));
    // Waits until the transfer is well into the mixing list, so the cancel lands in the middle of
    // it and not before its start.
    ASSERT_TRUE (waitUntil ([&] { return editor.transfer.getMixingCount() > 30; }, nullptr, 20000));

    editor.transfer.cancel();
    // Two seconds is far less than the rest of the list would need at this delay, so passing shows
    // that the thread stopped early.
    ASSERT_TRUE (editor.waitForTransfer (2000));
    EXPECT_LT (editor.transfer.getMixingCount(), SyncLists::mixingCount);
    EXPECT_FALSE (editor.transfer.completed());
    EXPECT_EQ (editor.local->sync->getIndex(), 0);
    EXPECT_FALSE (editor.com.isRequestPending());

    // The requests that were in flight are not sent again (a resend would
    // come 500 ms later), and no background refresh follows.
    const auto mixingRequests = [&]
    {
        std::set<std::string> mixing (SyncLists::mixing().begin(), SyncLists::mixing().end());
        juce::StringArray lines;
        lines.addLines (trace.loadFileAsString());
        int n = 0;
        for (const auto& line : lines)
            n += mixing.count (line.fromFirstOccurrenceOf (" ", false, false).upToFirstOccurrenceOf (" ", false, false)
                                   .toStdString());
        return n;
    };
    // Gives requests already on their way time to reach the mixer and its trace, so they are part
    // of the baseline and not mistaken for resends.
    std::this_thread::sleep_for (std::chrono::milliseconds (100));
    const int atCancel = mixingRequests();
    // More than two resend intervals of 500 ms, so a request that was still being repeated would
    // show up in the second count.
    std::this_thread::sleep_for (std::chrono::milliseconds (1200));
    EXPECT_EQ (mixingRequests(), atCancel);
    // The position is -1 as long as no background walk has begun.
    EXPECT_EQ (editor.sub.backgroundPosition(), -1);
    trace.deleteFile();
}

TEST (ConnectionFaults, APcToMixerTransferCutShortSaysHowFarTheMixerConfirmedIt)
{
    SimChild sim ({ "--bind", "127.0.0.1", "--model", "Merlin", "--delay", "20" });
    ASSERT_TRUE (sim.started);

    EditorStack editor (sim.port);
    editor.questions.script ({ 1, 0 }); // "PC -> Mixer", "Continue"
    ASSERT_TRUE (editor.connectTo ("127.0.0.1"));
    ASSERT_TRUE (waitUntil ([&] { return editor.transfer.getMixingCount() > 30; }, nullptr, 20000));

    editor.transfer.cancel();
    ASSERT_TRUE (editor.waitForTransfer (2000));
    // The message may show slightly after the transfer thread has ended, so it is waited for
    // rather than checked at once.
    ASSERT_TRUE (waitUntil ([&] { return shownCount (editor.questions, "PC -> Mixer incomplete") > 0; }));

    // Every node before the one named was confirmed, so the count reaches it.
    const auto tally = editor.transfer.getTally();
    EXPECT_EQ (tally.total, SyncLists::mixingCount);
    EXPECT_LT (tally.confirmed, tally.total);
    const auto& list = SyncLists::mixing();
    const auto named = std::find (list.begin(), list.end(), tally.firstUnconfirmed);
    ASSERT_NE (named, list.end());
    // Confirmations can also exist beyond the first gap, hence less or equal. If nodes 0 to 24 and
    // 26 are confirmed, the named node is at index 25 and the count is 26.
    EXPECT_LE (named - list.begin(), tally.confirmed);
    // lastText joins title and message without a separator, so the expected text has none after
    // "incomplete" either.
    EXPECT_EQ (editor.questions.lastText(), "PC -> Mixer incomplete" + tally.describe()
                                                + ". \"Synchronize\" writes them all again.");
    // The total is spelled out here, so this line has to change together with
    // SyncLists::mixingCount.
    EXPECT_NE (tally.describe().find (" of 693 nodes confirmed by the mixer, "), std::string::npos) << tally.describe();

    // A whole transfer says nothing.
    const auto shown = editor.questions.history().size();
    editor.onLoop ([&] { editor.manager.synchronizePressed(); });
    ASSERT_TRUE (editor.waitForTransfer (60000));
    EXPECT_TRUE (editor.transfer.getTally().complete());
    // An unchanged history size shows that the second run neither asked for a direction again nor
    // reported anything at its end.
    EXPECT_EQ (editor.questions.history().size(), shown);
}

// A dropped connection forgets its requests unanswered; the writes among
// them were never confirmed and must not be counted as if they were.
TEST (ConnectionFaults, WritesForgottenWithADroppedConnectionCountAsUnconfirmed)
{
    SimChild sim ({ "--bind", "127.0.0.1", "--model", "Merlin", "--delay", "20" });
    ASSERT_TRUE (sim.started);

    EditorStack editor (sim.port);
    editor.questions.script ({ 1, 0 }); // "PC -> Mixer", "Continue"
    ASSERT_TRUE (editor.connectTo ("127.0.0.1"));
    // Something must be pending as well, or the drop would have no unanswered write to forget.
    ASSERT_TRUE (waitUntil ([&] { return editor.transfer.getMixingCount() > 30 && editor.com.pendingCount() > 0; },
                            nullptr, 20000));

    std::vector<std::string> pendingAtDrop;
    editor.onLoop ([&] {
        // Holding the request lock over both steps makes the list exactly what the drop forgets;
        // otherwise a reply or a new request could slip in between and change it.
        const juce::ScopedLock lock (editor.com.getRequestLock());
        pendingAtDrop = editor.com.pendingAddresses();
        editor.com.setConnected (false);
    });
    ASSERT_FALSE (pendingAtDrop.empty());
    ASSERT_TRUE (editor.waitForTransfer (5000));

    const auto& list = SyncLists::mixing();
    const auto tally = editor.transfer.getTally();
    const auto firstPending = std::find (list.begin(), list.end(), pendingAtDrop.front());
    const auto named = std::find (list.begin(), list.end(), tally.firstUnconfirmed);
    ASSERT_NE (firstPending, list.end());
    ASSERT_NE (named, list.end()) << tally.describe();
    // The first node named as unconfirmed may lie before the oldest forgotten write, but not after
    // it, since that write was never answered.
    EXPECT_LE (named - list.begin(), firstPending - list.begin()) << tally.describe();
    // With the first pending address at index 31, at most the 31 nodes 0 to 30 can count as
    // confirmed. This relies on replies arriving in list order, which is why this simulator runs
    // with a delay but no loss.
    EXPECT_LE (tally.confirmed, firstPending - list.begin()) << tally.describe();
}

TEST (ConnectionFaults, RenewalsFollowTheirScheduleAsTheMixerSeesThem)
{
    const auto trace = juce::File::createTempFile (".trace");
    SimChild sim ({ "--bind", "127.0.0.1", "--model", "Merlin", "--trace", trace.getFullPathName().toStdString() });
    ASSERT_TRUE (sim.started);

    EditorStack editor (sim.port);
    editor.sub.startThread();
    editor.questions.script ({ 2 });
    ASSERT_TRUE (editor.connectTo ("127.0.0.1"));
    ASSERT_TRUE (editor.waitForTransfer());

    // The seventh event is due 12 seconds after the first, so 13 seconds leaves one second for it
    // to be written.
    std::this_thread::sleep_for (std::chrono::milliseconds (13000));

    // The times at which meters/1 was subscribed (S) or renewed (R), from the first subscription.
    std::ifstream in (trace.getFullPathName().toStdString());
    std::string line;
    std::vector<std::pair<char, int>> events;
    int start = -1;
    while (std::getline (in, line))
    {
        std::istringstream fields (line);
        int ms = 0;
        std::string address, alias;
        fields >> ms >> address >> alias;
        // A trace line with fewer than three fields leaves alias empty and is skipped here, like
        // other addresses and other meter streams.
        if (alias != "meters/1" || (address != "/batchsubscribe" && address != "/renew"))
            continue;
        // Times are measured from the first subscription, because the trace clock was already
        // running before the editor connected.
        if (start < 0)
            start = ms;
        events.push_back ({ address == "/renew" ? 'R' : 'S', ms - start });
    }
    trace.deleteFile();

    ASSERT_GE (events.size(), 7u);
    // One subscription, five renewals, then a fresh subscription in place of a sixth renewal.
    const char expectedKinds[] = { 'S', 'R', 'R', 'R', 'R', 'R', 'S' };
    for (size_t i = 0; i < 7; ++i)
    {
        EXPECT_EQ (events[i].first, expectedKinds[i]) << i;
        // Events are 2 seconds apart: entry 6, the new subscription, is expected at 2000 * 6 =
        // 12000 ms, give or take 300.
        EXPECT_NEAR (events[i].second, 2000 * (int) i, 300) << i;
    }
}

TEST (ConnectionFaults, TryReconnectAfterALostConnectionOffersTheMixerAgainWhenItAnswers)
{
    SimChild sim ({ "--bind", "127.0.0.1", "--meters-stop-after", "2" });
    ASSERT_TRUE (sim.started);

    EditorStack editor (sim.port);
    editor.sub.startThread();
    editor.questions.script ({ 2, 0, 0, 2 }); // no transfer, "Try reconnect", "Connect", no transfer
    ASSERT_TRUE (editor.connectTo ("127.0.0.1"));
    ASSERT_TRUE (waitUntil ([&] { return shownCount (editor.questions, "       Lost connection!") == 1; },
                            nullptr, 20000));

    // Searching again, the keep-alive poll finds the last mixer, which is offered.
    ASSERT_TRUE (waitUntil ([&] { return shownCount (editor.questions, "Connect to Kestrel") == 1; }, nullptr, 8000));
    // The offer is answered by the script, but the connection completes only when the mixer
    // replies, so this is a separate wait.
    ASSERT_TRUE (waitUntil ([&] { return editor.acceptedOnLoop(); }, nullptr, 3000));
    EXPECT_EQ (editor.status(), NetworkState::connected);
    EXPECT_EQ (editor.local->sync->getIndex(), 0);
}

TEST (ConnectionFaults, AMixerThatGoesAwayBeforeItsFirstMetersIsStillNoticedAsLost)
{
    // Switched off during the transfer: the user cancels the stalled transfer,
    // and the connection must not stay "connected" to nothing.
    SimChild sim ({ "--bind", "127.0.0.1", "--delay", "3" });
    ASSERT_TRUE (sim.started);

    EditorStack editor (sim.port);
    editor.sub.startThread();
    editor.questions.script ({ 0 }); // "Mixer -> PC"
    ASSERT_TRUE (editor.connectTo ("127.0.0.1"));
    ASSERT_TRUE (waitUntil ([&] { return editor.transfer.getMixingCount() > 20; }, nullptr, 20000));

    // SIGKILL ends the simulator without any chance to say goodbye, like a power cut. waitpid then
    // reaps it, and the pid is cleared because the system may give that number to another process.
    kill (sim.pid, SIGKILL);
    waitpid (sim.pid, nullptr, 0);
    sim.pid = 0;
    editor.transfer.cancel();
    ASSERT_TRUE (editor.waitForTransfer());

    // The limit is the keeper's own timeout plus 5 seconds, so it follows if that constant
    // changes.
    EXPECT_TRUE (waitUntil ([&] { return shownCount (editor.questions, "       Lost connection!") == 1; }, nullptr,
                            (int) SubscriptionKeeper::lostAfterMs + 5000));
    EXPECT_FALSE (editor.com.isConnected());
}

TEST (Connection, TheReconnectOfferConnectsTheMixerItNamesWhenOthersAnsweredMeanwhile)
{
    EditorStack editor (freeUdpPort());
    PendingQuestions person;
    // A second manager on the same editor parts, differing in its question box: its offer stays
    // open until the test answers it.
    ConnectionManager manager { editor.com, editor.sub, editor.transfer, editor.meters, editor.firmware, editor.state,
                                person };
    // addDevice offers a reconnection for the mixer used last, so this address has to be set
    // before the device is added.
    editor.state.setLastMixerAddress ("127.0.0.2");

    editor.onLoop ([&] { manager.addDevice ("127.0.0.2", "FOH", "Kestrel", "1.10"); });
    ASSERT_EQ (person.titles, std::vector<std::string> { "Connect to Kestrel" });

    // The monitor mixer answers the same discovery while the offer is read.
    editor.onLoop ([&] { manager.addDevice ("127.0.0.3", "Monitors", "Kestrel", "1.10"); });
    editor.onLoop ([&] { person.answers[0] (0); }); // "Connect"

    // The answer must use the device the question named, not the newest row or whatever was added
    // while it was open.
    EXPECT_EQ (manager.selectedDevice().ip, "127.0.0.2");
    EXPECT_EQ (editor.com.getRemoteAddress(), "127.0.0.2");
    EXPECT_EQ (std::string (editor.local->xname->textValue()), "FOH");
}

TEST (Discovery, AReplyIsListedOnlyWithAPlainAddressAndItsStatusMatchesInEitherForm)
{
    EditorStack editor (freeUdpPort());
    // In turn: a host name, nothing, too few parts, a trailing space, and a part above 255. Each
    // must leave the list empty, so a later pass cannot hide an earlier failure.
    for (const char* reported : { "mixer.example", "", "10.0.0", "10.0.0.1 ", "10.0.0.999" })
    {
        editor.onLoop ([&] { editor.manager.deviceAnswered (reported, "Odd", "Kestrel", "1.10"); });
        EXPECT_EQ (editor.manager.devices().size(), 0) << reported;
    }

    editor.onLoop ([&] { editor.manager.deviceAnswered ("10.000.000.001", "FOH", "Kestrel", "1.10"); });
    EXPECT_EQ (editor.manager.devices().find ("10.0.0.1"), 0);

    // Only the selected mixer's /status reply connects, however it writes its address.
    editor.questions.script ({ 2 }); // no transfer
    editor.onLoop ([&] { editor.manager.selectRow (0); editor.manager.connectPressed(); });
    struct Case { const char* ip; const char* name; bool connects; };
    // Address and name must both match: the first case fails on the address, the second on the
    // name, the third on the trailing "x". The matching case comes last because the connection
    // stays up afterwards, and a refused reply after it could not be told apart.
    for (const Case c : { Case { "10.0.0.2", "FOH", false }, Case { "10.0.0.1", "Monitors", false },
                          Case { "010.0.0.1x", "FOH", false }, Case { "10.000.000.001", "FOH", true } })
    {
        editor.onLoop ([&] { editor.manager.statusAnswered (c.ip, c.name); });
        EXPECT_EQ (editor.com.isConnected(), c.connects) << c.ip << " " << c.name;
    }
    EXPECT_EQ (juce::String (editor.local->ipaddr->textValue()), "10.0.0.1");
}

//==============================================================================
TEST (ManualAddress, ATypedAddressIsTheMixerItNamesReadAsDecimal)
{
    // Addresses are often written with zero-padded parts; the resolver would
    // read "010" as octal and probe another host.
    SimChild sim ({ "--bind", "127.0.0.10", "--name", "Padded" }, {}, false);
    ASSERT_TRUE (sim.started);

    for (const char* typed : { "127.000.000.010", "127.0.0.10" })
    {
        // A new editor for each spelling starts with an empty device list, so the second pass
        // cannot succeed on the row found by the first.
        EditorStack editor (sim.port);
        editor.sub.startThread();
        editor.onLoop ([&] { editor.manager.manualAddress (typed); });

        // The loop is synchronised on each poll, so replies already queued there are handled
        // before the list is read.
        EXPECT_TRUE (waitUntil ([&] { editor.loop.sync(); return editor.manager.devices().find ("127.0.0.10") >= 0; },
                                nullptr, 10000))
            << typed;
        EXPECT_TRUE (editor.questions.history().empty()) << typed << ": " << editor.questions.lastText();
    }
}

TEST (ManualAddress, TextThatIsNoAddressIsRefusedWithAWarningAndChangesNothing)
{
    EditorStack editor (freeUdpPort());
    const auto before = editor.com.getRemoteAddress();

    size_t warnings = 0;
    // Covers a part above 255, too few and too many parts, empty text, empty parts, a letter after
    // digits and a negative part.
    for (const char* typed : { "127.0.0.300", "127.0.10", "1.2.3.4.5", "", "...", "12a.0.0.1", "1.2.3.-4" })
    {
        editor.onLoop ([&] { editor.manager.manualAddress (typed); });
        EXPECT_EQ (editor.com.getRemoteAddress(), before) << typed;
        // The counter goes up once per input, so each refused text must raise exactly one warning.
        ASSERT_EQ (editor.questions.history().size(), ++warnings) << typed;
        EXPECT_EQ (editor.questions.history().back().title, "Invalid IP address") << typed;
    }
}

TEST (Connection, ASnapshotAnotherClientSavesJustAfterTheConnectionShows)
{
    SimChild sim ({ "--bind", "127.0.0.1" });
    ASSERT_TRUE (sim.started);

    EditorStack editor (sim.port);
    editor.sub.startThread();
    editor.questions.script ({ 0 }); // "Mixer -> PC"
    ASSERT_TRUE (editor.connectTo ("127.0.0.1"));
    ASSERT_TRUE (editor.waitForTransfer());

    // Another client saves into a slot the transfer has read already.
    PeerSocket other;
    // The name is sent before the save, since the save is what stores it in the slot.
    other.sendTo (sim.port, oscMessage ("/-snap/name", "Late"));
    other.sendTo (sim.port, oscMessage ("/-snap/save", (osc::int32) 5));
    MixerReader reader (sim.port);
    // Makes sure the mixer itself has the new name first, so a failure further down points to the
    // editor not following the change.
    ASSERT_TRUE (waitUntil ([&] { return textAnswer (reader, "/-snap/05/name") == "Late"; }, nullptr, 5000));

    // Slots are numbered from 1 on the wire and the items from 0, so slot 5, "/-snap/05", is
    // items[4].
    auto* name = editor.mixer->snap->items[4]->name;
    EXPECT_TRUE (waitUntil ([&] { editor.drain(); return std::string (name->textValue()) == "Late"; }, nullptr, 10000));
}
