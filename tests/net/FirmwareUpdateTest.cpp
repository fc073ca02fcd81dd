/*
 * Runs the firmware updater's own thread over loopback UDP against a scripted update port, and
 * checks both what reached the port and how the updater ended. A test sets the port's answers,
 * writes an image, launches the updater towards the bound port and waits for an outcome or for the
 * thread to end. Port and test share the records under a mutex and the settings as atomics, so
 * answers can be changed while the port runs. Several tests launch the same updater more than
 * once, each time after clearing the port's records.
 */
#include "ConnectionTestSupport.h"

using namespace orva;
using namespace orva::test;

namespace
{
    /** The mixer's update port played by hand: records what arrives and
        answers 'Y' to the steps it is told to accept; pieces get the answer
        it is given (none for 0). */
    struct UpdatePort : juce::Thread
    {
        // Port 0 lets the system pick a free one, which the tests read back for launch(). The
        // socket is bound before the thread starts to wait on it.
        UpdatePort() : juce::Thread ("update port") { socket.bindToPort (0, "127.0.0.1"); startThread(); }
        ~UpdatePort() override { stopThread (2000); }

        void run() override
        {
            while (! threadShouldExit())
            {
                // The short wait lets the loop look at threadShouldExit() about every 20 ms, well
                // inside the destructor's two seconds.
                if (socket.waitUntilReady (true, 20) <= 0)
                    continue;

                char buffer[2048];
                juce::String host;
                int port = 0;
                const int n = socket.read (buffer, sizeof (buffer), false, host, port);
                if (n <= 0)
                    continue;

                const std::string head (buffer, 4);
                // Stored before any answer goes out and even when none does, so a test can learn
                // the updater's port from a start request left unanswered.
                senderPort = port;
                {
                    // The lock ends with this block, before the delay and the reply, so a test can
                    // count datagrams while an answer is being held back.
                    std::lock_guard<std::mutex> l (lock);
                    received.push_back ({ head, n });
                    // The offset's lowest byte comes first: 0, 4, 0 gives 1024. The casts keep
                    // bytes above 127 from turning negative.
                    if (head == "sW**" && n >= 8)
                        offsets.push_back ((uint8_t) buffer[4] | ((uint8_t) buffer[5] << 8) | ((uint8_t) buffer[6] << 16));
                }

                // 0 stands for silence. The reboot request "ur**" falls through to it, as the
                // updater expects no answer there.
                const char answer = head == "us**" ? (acceptStart ? 'Y' : 0)
                                  : head == "sW**" ? pieceAnswer.load()
                                  : head == "sUpd" ? (acceptProgram ? 'Y' : 0)
                                                   : 0;
                if (answer != 0)
                {
                    if (head == "sW**")
                        juce::Thread::sleep (pieceDelayMs);
                    const char reply[4] = { answer, 0, 0, 0 };
                    socket.write (host, port, reply, 4);
                }
            }
        }

        // Clears the records only. The answer settings and senderPort keep their values, so a test
        // that launches again sets those itself.
        void reset()
        {
            std::lock_guard<std::mutex> l (lock);
            received.clear();
            offsets.clear();
        }

        int count (const std::string& head)
        {
            std::lock_guard<std::mutex> l (lock);
            return (int) std::count_if (received.begin(), received.end(), [&] (auto& r) { return r.first == head; });
        }

        // Returns a copy, so the caller can loop over it without holding the lock.
        std::vector<std::pair<std::string, int>> all()
        {
            std::lock_guard<std::mutex> l (lock);
            return received;
        }

        juce::DatagramSocket socket { false };
        std::atomic<bool> acceptStart { true }, acceptProgram { true };
        std::atomic<char> pieceAnswer { 'Y' };
        std::atomic<int> pieceDelayMs { 0 };
        std::atomic<int> senderPort { 0 };
        std::mutex lock;
        std::vector<std::pair<std::string, int>> received;
        std::vector<int> offsets;
    };

