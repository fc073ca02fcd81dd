/*
 * Drives the editor's OSC transport from a socket that plays the mixer and checks what is sent,
 * accepted, applied and acknowledged. Outgoing edits pass from the parameter tree through the
 * ChangeQueue to MixerConnection; incoming datagrams come from its receive thread through a
 * hand-over into dispatch(), and their values show once the queue is worked off. That is why the
 * tests pass the queue to waitUntil() or call settle() before they look at a parameter. The last
 * tests use the whole mixer tree for addresses that several nodes share, and a hand-over that
 * holds datagrams back.
 */
#include "NetTestSupport.h"

#include "net/OscMessages.h"
#include "model/EditorPreferences.h"
#include "model/MixerTree.h"
#include "model/UserStripSet.h"

using namespace orva;
using namespace orva::test;

namespace
{
    /** Records every datagram the receive thread hands over, then dispatches it. */
    struct RecordingHandOver : DatagramReceiver
    {
        // Takes a reference to the pointer because the connection does not exist yet when this is
        // built; the pointer is filled in before the hand-over is installed.
        explicit RecordingHandOver (MixerConnection*& c) : com (c) {}

        void datagramReceived (const char* data, int size, const juce::String& sender, int senderPort) override
        {
            {
                // Held only for the recording: dispatch() runs without it, so list() can be called
                // from the test thread meanwhile.
                std::lock_guard<std::mutex> l (mutex);
                received.emplace_back (data, (size_t) size);
            }
            com->dispatch (data, size, sender, senderPort);
        }

        // Returns a copy made under the lock, since the receive thread may go on appending.
        std::vector<std::string> list() { std::lock_guard<std::mutex> l (mutex); return received; }

        MixerConnection*& com;
        std::mutex mutex;
        std::vector<std::string> received;
    };

    /** The editor's transport against a hand-driven mixer on loopback. */
    struct MixerConnectionFixture : ::testing::Test
    {
        MixerConnectionFixture()
        {
            tree.mixer.sink = &queue;
            tree.local.sink = &queue;
            queue.setLink (&com);
            com.setListener (&listener);
            // Has to come before setHandOver(): from then on a datagram may arrive and the
            // hand-over dereferences this pointer.
            comPointer = &com;
            com.setHandOver (&handOver);
            // Only the address is set here. The connection counts as not connected until a test
            // says otherwise, which several tests rely on.
            com.setRemoteAddress ("127.0.0.1");
        }

        ~MixerConnectionFixture() override
        {
            // Runs before any member is destroyed. The queue outlives com, so its link is taken
            // away while com still exists.
            queue.setLink (nullptr);
            tree.mixer.sink = nullptr;
            tree.local.sink = nullptr;
        }

        int editorPort() { return com.getConnection().getLocalPort(); }
        // Sent from the socket whose port com was given as the mixer's, so these datagrams count
        // as the mixer's own.
        void fromMixer (const std::string& bytes) { mixer.sendTo (editorPort(), bytes); }

        NullSink gui;
        ChangeQueue queue { gui };
        SmallTree tree;
        MeterStore meters;
        PeerSocket mixer;
        // Declared before com: its receive thread may call them until com is gone.
        RecordingListener listener;
        MixerConnection* comPointer = nullptr;
        RecordingHandOver handOver { comPointer };
        // Declared last and so destroyed first, while the tree, queue, meters and hand-over it
        // refers to still exist.
        MixerConnection com { tree.mixer, queue, meters, mixer.port() };
    };

    // Builds a meter message: a four-byte header with the count in its low 16 bits, then
    // little-endian 16-bit values of -256, -512 and so on. Count and byte length are separate
    // arguments so that a test can make them disagree. 40 values in 80 bytes give a blob of 84
    // bytes whose last value is -10240.
    std::string meterBlob (const char* alias, int count, int valueBytes)
    {
        std::string blob (4 + (size_t) valueBytes, '\0');
        blob[0] = (char) (count & 0xff);
        blob[1] = (char) ((count >> 8) & 0xff);
        for (int i = 0; i < valueBytes / 2; ++i)
        {
            const int16_t value = (int16_t) (-256 * (i + 1));
            // Low byte first: -256 is 0xff00 and becomes 00 ff.
            blob[4 + 2 * (size_t) i] = (char) (value & 0xff);
            blob[5 + 2 * (size_t) i] = (char) ((value >> 8) & 0xff);
        }
        return oscMessage (alias, osc::Blob (blob.data(), (osc::osc_bundle_element_size_t) blob.size()));
    }
}


