/*
 * Cuts the UDP path between an editor and a mixer simulator for a few seconds and compares the
 * values on both sides once it is back. UdpCut holds the outage as long as its object lives, so a
 * test's inner block is the time without a link. ConnectedEditor starts the simulator, connects
 * the editor with scripted dialog answers and looks at the mixer through a second client, whose
 * own socket the cut does not touch. The tests skip themselves unless loopback is the only
 * interface.
 */
#include "ConnectionTestSupport.h"

#include "model/Strip.h"
#include "model/StripMix.h"

#include <osc/OscReceivedElements.h>

#include <cstdlib>
#include <fstream>

namespace orva::test
{

namespace
{
    using namespace std::chrono_literals;

    /** Cuts UDP between two local ports, both ways, until it is restored:
        a blackhole rule each way in this test's network namespace. Sends
        there fail, and nothing arrives, as when a cable is pulled. */
    class UdpCut
    {
    public:
        // Active only if the rules for both directions were added; the tests ask isActive() right
        // afterwards and skip otherwise.
        UdpCut (int portA, int portB) : a (portA), b (portB)
        {
            // The rules are looked up in order, the local table's first of
            // all: it moves behind the cut's (which changes nothing else).
            run ("ip rule add pref 100 table local");
            // Deleted only after the copy at 100 was added, so a lookup of local addresses finds a
            // rule in between. Both results are ignored: a second cut in the same namespace finds
            // the move already made, and restore() does not undo it.
            run ("ip rule del pref 0 table local");
            active = run (rule ("add", a, b)) && run (rule ("add", b, a));
        }

        ~UdpCut() { restore(); }

        void restore()
        {
            // The exchange clears the flag first, so an explicit restore() followed by the
            // destructor deletes the rules once.
            if (std::exchange (active, false))
            {
                run (rule ("del", a, b));
                run (rule ("del", b, a));
            }
        }

        bool isActive() const noexcept { return active; }

        /** Only inside the private namespace of the test command, whose only
            interface is loopback: never on a machine's own routing. */
        static bool isPossibleHere()
        {
            // The interfaces of this process's own namespace (unlike /sys,
            // which may still show the machine's).
            std::ifstream devices ("/proc/net/dev");
            // The header lines of /proc/net/dev have no colon and are skipped. If the file cannot
            // be read the count stays 0 and the answer is false.
            int interfaces = 0;
            bool loopback = false;
            for (std::string line; std::getline (devices, line);)
            {
                const auto colon = line.find (':');
                if (colon == std::string::npos)
                    continue;
                ++interfaces;
                loopback = loopback || line.substr (0, colon).find ("lo") != std::string::npos;
            }
            return interfaces == 1 && loopback;
        }

    private:
        static std::string rule (const char* verb, int from, int to)
        {
            // rule ("add", 5000, 6000) gives "ip rule add pref 10 ipproto udp sport 5000 dport
            // 6000 blackhole". Preference 10 is looked up before the local table's 100; behind it,
            // local delivery would win.
            return std::string ("ip rule ") + verb + " pref 10 ipproto udp sport " + std::to_string (from) + " dport "
                 + std::to_string (to) + " blackhole";
        }

        static bool run (const std::string& command)
        {
            // Exit status 0 counts as success; a refused command and a missing ip tool both come
            // out as false, with the error text dropped.
            return std::system ((command + " 2>/dev/null").c_str()) == 0;
        }

        const int a, b;
        bool active = false;
    };

    /** The editor connected to the simulator, its values read, meters running. */
    struct ConnectedEditor
    {
        // The answers are button indexes, used up in the order the questions appear. They are
        // scripted before connectTo() because connecting already needs the first. If the simulator
        // did not start or one of the steps fails, ready stays false.
        explicit ConnectedEditor (std::vector<int> answers)
        {
            if (! sim.started)
                return;
            editor.sub.startThread();
            editor.questions.script (std::move (answers));
            ready = editor.connectTo ("127.0.0.1") && editor.waitForTransfer() && editor.drain()
                 && waitUntil ([&] { return editor.meterRecords.counts[1] > 3; }, nullptr, 10000);
        }