    struct FirmwareUpdate : ::testing::Test
    {
        FirmwareUpdate()
        {
            updater.setFailureHoldMs (200);
            local->status->setIndex (1);
        }

        ~FirmwareUpdate() override
        {
            // The thread has to be over before the members go: file and port are destroyed before
            // updater, and the thread may still be using both.
            updater.cancel();
            updater.stopThread (10000);
            file.deleteFile();
        }

        void writeFile (int size)
        {
            juce::MemoryBlock data ((size_t) size);
            for (int i = 0; i < size; ++i)
                data[(size_t) i] = (char) (i * 7 + 1);
            ASSERT_TRUE (file.replaceWithData (data.getData(), data.getSize()));
        }

        // Waits for the thread to end, whatever the outcome; the outcome and the counts are final
        // only then.
        bool finish (int timeoutMs = 20000)
        {
            return waitUntil ([this] { return ! updater.isThreadRunning(); }, nullptr, timeoutMs);
        }

        // The order of these members matters: state refers to both trees and updater to state, so
        // each is built after what it uses and destroyed before it.
        std::unique_ptr<MixerRoot> mixer = buildMixerTree();
        std::unique_ptr<EditorState> local = buildLocalTree (mixer.get());
        NetworkState state = NetworkState::of (*mixer, *local);
        FirmwareUpdater updater { state };
        UpdatePort port;
        juce::File file = juce::File::createTempFile (".update");
    };
}

TEST_F (FirmwareUpdate, SilentMixerFailsAfterHalfASecondWithoutData)
{
    port.acceptStart = false;
    writeFile (20000);

    const auto started = juce::Time::getMillisecondCounter();
    ASSERT_TRUE (updater.launch ("127.0.0.1", file, port.socket.getBoundPort()));
    // Waits for the outcome and not for the end of the thread, so the time measured runs to the
    // decision. The lower limit of 450 leaves some tolerance below the half second.
    ASSERT_TRUE (waitUntil ([this] { return updater.getOutcome() == FirmwareUpdater::Outcome::failed; }));
    const auto took = juce::Time::getMillisecondCounter() - started;

    EXPECT_GE ((int) took, 450);
    EXPECT_LT ((int) took, 1500);
    EXPECT_EQ (port.count ("us**"), 1);
    EXPECT_EQ (port.count ("sW**"), 0);
    EXPECT_EQ (updater.getStatusText(), "Update failed, please try again!");
    EXPECT_EQ (local->status->getIndex(), NetworkState::searching);
}

TEST_F (FirmwareUpdate, AcceptanceCountsFromTheMixersHostFromWhateverPort)
{
    // The port itself stays silent, so the 'Y' sent from another socket is the only thing that can
    // start the transfer. The 20 pieces are 20000 / 1024 = 19.5, rounded up.
    struct Case { const char* from; bool counts; };
    for (const Case c : { Case { "127.0.0.2", false }, Case { "127.0.0.1", true } })
    {
        port.reset();
        // Zeroed so that the wait below sees this launch's request and not the port remembered
        // from the previous case.
        port.senderPort = 0;
        port.acceptStart = false;
        writeFile (20000);
        ASSERT_TRUE (updater.launch ("127.0.0.1", file, port.socket.getBoundPort()));
        ASSERT_TRUE (waitUntil ([this] { return port.senderPort.load() != 0; }));

        // Not from the update port the request went to.
        PeerSocket other (c.from);
        other.sendTo (port.senderPort, std::string ("Y\0\0\0", 4));

        ASSERT_TRUE (finish());
        EXPECT_EQ (updater.getOutcome(), c.counts ? FirmwareUpdater::Outcome::succeeded
                                                  : FirmwareUpdater::Outcome::failed) << c.from;
        EXPECT_EQ (port.count ("sW**") == 20, c.counts) << c.from;
    }
}