//==============================================================================
TEST_F (MixerConnectionFixture, OnlyDatagramsOfWholeWordsAreHandedOver)
{
    // "/xinfo" with its null bytes fills 8 bytes and the empty tag list 4.
    const std::string twelve = padded ("/xinfo") + padded (",");
    ASSERT_EQ (twelve.size(), 12u);

    // The 13-byte datagram goes first, so if it were handed over it would be in the list by the
    // time the valid one is.
    fromMixer (twelve + "x");
    fromMixer (twelve);

    ASSERT_TRUE (waitUntil ([this] { return ! handOver.list().empty(); }));
    settle (queue);
    const auto received = handOver.list();
    ASSERT_EQ (received.size(), 1u);
    EXPECT_EQ (received[0], twelve);
}

TEST_F (MixerConnectionFixture, LocalFaderChangeLeavesAsFloatOfItsIndex)
{
    com.setConnected (true);
    tree.fader->setIndex (767);
    // The edit has only been queued so far; this step makes it leave.
    queue.processOne();

    const std::string datagram = mixer.receive();
    ASSERT_FALSE (datagram.empty());
    osc::ReceivedMessage m (osc::ReceivedPacket (datagram.data(), (osc::osc_bundle_element_size_t) datagram.size()));
    EXPECT_STREQ (m.AddressPattern(), "/ch/01/mix/fader");
    ASSERT_EQ (m.ArgumentCount(), 1u);
    // 767 / 1023 is about 0.7498: the wire carries the position in the range, not the index.
    EXPECT_FLOAT_EQ (m.ArgumentsBegin()->AsFloat(), 767.0f / 1023.0f);
}

TEST_F (MixerConnectionFixture, ParametersGoOutTypedByKind)
{
    com.setConnected (true);
    struct Case { Parameter* param; char tag; };
    // In the same order as the edits below, because each processOne() in the loop sends the next
    // queued change.
    const Case cases[] = { { tree.on, 'i' }, { tree.pan, 'f' }, { tree.name, 's' } };

    tree.on->setIndex (1);
    tree.pan->setIndex (30);
    tree.name->setText ("Kick", 4);

    for (const auto& c : cases)
    {
        queue.processOne();
        const std::string datagram = mixer.receive();
        ASSERT_FALSE (datagram.empty());
        osc::ReceivedMessage m (osc::ReceivedPacket (datagram.data(), (osc::osc_bundle_element_size_t) datagram.size()));
        EXPECT_STREQ (m.AddressPattern(), c.param->path);
        // oscpack gives the tags without the leading comma, so the first character belongs to the
        // first argument.
        EXPECT_EQ (m.TypeTags()[0], c.tag) << c.param->path;
    }
}

TEST_F (MixerConnectionFixture, NothingIsSentWhileNotConnectedOrForEditorLocalParameters)
{
    tree.fader->setIndex (100);
    queue.processOne();
    // The edit has been taken from the queue and is gone: connecting afterwards does not send it
    // late, as the last check of this test also shows.
    EXPECT_TRUE (mixer.receive (100).empty());

    com.setConnected (true);
    tree.localStatus->setIndex (2);
    queue.processOne();
    // The direct way, past the queue, must refuse a local parameter as well.
    com.sendParameter (*tree.localStatus);
    EXPECT_TRUE (mixer.receive (100).empty());
}