        /** The index the mixer holds for p, read as a second client; -1 without an answer. */
        int onTheMixer (const Parameter& p)
        {
            // Read through the second client's socket, so this works during a cut as well.
            const auto d = reader.read (p.path);
            if (d.empty())
                return -1;
            const osc::ReceivedMessage m (osc::ReceivedPacket (d.data(), (osc::osc_bundle_element_size_t) d.size()));
            // AsFloat() throws for another argument type, so p has to be a parameter sent as a
            // float, like the faders here.
            return OscMessages::indexForNormalized (p, m.ArgumentsBegin()->AsFloat());
        }

        /** Another client sets p on the mixer. */
        void setByAnotherClient (const Parameter& p, int index)
        {
            // Without the casts the integer division would give 0 for every index below maxIndex.
            // With a maxIndex of 1023, index 300 goes out as about 0.293.
            reader.socket.sendTo (sim.port, oscMessage (p.path, (float) index / (float) p.maxIndex));
        }

        // The caller's object is the very one built here (guaranteed elision); a temporary
        // destroyed on the way would lift the cut at once.
        UdpCut cut() { return UdpCut (editor.com.getConnection().getLocalPort(), sim.port); }

        int conflictQuestions() const
        {
            const auto shown = editor.questions.history();
            return (int) std::count_if (shown.begin(), shown.end(),
                                        [] (auto& q) { return q.title == "Changed on the mixer as well"; });
        }

