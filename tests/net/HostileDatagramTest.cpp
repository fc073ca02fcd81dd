/*
 * Feeds malformed OSC datagrams to the receiving side and checks that no parameter, meter or
 * listener takes anything from them. One list of datagrams serves two routes: through a real
 * socket and the connection's receive thread, both connected and not, and straight into
 * OscMessages::apply. A separate table pins down isWellFormed() with valid datagrams next to
 * nearly valid ones. The socket tests finish with a valid message, since a receiver that had
 * stopped working would also leave everything unchanged.
 */
#include "NetTestSupport.h"

#include "net/OscMessages.h"

using namespace orva;
using namespace orva::test;

namespace
{
    // Four bytes, highest first, as OSC puts numbers on the wire: 0x00fd0002 becomes 00 fd 00 02.
    std::string word (uint32_t bigEndian)
    {
        return { (char) (bigEndian >> 24), (char) (bigEndian >> 16), (char) (bigEndian >> 8), (char) bigEndian };
    }

    // The label is for the table's reader; the bytes are a std::string because they contain zeros,
    // so their length must travel with them.
    struct Hostile { const char* what; std::string bytes; };

    std::vector<Hostile> hostileDatagrams()
    {
        const std::string fader = padded ("/ch/01/mix/fader");
        const std::string mix = padded ("/ch/01/mix");
        const std::string meters = padded ("meters/1");

        // A string that is to lack its end is appended bare, without padded(), and literals with
        // zeros inside are given their length, or they would stop at the first zero. Meter counts
        // have their lowest byte first: 28 00 00 00 is 40, and a 4-byte count plus 40 two-byte
        // values makes the claimed 84, while only 4 + 64 = 68 bytes follow. The size 0xfffffffc
        // reads as -4 when taken as signed.
        return {
            { "float tag without its value", fader + padded (",f") },
            { "half a float", fader + padded (",ff") + word (0x3f000000) },
            { "type tags without a comma", mix + padded ("if") + word (1) + word (0x3f000000) },
            { "no type tags at all, then data", fader + word (0x3f800000) },
            { "unknown type tag", fader + padded (",X") + word (0x3f800000) },
            { "tag of a type the mixer never sends", fader + padded (",d") + word (0x3ff00000) + word (0) },
            { "unterminated address", std::string ("/ch/01/mix/fader") },
            { "unterminated type tags", mix + ",iiiiiii" },
            { "unterminated string argument", padded ("/ch/01/config/name") + padded (",s") + "Evil" },
            { "blob size beyond the datagram", meters + padded (",b") + word (0x7ffffff0) + word (40) },
            { "negative blob size", meters + padded (",b") + word (0xfffffffc) + word (40) },
            { "blob count beyond the blob", meters + padded (",b") + word (8) + std::string ("\xff\xff\xff\x7f", 4) + word (0) },
            // The count fits the size the blob claims, but the datagram ends first.
            { "blob size beyond the datagram, count to match", meters + padded (",b") + word (84) + std::string ("\x28\0\0\0", 4)
                                                                + std::string (64, '\x7f') },
            { "blob of stream 10 without its bytes", padded ("meters/10") + padded (",b") + word (0x00fa00f9) },
            // oscpack steps over a blob that claims too much and reads the next one's size far away.
            { "meter blob after a blob claiming megabytes", meters + padded (",bb") + word (0x00fd0002) + word (0x0008fff9) },
            { "node blob after a blob claiming megabytes", padded ("node") + padded (",bb") + word (0x00fd0002) + word (8) },
            { "value blob after a blob claiming megabytes", mix + padded (",bb") + word (0x00fd0002) + word (8) },
            { "xinfo blob after a blob claiming megabytes", padded ("/xinfo") + padded (",bb") + word (0x00fd0002) + word (8) },
            // oscpack looks for the end of a string only in the last byte of each word.
            { "address padding that is not zero, then blobs", std::string ("/ch/01/mix\0\xbc\xff\xff\xff\0", 16)
                                                                + padded (",bb") + word (0x00fd0002) + word (8) },
            { "meter address padding that is not zero, then blobs",
              std::string ("meters/6\x01\0\0\x09\0\0\0\0,bbme6\0\x1cI\0\0\0\x05\x05\x05\0\0\xff\xff" "b", 36) },
            { "huge argument count", mix + padded ("," + std::string (1200, 'i')) },
            { "argument count far beyond the data", mix + padded (",iiiiiiiiiiiiiiii") + word (1) },
            { "node text unterminated", padded ("node") + padded (",s") + "/ch/01/mix ON" },
            { "node with an integer", padded ("node") + padded (",i") + word (5) },
            { "xinfo strings unterminated", padded ("/xinfo") + padded (",ssss") + "10.0.0.1" },
            { "status cut short", padded ("/status") + padded (",sss") + padded ("a") },
            { "bundle with a huge element", padded ("#bundle") + word (0) + word (1) + word (0x7fffffff) + mix },
            { "zeros", std::string (16, '\0') },
            { "blanks only", std::string (16, ' ') },
            { "address of blanks and a hash", std::string ("  # /ch/01/mix/on") + std::string (3, '\0') },
        };
    }

    struct HostileFixture : ::testing::Test
    {
        HostileFixture()
        {
            // Wires the parts as a running editor has them: the tree reports to the queue, the
            // queue has the connection as its link, and the connection expects the mixer at the
            // loopback address.
            tree.mixer.sink = &queue;
            queue.setLink (&com);
            com.setListener (&listener);
            com.setRemoteAddress ("127.0.0.1");
        }