TEST_F (MixerConnectionFixture, NodeMessageCarriesTheLeadingParametersInOrder)
{
    com.setConnected (true);
    tree.fader->setIndex (1023);
    // Empties the queue and then the socket of the fader's own message, so that the next datagram
    // is the node's.
    while (queue.processOne()) {}
    while (! mixer.receive (50).empty()) {}

    com.sendNode (*tree.fader->parent);
    const std::string datagram = mixer.receive();
    osc::ReceivedMessage m (osc::ReceivedPacket (datagram.data(), (osc::osc_bundle_element_size_t) datagram.size()));
    EXPECT_STREQ (m.AddressPattern(), "/ch/01/mix");
    // The order of the node's parameters: on, fader, st, pan.
    EXPECT_STREQ (m.TypeTags(), "ifif");
}

TEST_F (MixerConnectionFixture, ReceivedValuesApplyOnlyWhileConnected)
{
    fromMixer (oscMessage ("/ch/01/mix/fader", 0.5f));
    settle (queue);
    // A value heard while not connected is dropped, so the fader has still never received one.
    EXPECT_FALSE (tree.fader->isValid());

    com.setConnected (true);
    fromMixer (oscMessage ("/ch/01/mix/fader", 0.5f));
    // 0.5 * 1023.5 is 511.75, cut to 511.
    ASSERT_TRUE (waitUntil ([this] { return tree.fader->getIndex() == 511; }, &queue));

    fromMixer (oscMessage ("/ch/01/mix/fader", 1.0f));
    ASSERT_TRUE (waitUntil ([this] { return tree.fader->getIndex() == 1023; }, &queue));
}

TEST_F (MixerConnectionFixture, ValuesFromTheMixerAreNotEchoed)
{
    com.setConnected (true);
    fromMixer (oscMessage ("/ch/01/mix/on", (osc::int32) 1));
    ASSERT_TRUE (waitUntil ([this] { return tree.on->getIndex() == 1; }, &queue));
    // A value that came in must not run through the sink and out again like a user's edit.
    EXPECT_TRUE (mixer.receive (100).empty());
}

TEST_F (MixerConnectionFixture, NodeArgumentsAssignInOrderAndStopAtABlob)
{
    com.setConnected (true);
    // A known value, so that an assignment after the blob would be seen.
    tree.pan->setIndexFromMixer (50);
    const char blob[4] = {};

    // The blob stands in pan's place. Reading stops there, so neither it nor the 1.0 behind it
    // reaches a parameter.
    fromMixer (oscMessage ("/ch/01/mix", (osc::int32) 1, 0.25f, (osc::int32) 1, osc::Blob (blob, 4), 1.0f));
    // The last value before the blob; once it is there, on and fader have been assigned too.
    ASSERT_TRUE (waitUntil ([this] { return tree.st->getIndex() == 1; }, &queue));
    EXPECT_EQ (tree.on->getIndex(), 1);
    // 0.25 * 1023.5 is 255.875, which gives 255.
    EXPECT_EQ (tree.fader->getIndex(), (int) (0.25f * 1023.5f));
    EXPECT_EQ (tree.pan->getIndex(), 50);
}

TEST_F (MixerConnectionFixture, StringsChangeOnlyTextParameters)
{
    com.setConnected (true);
    // Sent before the name, so when the name has arrived this one has normally been handled, and
    // the check that it changed nothing means something.
    fromMixer (oscMessage ("/ch/01/mix/on", "ON"));
    fromMixer (oscMessage ("/ch/01/config/name", "Snare"));
    ASSERT_TRUE (waitUntil ([this] { return std::string (tree.name->textValue()) == "Snare"; }, &queue));
    EXPECT_FALSE (tree.on->isValid());
}