        // The simulator is declared first because the other two take its port; it is therefore
        // also destroyed after them.
        SimChild sim { { "--bind", "127.0.0.1" } };
        EditorStack editor { sim.port };
        MixerReader reader { sim.port };
        bool ready = false;
    };
}

TEST (Dropout, AFaderMovedWhileTheLinkIsCutReachesTheMixerWhenItReturnsAndStays)
{
    if (! UdpCut::isPossibleHere())
        GTEST_SKIP() << "cuts the link only in the test command's private network namespace";

    ConnectedEditor e ({ 0 }); // "Mixer -> PC"
    ASSERT_TRUE (e.ready);

    auto& fader = *e.editor.mixer->channels[0]->mix->fader;
    const int before = e.onTheMixer (fader);
    // Differs from what the mixer holds now, so finding it there later proves that the edit
    // arrived.
    const int moved = before == 800 ? 700 : 800;

    {
        // The outage lasts about five seconds, one before the edit and four after it; the closing
        // brace brings the link back.
        auto cut = e.cut();
        if (! cut.isActive())
            GTEST_SKIP() << "ip rule could not cut the link here (not permitted?)";
        std::this_thread::sleep_for (1s);
        fader.setIndex (moved);
        std::this_thread::sleep_for (4s);
    }
    const auto back = std::chrono::steady_clock::now();

    EXPECT_TRUE (waitUntil ([&] { return e.onTheMixer (fader) == moved; }, nullptr, 10000));
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds> (std::chrono::steady_clock::now() - back);
    RecordProperty ("ms_until_the_mixer_holds_it", (int) took.count());
    std::printf ("the mixer held the edit %d ms after the link returned\n", (int) took.count());

    // The background refresh's next walk reads the strip again (it used to
    // put the mixer's old value back then): the editor goes on showing the
    // edit, without a question.
    const auto& list = SyncLists::mixing();
    const int strip = (int) (std::find (list.begin(), list.end(), "/ch/01/mix") - list.begin());
    int seen = e.editor.sub.backgroundPosition();
    // The position falls when a walk starts over. Each call compares with the position of the call
    // before: 40 and then 2 gives 2 < 40, a new walk.
    const auto walksAgain = [&] {
        const int before = std::exchange (seen, e.editor.sub.backgroundPosition());
        return seen < before;
    };
    EXPECT_TRUE (waitUntil (walksAgain, nullptr, (int) SubscriptionKeeper::walkPeriodMs + 10000));
    // Past the strip and with no request open, the walk's read of the strip is no longer
    // outstanding, so a stale value would have had its chance to show.
    EXPECT_TRUE (waitUntil ([&] { return e.editor.sub.backgroundPosition() > strip && ! e.editor.com.isRequestPending(); },
                            nullptr, 10000));
    EXPECT_TRUE (e.editor.drain());
    EXPECT_EQ (fader.getIndex(), moved);
    EXPECT_EQ (e.conflictQuestions(), 0);
}

TEST (Dropout, AValueAnotherClientChangedDuringTheCutIsPutToTheUserWhoseAnswerBothSidesTake)
{
    if (! UdpCut::isPossibleHere())
        GTEST_SKIP() << "cuts the link only in the test command's private network namespace";

    for (const int answer : { 0, 1 }) // "Keep the editor's value", "Take the mixer's value"
    {
        SCOPED_TRACE (answer == 0 ? "keep the editor's" : "take the mixer's");
        // The first answer goes to the connect question, the second to the conflict. Each round
        // has its own simulator and editor, so nothing carries over.
        ConnectedEditor e ({ 0, answer });
        ASSERT_TRUE (e.ready);

        auto& fader = *e.editor.mixer->channels[0]->mix->fader;
        const int ours = 800, theirs = 300;
        {
            auto cut = e.cut();
            if (! cut.isActive())
                GTEST_SKIP() << "ip rule could not cut the link here (not permitted?)";
            std::this_thread::sleep_for (1s);
            fader.setIndex (ours);
            // This write leaves from another port and gets through, while the editor's 800 is
            // stuck behind the cut: each side now holds a change the other has not seen.
            e.setByAnotherClient (fader, theirs);
            std::this_thread::sleep_for (1s);
        }

        ASSERT_TRUE (waitUntil ([&] { return e.conflictQuestions() == 1; }, nullptr, 10000));
        const auto question = e.editor.questions.history().back();
        EXPECT_NE (question.message.find ("/ch/01/mix/fader"), std::string::npos) << question.message;
        EXPECT_EQ (question.buttons, (std::vector<std::string> { "Keep the editor's value", "Take the mixer's value" }));

        const int stays = answer == 0 ? ours : theirs;
        EXPECT_TRUE (waitUntil ([&] { return e.onTheMixer (fader) == stays && fader.getIndex() == stays; }, nullptr, 10000))
            << "mixer " << e.onTheMixer (fader) << ", editor " << fader.getIndex();
        // Still one: the value both sides have taken must not raise the question again.
        EXPECT_EQ (e.conflictQuestions(), 1);
    }
}

TEST (Dropout, AnEditTheConnectionLostIsNamedAtTheReconnectAndMixerToPcKeepsAndSendsIt)
{
    if (! UdpCut::isPossibleHere())
        GTEST_SKIP() << "cuts the link only in the test command's private network namespace";

    // "Mixer -> PC", "Try reconnect", the offer's "Connect", "Mixer -> PC" again.
    ConnectedEditor e ({ 0, 0, 0, 0 });
    ASSERT_TRUE (e.ready);

    auto& fader = *e.editor.mixer->channels[0]->mix->fader;
    const int moved = e.onTheMixer (fader) == 800 ? 700 : 800;
    const auto asked = [&] (const char* title) {
        const auto shown = e.editor.questions.history();
        return (int) std::count_if (shown.begin(), shown.end(), [&] (auto& q) { return q.title == title; });
    };

    {
        auto cut = e.cut();
        if (! cut.isActive())
            GTEST_SKIP() << "ip rule could not cut the link here (not permitted?)";
        std::this_thread::sleep_for (1s);
        fader.setIndex (moved);
        // The cut is held until the editor itself reports the loss. A failed assertion returns
        // from the test here, and the destructor still lifts the cut.
        ASSERT_TRUE (waitUntil ([&] { return asked ("       Lost connection!") == 1; }, nullptr, 30000));
    }

    ASSERT_TRUE (waitUntil ([&] { return asked ("Synchronize (recommended)") == 2 && ! e.editor.transfer.isThreadRunning()
                                         && e.editor.local->sync->getIndex() == 1; },
                            nullptr, 60000));
    const auto shown = e.editor.questions.history();
    // Two questions carry this title; searching from the end finds the one asked at the reconnect.
    // The wait above guarantees that there is one to dereference.
    const auto question = *std::find_if (shown.rbegin(), shown.rend(),
                                         [] (auto& q) { return q.title == "Synchronize (recommended)"; });
    EXPECT_NE (question.message.find ("Do you want to transfer current settings?"), std::string::npos);
    EXPECT_NE (question.message.find ("1 edit(s) made here did not reach the mixer"), std::string::npos) << question.message;
    EXPECT_NE (question.message.find ("/ch/01/mix/fader"), std::string::npos) << question.message;

    EXPECT_TRUE (waitUntil ([&] { return e.onTheMixer (fader) == moved; }, nullptr, 10000));
    EXPECT_TRUE (e.editor.drain());
    EXPECT_EQ (fader.getIndex(), moved);
    EXPECT_EQ (e.conflictQuestions(), 0);
}

} // namespace orva::test
