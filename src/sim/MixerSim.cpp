/*
 * Plays the part of a mixer on a UDP port, with a parameter tree as its whole state. The loop in
 * run() receives datagrams, answers them, and gives the meters and the recorder their turn.
 * Changes to the tree come back through post(), which only queues them; drainChanges() later
 * carries out what a changed parameter asks for and reports it to the subscribed clients. Call
 * open() before run(), since the loop works on the bound socket. Settings and snapshots can be
 * kept in a state file between runs.
 */
#include "MixerSim.h"

#include "model/EffectSlot.h"
#include "model/Parameter.h"
#include "model/MixerTree.h"
#include "model/NodeKind.h"
#include "net/OscMessages.h"
#include "scenes/DefaultSettings.h"
#include "scenes/SafeFileReader.h"

#include <osc/OscOutboundPacketStream.h>
#include <osc/OscReceivedElements.h>

#include <cstdio>
#include <set>

namespace orva
{

namespace
{

    // The port is part of the key, so two programs on one computer count as two clients, and a
    // repeated subscription from the same port replaces the earlier entry instead of adding one.
    std::string clientKey (const SimSocket::Datagram& d)
    {
        return (d.host + ":" + juce::String (d.port)).toStdString();
    }

    bool is (const char* a, const char* b) noexcept { return std::strcmp (a, b) == 0; }

    /** A band on a desk: drums, bass, guitar, keys and two voices, faders
        up, the kick and the lead voice equalised and compressed. */
    constexpr const char* demoShow =
        "/ch/01/config \"Kick\" 1\n"
        "/ch/01/mix ON -3.0\n"
        "/ch/01/eq/2 PEQ 400 -6.00 2.0\n"
        "/ch/01/eq/3 PEQ 3k15 +4.00 1.5\n"
        "/ch/01/dyn ON COMP PEAK LOG -22.0 4.0 2 3.00\n"
        "/ch/01/gate ON GATE -45.0 30.0\n"
        "/ch/02/config \"Snare\" 1\n"
        "/ch/02/mix ON -6.0\n"
        "/ch/03/config \"Bass\" 3\n"
        "/ch/03/mix ON -4.0\n"
        "/ch/03/dyn ON COMP PEAK LOG -18.0 3.0 2 2.00\n"
        "/ch/04/config \"Guitar\" 2\n"
        "/ch/04/mix ON -8.0 ON -30\n"
        "/ch/05/config \"Keys\" 6\n"
        "/ch/05/mix ON -9.0 ON +30\n"
        "/ch/07/config \"Lead Vox\" 4\n"
        "/ch/07/mix ON +0.0\n"
        "/ch/07/eq/1 LShv 200 -3.00 0.7\n"
        "/ch/07/eq/4 HShv 8k00 +3.00 0.7\n"
        "/ch/07/dyn ON COMP PEAK LOG -16.0 3.0 2 4.00\n"
        "/ch/08/config \"BV\" 4\n"
        "/ch/08/mix ON -10.0\n"
        "/lr/mix ON -5.0\n"
        "/bus/1/config \"Wedge 1\" 5\n"
        "/bus/2/config \"Wedge 2\" 5\n";