TEST_F (MixerConnectionFixture, XinfoRepliesNeedExactlyFourStrings)
{
    struct Case { int count; bool accepted; };
    // The accepted count comes last because the listener's list keeps growing and the expected
    // size is the total.
    const Case cases[] = { { 3, false }, { 5, false }, { 4, true } };

    for (const auto& c : cases)
    {
        char buffer[256];
        osc::OutboundPacketStream m (buffer, sizeof (buffer));
        m << osc::BeginMessage ("/xinfo");
        for (int i = 0; i < c.count; ++i)
            m << "x";
        m << osc::EndMessage;
        fromMixer (std::string (m.Data(), m.Size()));
        settle (queue);
        EXPECT_EQ (listener.deviceList().size(), c.accepted ? 1u : 0u) << c.count << " arguments";
    }

    // Four arguments, but the last is an integer: the number alone is not enough, and the list
    // stays at one entry.
    fromMixer (oscMessage ("/xinfo", "10.0.0.9", "Stage", "Osprey", (osc::int32) 1));
    settle (queue);
    EXPECT_EQ (listener.deviceList().size(), 1u);
}

TEST_F (MixerConnectionFixture, StatusRepliesNeedThreeStrings)
{
    // Too short, and sent first: if it were accepted, the list would hold two entries below.
    fromMixer (oscMessage ("/status", "active", "10.0.0.9"));
    fromMixer (oscMessage ("/status", "active", "10.0.0.9", "Stage"));
    ASSERT_TRUE (waitUntil ([this] { return ! listener.statusList().empty(); }));
    settle (queue);
    ASSERT_EQ (listener.statusList().size(), 1u);
    // The listener's entry consists of the second and third strings.
    EXPECT_EQ (listener.statusList()[0], "10.0.0.9|Stage");
}

TEST_F (MixerConnectionFixture, TheSameRemoteAddressKeepsTheSocket)
{
    const int generation = com.getConnection().getSocketGeneration();
    const int port = editorPort();

    com.setRemoteAddress ("127.0.0.1");
    // An equal address must not open a new socket: a new port would leave answers on their way to
    // the old one unheard.
    EXPECT_EQ (com.getConnection().getSocketGeneration(), generation);
    EXPECT_EQ (editorPort(), port);

    com.setRemoteAddress ("127.0.0.3");
    // One step further: a different address replaces the socket exactly once.
    EXPECT_EQ (com.getConnection().getSocketGeneration(), generation + 1);
    EXPECT_EQ (com.getRemoteAddress(), "127.0.0.3");
}

TEST_F (MixerConnectionFixture, NoOtherSocketCanShareTheEditorsPort)
{
    // Not even one that asks for address reuse: the mixer's answers to this
    // port are the editor's alone.
    juce::DatagramSocket intruder (false);
    // On Linux two UDP sockets can share a port this way only if both ask for it, so the refused
    // bind shows that the editor's socket does not.
    intruder.setEnablePortReuse (true);
    EXPECT_FALSE (intruder.bindToPort (editorPort()));
}

TEST_F (MixerConnectionFixture, WhileConnectedOnlyTheMixerIsHeard)
{
    // Another loopback address stands for another host.
    PeerSocket stranger ("127.0.0.2");
    com.setConnected (true);

    stranger.sendTo (editorPort(), oscMessage ("/ch/01/mix/on", (osc::int32) 1));
    stranger.sendTo (editorPort(), meterBlob ("meters/8", 4, 8));
    // The counter shows that both datagrams have been looked at; without this wait the checks for
    // "nothing happened" could pass too early.
    ASSERT_TRUE (waitUntil ([this] { return com.getStrangerCount() == 2; }));
    settle (queue);
    EXPECT_FALSE (tree.on->isValid());
    // A stranger's meters must not count as a sign of life, or they would hide that the mixer has
    // gone silent.
    EXPECT_EQ (listener.alive.load(), 0);

    fromMixer (oscMessage ("/ch/01/mix/on", (osc::int32) 1));
    EXPECT_TRUE (waitUntil ([this] { return tree.on->getIndex() == 1; }, &queue));
}