TEST_F (FirmwareUpdate, TenPiecesAreTooFewElevenAreProgrammedAndOnlyUnansweredPiecesAreSentAgain)
{
    // A piece without an answer is sent three times in all; a refused one
    // fails the update at once.
    struct Case { int size; char answer; int pieces; bool programmed; };
    // The last case also shows that an ordinary image goes through, 30000 / 1024 = 29.3 making 30
    // pieces. It has to stay a successful one, because the status text is checked after the loop.
    for (const Case c : { Case { 10240, 'Y', 10, false }, Case { 30000, 'N', 1, false }, Case { 30000, 0, 3, false },
                          Case { 10241, 'Y', 11, true }, Case { 30000, 'Y', 30, true } })
    {
        port.reset();
        port.pieceAnswer = c.answer;
        writeFile (c.size);
        ASSERT_TRUE (updater.launch ("127.0.0.1", file, port.socket.getBoundPort()));
        ASSERT_TRUE (finish());

        EXPECT_EQ (port.count ("sW**"), c.pieces) << c.size;
        EXPECT_EQ (port.count ("sUpd"), c.programmed ? 1 : 0) << c.size;
        EXPECT_EQ (port.count ("ur**"), c.programmed ? 1 : 0) << c.size;
        EXPECT_EQ (updater.getOutcome(), c.programmed ? FirmwareUpdater::Outcome::succeeded
                                                      : FirmwareUpdater::Outcome::failed) << c.size;

        // A piece is 4 bytes of head, 4 of offset and 1024 of data. That holds for the last one
        // too: the eleventh piece of 10241 bytes carries a single byte of the file, yet has full
        // size.
        for (const auto& [head, size] : port.all())
            EXPECT_EQ (size, head == "sW**" ? 1032 : 4) << head;

        std::lock_guard<std::mutex> l (port.lock);
        // Acknowledged pieces move on by 1024 each; a refused or unanswered first piece never gets
        // past offset 0, however often it is sent.
        for (size_t i = 0; i < port.offsets.size(); ++i)
            EXPECT_EQ (port.offsets[i], c.answer == 'Y' ? (int) i * 1024 : 0);
    }
    EXPECT_EQ (updater.getStatusText(), "Device will reboot now!");
}

TEST_F (FirmwareUpdate, CancelFailsBeforeTheNextPieceAndAtOnceWhileProgramming)
{
    writeFile (40 * 1024);
    // 40 pieces at 100 ms each take about four seconds, so the cancel falls in the middle of the
    // transfer.
    port.pieceDelayMs = 100;
    ASSERT_TRUE (updater.launch ("127.0.0.1", file, port.socket.getBoundPort()));
    ASSERT_TRUE (waitUntil ([this] { return port.count ("sW**") >= 3; }));
    updater.cancel();
    ASSERT_TRUE (finish (2000));
    // One more than the three waited for, as the next piece may already be on its way when
    // cancel() is called.
    EXPECT_LE (port.count ("sW**"), 4);
    EXPECT_EQ (port.count ("sUpd"), 0);
    EXPECT_EQ (updater.getOutcome(), FirmwareUpdater::Outcome::failed);

    // A mixer that takes its time programming: cancel does not wait for it.
    port.reset();
    port.pieceDelayMs = 0;
    port.acceptProgram = false;
    writeFile (400 * 1024); // the programming wait grows with the image: about 13 s here
    ASSERT_TRUE (updater.launch ("127.0.0.1", file, port.socket.getBoundPort()));
    ASSERT_TRUE (waitUntil ([this] { return port.count ("sUpd") == 1; }, nullptr, 20000));
    // Puts the cancel well inside the programming wait. Ending within 500 ms then shows that the
    // wait was broken off and did not run out.
    juce::Thread::sleep (700);
    const auto cancelled = juce::Time::getMillisecondCounter();
    updater.cancel();
    ASSERT_TRUE (finish (2000));
    EXPECT_LT ((int) (juce::Time::getMillisecondCounter() - cancelled), 500);
    EXPECT_EQ (updater.getOutcome(), FirmwareUpdater::Outcome::failed);
    EXPECT_EQ (port.count ("ur**"), 0);
}