        ~HostileFixture() override
        {
            // com is the last member and so the first destroyed, while the queue lives on. The
            // link is cleared here so that the queue is not left pointing at a connection that is
            // gone.
            queue.setLink (nullptr);
            tree.mixer.sink = nullptr;
        }

        void sendAll()
        {
            // Sent from the peer whose port com was given as the mixer's, so address and port give
            // no reason to drop the datagrams; only their content can.
            for (const auto& h : hostileDatagrams())
                mixer.sendTo (com.getConnection().getLocalPort(), h.bytes);
        }

        // Relies on a new tree in which no parameter is valid yet: a single accepted write,
        // whatever its value, would make one valid. Of each meter slot only the first value is
        // looked at.
        void expectNothingChanged()
        {
            for (auto* p : { tree.on, tree.fader, tree.st, tree.pan, tree.name })
                EXPECT_FALSE (p->isValid()) << p->path;
            EXPECT_TRUE (listener.deviceList().empty());
            EXPECT_TRUE (listener.statusList().empty());
            EXPECT_TRUE (listener.updatedList().empty());
            for (int slot = 0; slot < MeterStore::slotCount; ++slot)
                EXPECT_EQ (meters.value ((MeterStream) slot, 0), 0);
        }

        NullSink gui;
        ChangeQueue queue { gui };
        SmallTree tree;
        MeterStore meters;
        PeerSocket mixer;
        // Declared before com: its receive thread may call it until com is gone.
        RecordingListener listener;
        // Built last because it takes references to the tree, the queue and the meters.
        MixerConnection com { tree.mixer, queue, meters, mixer.port() };
    };
}

TEST_F (HostileFixture, NothingChangesWhileConnected)
{
    com.setConnected (true);
    sendAll();
    // When nothing is supposed to happen there is no event to wait for, so the test allows a fixed
    // time for any effect to show.
    settle (queue, 300);
    expectNothingChanged();

    // The receive thread and the queue are still alive.
    mixer.sendTo (com.getConnection().getLocalPort(), oscMessage ("/ch/01/mix/st", (osc::int32) 1));
    EXPECT_TRUE (waitUntil ([this] { return tree.st->getIndex() == 1; }, &queue));
}

TEST_F (HostileFixture, NothingChangesWhileNotConnected)
{
    sendAll();
    settle (queue, 300);
    expectNothingChanged();

    // A complete reply with four strings, the counterpart of the truncated ones in the list. The
    // count of exactly 1 also shows that none of those was added late.
    mixer.sendTo (com.getConnection().getLocalPort(), oscMessage ("/xinfo", "a", "b", "c", "d"));
    EXPECT_TRUE (waitUntil ([this] { return listener.deviceList().size() == 1; }));
}

TEST (HostileApply, WellFormedMeansEveryArgumentInsideTheDatagram)
{
    const std::string fader = padded ("/ch/01/mix/fader");
    struct Case { const char* what; std::string bytes; bool wellFormed; };
    // The cases sit in pairs around each limit: a blob of 8 with 8 bytes behind it passes and one
    // claiming 9 does not. An empty blob moves on to the next argument, and the tags T, F and N
    // take up no data. An unknown tag fails because the length of its data cannot be known, and a
    // bundle because it is not a single message.
    const Case cases[] = {
        { "float", fader + padded (",f") + word (0x3f000000), true },
        { "no type tags", fader, true },
        { "string", padded ("/ch/01/config/name") + padded (",s") + padded ("Kick"), true },
        { "blob filling the datagram", padded ("meters/1") + padded (",b") + word (8) + word (1) + word (2), true },
        { "empty blob then an int", padded ("meters/1") + padded (",bi") + word (0) + word (5), true },
        { "flags without data", fader + padded (",TFN"), true },
        { "blob one byte too long", padded ("meters/1") + padded (",b") + word (9) + word (1) + word (2), false },
        { "negative blob", padded ("meters/1") + padded (",b") + word (0x80000000), false },
        { "int cut short", fader + padded (",i") + std::string (2, '\0'), false },
        { "string without its end", padded ("/ch/01/config/name") + padded (",s") + "Kick", false },
        { "type tags without their end", fader + ",ffff", false },
        { "unknown tag", fader + padded (",X") + word (1), false },
        { "bundle", padded ("#bundle") + word (0) + word (1), false },
        { "padding that is not zero", std::string ("/ch/01/mix\0\xbc\xff\xff\xff\0", 16) + padded (",bb")
                                          + word (0x00fd0002) + word (8), false },
        { "size not a multiple of four", fader + padded (",i") + word (1) + "x", false },
        { "address without its end", std::string ("/ch/01/mix/fader"), false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (OscMessages::isWellFormed (c.bytes.data(), (int) c.bytes.size()), c.wellFormed) << c.what;
}

// Calls apply() directly, with no connection in front of it, so the refusal has to come from
// apply() itself for either origin. One tree takes all the datagrams, so a failure names the
// parameter that was written and not the datagram that did it.
TEST (HostileApply, NoDatagramWritesIntoTheTree)
{
    SmallTree tree;

    for (const auto& h : hostileDatagrams())
        for (auto origin : { OscMessages::Origin::mixer, OscMessages::Origin::local })
            OscMessages::apply (tree.mixer, h.bytes.data(), (int) h.bytes.size(), origin);

    for (auto* p : { tree.on, tree.fader, tree.st, tree.pan, tree.name })
        EXPECT_FALSE (p->isValid()) << p->path;
}