TEST_F (MixerConnectionFixture, AnotherPortOfTheMixersHostIsAStrangerAndNothingOfItReachesTheMixer)
{
    PeerSocket sameHost ("127.0.0.1");
    // Same address, other port: the sender is told apart by both together.
    ASSERT_NE (sameHost.port(), mixer.port());
    com.setConnected (true);

    sameHost.sendTo (editorPort(), oscMessage ("/ch/01/mix/on", (osc::int32) 1));
    sameHost.sendTo (editorPort(), meterBlob ("meters/8", 4, 8));
    sameHost.sendTo (editorPort(), oscMessage ("node", "/ch/01/config \"Evil\""));
    ASSERT_TRUE (waitUntil ([this] { return com.getStrangerCount() == 3; }));
    settle (queue);
    EXPECT_FALSE (tree.on->isValid());
    EXPECT_FALSE (tree.name->isValid());
    EXPECT_EQ (listener.alive.load(), 0);
    // Turned away before the hand-over, so the strangers' bytes do not reach dispatch() at all.
    EXPECT_TRUE (handOver.list().empty());
    EXPECT_TRUE (mixer.receive (100).empty()) << "nothing of the stranger's is sent on to the mixer";

    // The mixer itself is still heard after the refused datagrams.
    fromMixer (oscMessage ("/ch/01/mix/on", (osc::int32) 1));
    EXPECT_TRUE (waitUntil ([this] { return tree.on->getIndex() == 1; }, &queue));
}

TEST_F (MixerConnectionFixture, ANodeAnswerOfTheMixerIsShownAndNotSentBack)
{
    com.setConnected (true);
    fromMixer (oscMessage ("node", "/ch/01/config \"Bass\""));
    // The text starts with the node's path; the words after it are its values in parameter order.
    fromMixer (oscMessage ("node", "/ch/01/mix ON -6.0 OFF +0"));
    ASSERT_TRUE (waitUntil ([this] { return std::string (tree.name->textValue()) == "Bass" && tree.on->getIndex() == 1; },
                            &queue));
    settle (queue);
    EXPECT_TRUE (mixer.receive (200).empty()) << "a stale answer sent back would undo the mixer's later changes";
}

TEST_F (MixerConnectionFixture, AnAnswerTheMixerSentBeforeItHadTheUsersWriteNeverPutsTheOldValueBack)
{
    com.setConnected (true);
    fromMixer (oscMessage ("/ch/01/mix/on", (osc::int32) 0));
    // Starts from a value the mixer has confirmed, so the parameter is valid and the old value is
    // known.
    ASSERT_TRUE (waitUntil ([this] { return tree.on->isValid() && tree.on->getIndex() == 0; }, &queue));

    // A read goes out (the background walk's), then the user's change.
    com.requestValue ("/ch/01/mix");
    ASSERT_EQ (mixer.receive(), oscMessage ("/ch/01/mix"));
    tree.on->setIndex (1);
    // Waits until the edit has left the queue, so the order on the wire is the read first and then
    // the write.
    ASSERT_TRUE (waitUntil ([this] { return ! queue.isBusy(); }, &queue));
    ASSERT_EQ (mixer.receive(), oscMessage ("/ch/01/mix/on", (osc::int32) 1));

    // The mixer answers the read only after it has the write, with the value
    // it held before it; the write's own answer is lost on the way.
    fromMixer (oscMessage ("/ch/01/mix", (osc::int32) 0));
    // The late answer does settle the read it belongs to; only its value is held off, because the
    // edit is still unconfirmed.
    ASSERT_TRUE (waitUntil ([this] { return ! com.isRequestPending(); }, &queue));
    settle (queue);
    EXPECT_EQ (tree.on->getIndex(), 1) << "the mixer holds the user's value; the old one must not come back";

    // The write's answer settles it, and another client's change after it shows.
    fromMixer (oscMessage ("/ch/01/mix/on", (osc::int32) 1));
    settle (queue);
    // Once the edit is confirmed the protection ends. If it stayed, the other client's 0 sent next
    // would be ignored.
    EXPECT_FALSE (com.getUnconfirmedEdits().isUnconfirmed (*tree.on));
    fromMixer (oscMessage ("/ch/01/mix/on", (osc::int32) 0));
    EXPECT_TRUE (waitUntil ([this] { return tree.on->getIndex() == 0; }, &queue));
    EXPECT_TRUE (mixer.receive (100).empty()) << "nothing is sent back";
}