    /** For the type of an effect slot, the slot's parameters: a new type
        redefines them all, so they are reported whole after it. */
    const TreeNode* parametersShapedBy (const void* changed) noexcept
    {
        auto* node = static_cast<const TreeNode*> (changed);
        if (node == nullptr || node->parent == nullptr || node->parent->kind != NodeKind::effectUnit)
            return nullptr;
        // The kind tested above is what allows this cast. Of the unit's parameters only its type
        // yields a result; a change to one of its values gives nullptr.
        auto* unit = static_cast<const EffectSlot*> (node->parent);
        return node == unit->type ? unit->par : nullptr;
    }
}

MixerSim::MixerSim (const SimOptions& o)
    : options (o),
      root (buildMixerTree()),
      socket (o.lossPercent, o.delayMs, o.lossSeed),
      meters (*root),
      recorder (*root, o.usbDir),
      snapshots (*root)
{
    // A mixer out of the box holds its defaults, and initialising it brings
    // them back.
    root->setModelFromName (options.model.c_str());
    DefaultSettings::resetToDefaults (*root);
    // Taken before the demo show is applied, so "/-action/initall" returns to the plain defaults
    // and not to the demo band.
    defaults = root->toText (0);

    if (options.demo)
        root->applyText (demoShow);

    recorder.list();
    setIndexAt ("/-stat/usbmounted", 1);
    setTextAt ("/-prefs/name", options.name);
    // Installed last, so that the defaults, the demo show and the name set above are not queued as
    // changes to act on and report.
    root->setChangeSink (this);

    if (! options.traceFile.empty())
        traceOut = std::fopen (options.traceFile.c_str(), "a");
}

MixerSim::~MixerSim()
{
    // Detached first: the tree must not call post() while the members it uses are being destroyed.
    root->setChangeSink (nullptr);
    if (traceOut != nullptr)
        std::fclose (traceOut);
}

void MixerSim::trace (const char* address, const std::vector<std::string>& strings)
{
    if (traceOut == nullptr)
        return;

    // Flushed per line: tests read the trace while the simulator runs.
    std::fprintf (traceOut, "%u %s %s\n", (unsigned) (juce::Time::getMillisecondCounter() - startTime), address,
                  strings.empty() ? "-" : strings[0].c_str());
    std::fflush (traceOut);
}

bool MixerSim::open (std::string& error)
{
    if (socket.bind (options.port, options.bindAddress))
        return true;

    error = "cannot bind UDP port " + std::to_string (options.port)
            + (options.bindAddress.empty() ? std::string() : " on " + options.bindAddress);
    return false;
}

// Nothing locks this member and the loop calls it for the changes it drains, so set it before
// run() starts.
void MixerSim::setReaction (std::function<void (const ChangeMessage&)> r)
{
    reaction = std::move (r);
}

void MixerSim::run()
{
    startTime = juce::Time::getMillisecondCounter();
    recorder.start (startTime);

    while (! stopRequested.load())
    {
        Datagram d;
        // The wait is kept short because the same loop also drives the meters and the recorder and
        // watches for the stop request.
        if (socket.receive (d, 5))
            handle (d);

        const auto now = juce::Time::getMillisecondCounter();
        // A negative option means the meters never stop. With 2.5 they fall silent once more than
        // 2500 ms have passed, while requests are still answered. The unsigned subtraction stays
        // right when the millisecond counter wraps round.
        const bool metersStopped = options.metersStopAfter >= 0
                                   && now - startTime > (juce::uint32) (options.metersStopAfter * 1000.0);
        if (! metersStopped)
            meters.tick (now, [this] (const SimMeters::Client& c, const char* data, int size)
                         { socket.send (c.host, c.port, data, size); });

        recorder.tick (now);
        // Picks up changes queued outside handle(), which drains its own.
        drainChanges();
        socket.flush();
    }
}

//==============================================================================
void MixerSim::post (const ChangeMessage& message, bool)
{
    // Only queues. The tree calls this in the middle of a change, so acting on the message or
    // sending it is left to drainChanges().
    std::lock_guard<std::mutex> lock (changeLock);
    changes.push_back (message);
}

// Works in batches until the queue is empty, because acting on one change can cause more: a
// recalled snapshot or "initall" queues new records, which are handled in the next turn of the
// loop. A parameter is reported on its own at most once per drain, with the value it has at that
// moment, so three quick moves of a fader in one batch become one message with the last position.
void MixerSim::drainChanges()
{
    std::set<const Parameter*> reported;

    for (;;)
    {
        std::vector<ChangeMessage> batch;
        {
            std::lock_guard<std::mutex> lock (changeLock);
            // The swap keeps the lock short. act() changes the tree, which calls post(), and
            // post() takes this same mutex; holding it here would deadlock.
            batch.swap (changes);
        }

        if (batch.empty())
            return;

        // A client learns a slot's new type before the values in its laws.
        std::set<const TreeNode*> reshaped;
        // A pass of its own, since a slot's values may stand before its type in the batch and must
        // be held back even then.
        for (const auto& m : batch)
            if (auto* parameters = parametersShapedBy (m.parameter()))
                reshaped.insert (parameters);

        for (const auto& m : batch)
        {
            // Called before the filters below, so it also sees messages that carry no parameter.
            if (reaction)
                reaction (m);

            auto* param = m.parameter();
            // Only paths that start with a slash are mixer addresses; other parameters have
            // nothing to report to a client.
            if (param == nullptr || param->path[0] != '/')
                continue;

            // Acting comes before reporting, so for a command such as "/-action/clearsolo" the
            // clients are told the 0 it has been reset to, not the 1 that started it.
            act (*param);
            // Values of a slot whose type changed in this batch are skipped here, because the
            // whole parameter node goes out right after the type.
            if (reshaped.count (param->parent) == 0 && reported.insert (param).second)
                reportChange (*param);
            if (auto* parameters = parametersShapedBy (param))
                reportChange (*parameters);
        }
    }
}

void MixerSim::reportChange (const TreeNode& node)
{
    char buffer[1500];
    const int size = OscMessages::buildNode (node, buffer, sizeof (buffer));
    // A node that yields no message is dropped without contacting the clients.
    if (size == 0)
        return;

    const auto now = juce::Time::getMillisecondCounter();

    for (auto i = remoteClients.begin(); i != remoteClients.end();)
    {
        // Clients expire here and not on a timer: a silent one stays in the map until the next
        // change is to be reported. Sending "/xremotenfb" again sets its time anew.
        if (now - i->second.second > remoteLifetimeMs)
        {
            i = remoteClients.erase (i);
            continue;
        }

        socket.send (i->second.first.host, i->second.first.port, buffer, size);
        ++i;
    }
}

//==============================================================================
void MixerSim::handle (const Datagram& d)
{
    // The bare six characters, without the padding OSC requires. 6 % 4 is 2, so the length test
    // below would reject them; they have to be answered first.
    if (d.bytes == "/xinfo")
    {
        trace ("/xinfo", { "raw" });
        replyStrings (d, "/xinfo", { ownAddress(), textAt ("/-prefs/name"), options.model, options.firmware });
        return;
    }

    // OSC pads packets to multiples of four bytes. Anything else is dropped before the parser sees
    // it.
    if (d.bytes.size() % 4 != 0 || ! OscMessages::isWellFormed (d.bytes.data(), (int) d.bytes.size()))
        return;

    try
    {
        const osc::ReceivedPacket packet (d.bytes.data(), (osc::osc_bundle_element_size_t) d.bytes.size());
        // Bundles are not taken apart; they get no answer.
        if (! packet.IsMessage())
            return;

        const osc::ReceivedMessage message (packet);
        std::vector<std::string> strings;
        std::vector<int> ints;

        for (auto a = message.ArgumentsBegin(); a != message.ArgumentsEnd(); ++a)
        {
            // Strings and integers are gathered separately, which loses their order relative to
            // each other, and other types such as floats are passed over. Commands need no more;
            // parameter messages are read again from the raw bytes.
            if (a->IsString())      strings.emplace_back (a->AsStringUnchecked());
            else if (a->IsInt32())  ints.push_back (a->AsInt32Unchecked());
        }

        const char* tags = message.TypeTags() != nullptr ? message.TypeTags() : "";
        // The mixer's own trace is a log like any other: no wireless key in it.
        trace (message.AddressPattern(), SimNetwork::isSecret (message.AddressPattern()) && ! strings.empty()
                                              ? std::vector<std::string> { "*" } : strings);
        // Commands come first; an address that is none of them is looked up in the tree.
        if (! handleCommand (d, message.AddressPattern(), tags, strings, ints))
            handleParameterMessage (d, message.AddressPattern(), message.ArgumentCount() > 0);
    }
    catch (const osc::Exception&)
    {
        // A broken datagram gets no answer, as from a real mixer.
    }

    // Drained at once, so clients hear of this datagram's changes before the next one is received.
    drainChanges();
}

// Returns true when the address is a command, even if its arguments were unsuitable and nothing
// was sent. That keeps a malformed command from being tried as a parameter address.
bool MixerSim::handleCommand (const Datagram& d, const char* address, const char* tags,
                              const std::vector<std::string>& strings, const std::vector<int>& ints)
{
    const auto now = juce::Time::getMillisecondCounter();
    const SimMeters::Client client { d.host, d.port };

    if (is (address, "/xinfo"))
        replyStrings (d, "/xinfo", { ownAddress(), textAt ("/-prefs/name"), options.model, options.firmware });
    else if (is (address, "/status"))
        replyStrings (d, "/status", { "active", ownAddress(), textAt ("/-prefs/name") });
    else if (is (address, "/xremotenfb"))
        remoteClients[clientKey (d)] = { d, now };
    else if (is (address, "/batchsubscribe"))
    {
        // The tags guarantee two strings and three integers, which the indexing in the next line
        // relies on.
        if (is (tags, "ssiii"))
            meters.subscribe (client, strings[0], strings[1], ints[0], ints[1], ints[2], now);
    }
    else if (is (address, "/renew"))
    {
        if (strings.size() == 1)
            meters.renew (client, strings[0], now);
    }
    else if (is (address, "/unsubscribe"))
        meters.unsubscribe (client, strings.empty() ? std::string() : strings[0]);
    else if (is (address, "/node"))
    {
        if (strings.size() != 1)
            return true;

        const char* path = strings[0].c_str();
        auto* node = root->findAddress (path);
        if (node == nullptr)
            return true;

        std::string text = node->toText (0);
        // The text of a node can run over several lines; only the first is returned, with exactly
        // one newline. Without a newline find() gives npos and substr() keeps the whole text.
        text = text.substr (0, text.find ('\n')) + "\n";
        // The reply's address is "node", without the slash of the request.
        replyStrings (d, "node", { text });
    }
    else
        return false;

    return true;
}

// A message with arguments sets the node, one without merely asks for it. Both are answered from
// the tree afterwards, so the sender of a new value learns what the tree now holds. An unknown
// address gets no reply.
void MixerSim::handleParameterMessage (const Datagram& d, const char* address, bool hasArguments)
{
    TreeNode* node = nullptr;

    if (hasArguments)
        node = OscMessages::apply (*root, d.bytes.data(), (int) d.bytes.size(), OscMessages::Origin::local);
    else
        node = root->findAddress (address);

    if (node == nullptr)
        return;

    char buffer[1500];
    const int size = OscMessages::buildNode (*node, buffer, sizeof (buffer));
    if (size > 0)
        reply (d, buffer, size);
}

void MixerSim::reply (const Datagram& to, const char* data, int size)
{
    socket.send (to.host, to.port, data, size);
}

void MixerSim::replyStrings (const Datagram& to, const char* address, std::vector<std::string> strings)
{
    std::vector<const char*> pointers;
    // By reference, because the pointers must refer to the strings in the vector; those of a loop
    // copy would dangle after each turn.
    for (auto& s : strings)
        pointers.push_back (s.c_str());

    char buffer[1500];
    const int size = OscMessages::buildStrings (address, pointers.data(), (int) pointers.size(), buffer, sizeof (buffer));
    if (size > 0)
        reply (to, buffer, size);
}

//==============================================================================
void MixerSim::act (const Parameter& param)
{
    const char* path = param.path;
    const int value = param.getIndex();

    if (std::strncmp (path, "/-snap/", 7) == 0
        && (is (path + 7, "save") || is (path + 7, "load") || is (path + 7, "delete")))
    {
        // The value is the slot number: writing 5 to "/-snap/load" recalls slot 5, and 0 is the
        // idle state.
        if (value > 0)
            snapshotAction (param, value);
    }
    else if (is (path, "/-action/initall") && value > 0)
    {
        root->applyText (defaults);
        // The defaults were saved before the recorder first listed its files, so the listing is
        // made again after they are applied.
        recorder.list();
        setIndexAt ("/-action/initall", 0);
    }
    else if (is (path, "/-action/clearsolo") && value > 0)
    {
        for (int i = 1; i <= 54; ++i)
        {
            char address[32];
            // Two digits, as in the tree: "/-stat/solosw/01" up to "/-stat/solosw/54".
            std::snprintf (address, sizeof (address), "/-stat/solosw/%02d", i);
            setIndexAt (address, 0);
        }
        setIndexAt ("/-action/clearsolo", 0);
    }
    else if (network.act (param))
    {
        if (! network.applied().empty())
            trace ("applied", { network.applied() });
        std::string error;
        // Written at once, so that the network settings are in the state file without a separate
        // "savestate".
        saveState (error);
    }
    else if (is (path, "/-action/savestate") && value > 0)
    {
        std::string error;
        saveState (error);
        setIndexAt ("/-action/savestate", 0);
    }
    else if (is (path, "/-stat/tape/state"))
    {
        // No test for a value above 0 here: this is a state and not a command, and 0 has to reach
        // the recorder as well.
        recorder.stateChanged (value);
    }
    else if (is (path, "/-stat/usb/path"))
    {
        recorder.list();
    }
}

// Expects act() to have checked the path. It must start with the seven characters "/-snap/", and a
// command other than "save" or "load" ends in the branch that removes the slot.
void MixerSim::snapshotAction (const Parameter& param, int slot)
{
    const char* command = param.path + 7;

    if (is (command, "save"))
        snapshots.save (slot);
    else if (is (command, "load"))
        snapshots.recall (slot);
    else
        snapshots.remove (slot);

    char address[32];
    std::snprintf (address, sizeof (address), "/-snap/%s", command);
    setIndexAt (address, 0);
}

//==============================================================================
void MixerSim::setIndexAt (const char* address, int index)
{
    // An address that is missing from the tree, or that names a branch instead of a parameter, is
    // ignored silently.
    auto* node = root->findAddress (address);
    if (node != nullptr && node->isParameter())
        static_cast<Parameter*> (node)->setIndex (index);
}

void MixerSim::setTextAt (const char* address, const std::string& text)
{
    auto* node = root->findAddress (address);
    if (node != nullptr && node->isParameter())
        static_cast<Parameter*> (node)->setText (text.data(), (int) text.size());
}

// Gives 0 for an address that is not a parameter, which a caller can't tell from a parameter whose
// index is 0.
int MixerSim::indexAt (const char* address) const
{
    auto* node = root->findAddress (address);
    return node != nullptr && node->isParameter() ? static_cast<Parameter*> (node)->getIndex() : 0;
}

std::string MixerSim::textAt (const char* address) const
{
    auto* node = root->findAddress (address);
    return node != nullptr && node->isParameter() ? static_cast<Parameter*> (node)->textValue() : "";
}

std::string MixerSim::ownAddress() const
{
    if (! options.bindAddress.empty() && options.bindAddress != "0.0.0.0")
        return options.bindAddress;

    // The first IPv4 address outside the loopback range is used. On a machine with several
    // networks that need not be the one the client is on; a bind address settles it.
    for (const auto& a : juce::IPAddress::getAllAddresses (false))
        if (! a.toString().startsWith ("127."))
            return a.toString().toStdString();

    return "127.0.0.1";
}

//==============================================================================
bool MixerSim::saveState (std::string& error) const
{
    // Without a state file there is nothing to save, and that counts as success.
    if (options.stateFile.empty())
        return true;

    // The snapshot and preference branches are written separately after the root's text, followed
    // by the snapshots' own part, which readState() takes in when loading.
    std::string text = root->toText (0);
    for (const char* extra : { "/-snap", "/-prefs" })
        if (auto* node = root->findAddress (extra))
            text += node->toText (0);
    text += snapshots.stateText();

    // A crash while writing must not cost the previous state.
    const juce::File target (options.stateFile);
    const juce::File temporary (options.stateFile + ".tmp");
    // The move is tried only after a complete write, so when writing fails the earlier state file
    // is left as it was.
    if (! temporary.replaceWithData (text.data(), text.size()) || ! temporary.moveFileTo (target))
    {
        error = "cannot write state file " + options.stateFile;
        return false;
    }
    return true;
}

// False has two meanings that "problem" tells apart: it stays empty when no state file is named or
// present, and holds a message when the file exists but could not be read.
bool MixerSim::loadState (std::string& problem)
{
    problem.clear();
    const juce::File file (options.stateFile);
    if (options.stateFile.empty() || ! file.existsAsFile())
        return false;

    // As bytes, as the editor reads its files: a pipe or a device given as
    // the state file would hold the simulator at start.
    std::string text;
    if (const auto read = SafeFileReader::read (file, text); read.failed())
    {
        problem = options.stateFile + " " + read.getErrorMessage().toStdString();
        return false;
    }
    // readState() gets the whole text first and returns what is to be applied to the tree.
    root->applyText (snapshots.readState (text));

    // Listed after the state is applied, so that the recorder works from the restored settings.
    recorder.list();
    return true;
}

} // namespace orva