TEST_F (MixerConnectionFixture, DiscoveryRepliesAreHeardFromAnyHostWhileNotConnected)
{
    PeerSocket stranger ("127.0.0.2");
    // Before connecting, the sender check must not apply, since the mixers that answer a search
    // are not known yet.
    stranger.sendTo (editorPort(), oscMessage ("/xinfo", "127.0.0.2", "Side", "Finch", "1.10"));
    ASSERT_TRUE (waitUntil ([this] { return ! listener.deviceList().empty(); }));
    EXPECT_EQ (listener.deviceList()[0], "127.0.0.2|Side|Finch|1.10");
}

TEST_F (MixerConnectionFixture, AnswersUnderTheRequestedAddressAcknowledgeIt)
{
    com.setConnected (true);
    com.requestValue ("/ch/01/mix");
    EXPECT_EQ (mixer.receive(), oscMessage ("/ch/01/mix"));
    EXPECT_TRUE (com.isRequestPending());

    fromMixer (oscMessage ("/ch/01/mix/on", (osc::int32) 0));
    settle (queue);
    // "/ch/01/mix/on" begins with the requested address but answers a different question, so the
    // comparison is of whole addresses.
    EXPECT_TRUE (com.isRequestPending()) << "a longer address is another parameter";

    fromMixer (oscMessage ("/ch/01/mix", (osc::int32) 1));
    EXPECT_TRUE (waitUntil ([this] { return ! com.isRequestPending(); }, &queue));
}

TEST_F (MixerConnectionFixture, NodeTextAnswersAcknowledgeByTheirTextAndApplyTheLine)
{
    com.setConnected (true);
    // The request has no leading slash while the text of the answer has one; the two must still be
    // matched.
    com.requestNode ("ch/01/config");
    EXPECT_EQ (mixer.receive(), oscMessage ("/node", "ch/01/config"));

    fromMixer (oscMessage ("node", "/ch/01/mix ON -6.0 OFF +0"));
    settle (queue);
    // The address is "node" for both answers, so only the path in the text can tell them apart.
    EXPECT_TRUE (com.isRequestPending());

    fromMixer (oscMessage ("node", "/ch/01/config \"Bass\""));
    ASSERT_TRUE (waitUntil ([this] { return ! com.isRequestPending(); }, &queue));
    EXPECT_TRUE (waitUntil ([this] { return std::string (tree.name->textValue()) == "Bass"; }, &queue));
}

TEST_F (MixerConnectionFixture, OutstandingRequestsAreMatchedToTheirAnswersByAddressInAnyOrder)
{
    com.setConnected (true);
    for (const char* path : { "/ch/01/mix", "/ch/01/mix/on", "/ch/01/config" })
        com.requestValue (path);
    com.requestNode ("ch/01");
    com.requestNode ("ch/01/config");
    com.requestValue ("/ch/01/mix"); // asked again: still one request for it
    // Three values and two nodes. A value and a node request for the same path count separately, a
    // repeated request does not.
    EXPECT_EQ (com.pendingCount(), 5);

    struct Step { std::string answer; int left; };
    // The count starts at 5. The config text settles "ch/01/config" and leaves "ch/01", which the
    // mix text settles two steps later because its path begins with it. The value request for
    // "/ch/01/config" needs an answer under its own address.
    const Step steps[] = {
        { oscMessage ("/ch/01/mix/on", (osc::int32) 1), 4 },
        { oscMessage ("/ch/01/mix/on", (osc::int32) 1), 4 },    // the answer to a resend
        { oscMessage ("/ch/01/mix/fader", 0.5f), 4 },           // never asked for
        { oscMessage ("node", "/ch/01/config \"Bass\""), 3 },  // the longer path it begins with
        { oscMessage ("/ch/01/config", "Bass"), 2 },
        { oscMessage ("node", "/ch/01/mix ON -6.0 OFF +0"), 1 },
        { oscMessage ("/ch/01/mix", (osc::int32) 1), 0 },
    };

    for (const auto& step : steps)
    {
        fromMixer (step.answer);
        // A loaded machine may take longer than the settling time to pass
        // the datagram on; the settling after it still catches a count that
        // goes on falling.
        waitUntil ([&] { return com.pendingCount() == step.left; }, &queue, 5000);
        settle (queue);
        EXPECT_EQ (com.pendingCount(), step.left) << step.answer.c_str();
    }
}

TEST_F (MixerConnectionFixture, MeterBlobsFillTheirSlotWhenTheCountMatches)
{
    com.setConnected (true);

    // Stored and alive are separate: a meter message with an unusable blob still proves that the
    // mixer is there.
    struct Case { const char* alias; int count; int valueBytes; bool stored; bool alive; };
    const Case cases[] = {
        { "meters/1", 40, 80, true, true },
        { "meters/1", 39, 78, false, true },   // a count the stream does not have
        { "meters/8", 4, 6, false, true },     // blob shorter than its count
        { "meters/10", 4, 8, false, true },    // no such slot
    };

    int alive = 0;
    for (const auto& c : cases)
    {
        const auto updatesBefore = listener.updatedList().size();
        fromMixer (meterBlob (c.alias, c.count, c.valueBytes));
        // A running total, because the listener's counter is not reset between the cases.
        alive += c.alive ? 1 : 0;
        ASSERT_TRUE (waitUntil ([&] { return listener.alive.load() == alive; })) << c.alias;
        EXPECT_EQ (listener.updatedList().size() - updatesBefore, c.stored ? 1u : 0u) << c.alias;
    }

    EXPECT_EQ (meters.value (MeterStream::mixLevels, 0), -256);
    // The fortieth value of the first case. The 39-value message after it must have left the slot
    // as it was.
    EXPECT_EQ (meters.value (MeterStream::mixLevels, 39), -40 * 256);
    // Still 0: the short blob for "meters/8" has 6 bytes where 4 values need 8, and nothing of it
    // is stored.
    EXPECT_EQ (meters.value (MeterStream::dcaLevels, 0), 0);

    fromMixer (oscMessage ("meters/1", (osc::int32) 1, (osc::int32) 2));
    settle (queue);
    EXPECT_EQ (listener.alive.load(), alive) << "two arguments are no sign of life";
}

TEST (OscMessages, FloatsMapThroughTheStepCount)
{
    SmallTree tree;
    struct Case { float value; int index; };
    // Values outside 0 to 1 are clamped to the ends; 0.5 gives 511 by the cut of 511.75.
    const Case cases[] = { { 1.0f, 1023 }, { 0.5f, 511 }, { 0.0f, 0 }, { 2.0f, 1023 }, { -1.0f, 0 } };

    for (const auto& c : cases)
        EXPECT_EQ (OscMessages::indexForNormalized (*tree.fader, c.value), c.index) << c.value;
}

// Whatever a value at a shared address was meant for, it is not the first of
// the nodes there for sure: the second "user2" set and every set's entries.
TEST (OscMessages, AValueAtASharedAddressLandsNowhere)
{
    auto root = buildMixerTree();
    auto& prefs = *root->localPrefs;
    // Set to values other than the messages carry, so that one that landed here would be seen.
    prefs.users[0]->channels[0]->setIndex (5);
    prefs.users[1]->showmix->setIndex (0);
    // The third message addresses the shared node itself, so its values must not be spread over
    // the node's parameters either.
    for (const auto& message : { oscMessage ("/-localprefs/user1/channel", (osc::int32) 9),
                                 oscMessage ("/-localprefs/user2/showmix", (osc::int32) 1),
                                 oscMessage ("/-localprefs/user2", (osc::int32) 3, (osc::int32) 1) })
        EXPECT_EQ (OscMessages::apply (*root, message.data(), (int) message.size(), OscMessages::Origin::mixer, nullptr),
                   nullptr) << message.c_str();
    EXPECT_EQ (prefs.users[0]->channels[0]->getIndex(), 5);
    EXPECT_EQ (prefs.users[1]->showmix->getIndex(), 0);
    EXPECT_EQ (prefs.users[1]->count->getIndex(), 0);

    // Their unshared neighbours are heard as ever.
    const auto count = oscMessage ("/-localprefs/user1/count", (osc::int32) 3);
    // A result other than null means that a parameter was found, so the refusals above come from
    // the shared address and not from the branch.
    EXPECT_NE (OscMessages::apply (*root, count.data(), (int) count.size(), OscMessages::Origin::mixer, nullptr), nullptr);
    EXPECT_EQ (prefs.users[0]->count->getIndex(), 3);
}

// The mixer would store and report an edit at a shared address as the first
// node's there: such an edit stays in the editor.
TEST (MixerConnectionOfTheWholeTree, NothingIsSentAtASharedAddress)
{
    NullSink gui;
    ChangeQueue queue { gui };
    auto root = buildMixerTree();
    MeterStore meters;
    PeerSocket mixer;
    RecordingListener listener;
    MixerConnection com { *root, queue, meters, mixer.port() };
    com.setRemoteAddress ("127.0.0.1");
    com.setConnected (true);

    auto& prefs = *root->localPrefs;
    // The three shared ones go first and the unshared one last.
    for (auto* p : { prefs.users[0]->channels[7], prefs.users[1]->count, prefs.users[2]->showmix, prefs.users[0]->count })
        com.sendParameter (*p);
    // The first datagram to arrive is the last parameter's, so nothing was sent for the three
    // before it. c_str() cuts the datagram after its address.
    EXPECT_EQ (std::string (mixer.receive (500).c_str()), "/-localprefs/user1/count");
    EXPECT_TRUE (mixer.receive (100).empty());
}

TEST_F (MixerConnectionFixture, AStalledMessageThreadDoesNotMakeAHealthyMixerLookSilent)
{
    // The message thread holds every datagram handed over, as a GUI busy
    // for most of a second would, while the mixer's meters keep arriving.
    struct Holding : DatagramReceiver
    {
        void datagramReceived (const char* data, int size, const juce::String& s, int p) override
        {
            // The receive thread adds here while the test thread empties the list in catchUp().
            std::lock_guard<std::mutex> l (mutex);
            // Copies the bytes, as the datagram is dispatched only much later.
            held.push_back ({ std::string (data, (size_t) size), s, p });
        }
        struct Held { std::string bytes; juce::String sender; int port; };
        std::mutex mutex;
        std::vector<Held> held;
    } stalled;

    // One meter message every 50 ms: 4 for 200 ms, 18 for 900. Their count does not fit the
    // stream, but they still count as a sign of life.
    const auto meterFor = [&] (int ms) {
        for (int t = 0; t < ms; t += 50)
        {
            fromMixer (meterBlob ("meters/1", 4, 8));
            std::this_thread::sleep_for (std::chrono::milliseconds (50));
        }
    };
    const auto catchUp = [&] {
        std::lock_guard<std::mutex> l (stalled.mutex);
        // Dispatched in the order of arrival, as the message thread would when it gets to them.
        for (const auto& [bytes, sender, port] : stalled.held)
            com.dispatch (bytes.data(), (int) bytes.size(), sender, port);
        stalled.held.clear();
    };

    com.setConnected (true);
    com.setHandOver (&stalled);
    // A first exchange, so that the connection has heard from the mixer before the edit is made.
    meterFor (200);
    catchUp();

    tree.fader->setIndex (500);
    queue.processOne();
    ASSERT_FALSE (mixer.receive().empty());

    // The stall: for 900 ms meters arrive at the socket but none is dispatched.
    meterFor (900);
    catchUp();
    meterFor (100);
    catchUp();

    // The check request is the fader's address with an empty tag list. The loop looks through what
    // was sent since the edit until the socket stays quiet.
    for (std::string d; ! (d = mixer.receive (300)).empty();)
        EXPECT_NE (d, padded ("/ch/01/mix/fader") + padded (",")) << "a check request on a healthy link";
    // The test's mixer never answered this write; with its meters arriving all along, the edit
    // must still not be held as unconfirmed.
    EXPECT_FALSE (com.getUnconfirmedEdits().isUnconfirmed (*tree.fader));
}
