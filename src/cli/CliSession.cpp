#include "CliSession.h"

#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/MixerPreferences.h"
#include "model/LocalTree.h"
#include "model/MixerTree.h"
#include "model/NodeKind.h"
#include "model/TextReader.h"
#include "net/ConnectionManager.h"
#include "net/DiscoveryScan.h"
#include "net/OscMessages.h"
#include "net/SyncLists.h"
#include "scenes/SceneFiles.h"
#include "SceneFileCheck.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace orva
{

std::atomic<bool> CliSession::interrupted { false };

namespace
{
    // How long the answers of the reads must have stopped before a scene's
    // lines go into the tree that is written.
    constexpr int quietBeforeWritingMs = 250;

    /** The effect slot whose type decides what node's values mean: node is
        one of its parameters or all of them. Null for any other node. */
    const EffectSlot* slotShaping (const TreeNode& node) noexcept
    {
        for (const TreeNode* n = &node; n != nullptr; n = n->parent)
            if (n->kind == NodeKind::effectParameters && n->parent != nullptr)
                return static_cast<const EffectSlot*> (n->parent);
        return nullptr;
    }

    /** Prints each change the mixer reports, as the dispatcher would apply it;
        the connection hands over nothing from anyone but the mixer. */
    struct ChangePrinter : DatagramReceiver
    {
        ChangePrinter (MixerRoot& r, std::FILE* o, std::function<std::string (const TreeNode&)> l)
            : root (r), out (o), line (std::move (l)) {}

        void datagramReceived (const char* data, int size, const juce::String&, int) override
        {
            if (size <= 0 || data[0] != '/')
                return;

            if (auto* node = OscMessages::apply (root, data, size, OscMessages::Origin::mixer))
            {
                std::fprintf (out, "%s\n", line (*node).c_str());
                std::fflush (out);
            }
        }

        MixerRoot& root;
        std::FILE* out;
        std::function<std::string (const TreeNode&)> line;
    };
}

CliSession::CliSession (const CliOptions& o, std::FILE* standardOut, std::FILE* standardError)
    : options (o), out (standardOut), err (standardError),
      mixer (buildMixerTree()), local (buildLocalTree (mixer.get()))
{
    com = std::make_unique<MixerConnection> (*mixer, queue, store, options.port);
    state = NetworkState::of (*mixer, *local);
    transfer = std::make_unique<TransferThread> (*com, nullptr, state);
    transfer->setOptions ({ false });
    transfer->onFinished = [this] { transferEnded.signal(); };
    mixer->localPrefs->slowsync->setIndex (options.oneAtATime ? 1 : 0);
    updater = std::make_unique<FirmwareUpdater> (state);
    updater->setFailureHoldMs (0);

    queue.setLink (com.get());
    com->setListener (this);
    loop.setDispatcher (com.get());
    com->setHandOver (&loop);
    queue.startThread();
}

CliSession::~CliSession()
{
    transfer->stop (2000);
    updater->cancel();
    updater->stopThread (4000);
    com->setHandOver (nullptr);
    com->setListener (nullptr);
    loop.sync();
    queue.stopThread (2000);
    queue.setLink (nullptr);
}

int CliSession::fail (int code, const std::string& message)
{
    std::fprintf (err, "orva-cli: %s\n", message.c_str());
    return code;
}

int CliSession::run()
{
    const auto& c = options.command;
    if (c == "discover")   return discover();
    if (c == "get")        return get();
    if (c == "set")        return set();
    if (c == "save-scene") return saveScene();
    if (c == "load-scene") return loadScene();
    if (c == "watch")      return watch();
    if (c == "firmware")   return firmware();
    return fail (badUsage, "unknown command " + c);
}

//==============================================================================
void CliSession::deviceAnswered (const juce::String& ip, const juce::String& name, const juce::String& model,
                                 const juce::String& fw)
{
    std::lock_guard<std::mutex> l (deviceLock);
    for (auto& d : devices)
        if (d.ip == ip)
            return;
    devices.push_back ({ ip, name, model, fw });
    deviceAnswer.signal();
}

bool CliSession::findMixer (Device& found)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) options.timeoutMs();
    // Compared by difference, so the first probe goes out at once whatever
    // the counter's value (a fixed 0 is "in the future" after 25 days up).
    auto nextProbe = juce::Time::getMillisecondCounter();

    while ((juce::int32) (deadline - juce::Time::getMillisecondCounter()) > 0)
    {
        if ((juce::int32) (juce::Time::getMillisecondCounter() - nextProbe) >= 0)
        {
            // Probes and answers can be lost: ask again twice a second.
            if (options.mixer.empty())
                DiscoveryScan::scan (*com);
            else
                com->sendProbe (options.mixer, false);
            nextProbe = juce::Time::getMillisecondCounter() + 500;
        }

        {
            std::lock_guard<std::mutex> l (deviceLock);
            if (! devices.empty())
            {
                found = devices.front();
                // The mixer reports its own idea of its address; the one the
                // user named is the one that reaches it.
                if (! options.mixer.empty())
                    found.ip = options.mixer;
                return true;
            }
        }
        const auto now = juce::Time::getMillisecondCounter();
        deviceAnswer.wait (juce::jlimit (1, 500, (int) juce::jmin ((juce::int32) (nextProbe - now),
                                                                   (juce::int32) (deadline - now))));
    }
    return false;
}

bool CliSession::connect()
{
    Device device;
    if (! findMixer (device))
    {
        fail (noMixer, options.mixer.empty() ? "no mixer answering" : "no mixer answering at " + options.mixer);
        return false;
    }

    if (! ConnectionManager::isCompatibleFirmware (device.firmware))
    {
        fail (firmwareRefused, "incompatible mixer firmware " + device.firmware.toStdString()
                                   + " at " + device.ip.toStdString() + ": please update to the latest version");
        return false;
    }

    com->setRemoteAddress (device.ip);
    mixer->setModelFromName (device.model.toRawUTF8());
    com->setConnected (true);
    return true;
}

bool CliSession::waitForAnswer()
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) options.timeoutMs();

    while (! com->waitForReply (TransferThread::resendAfterMs))
    {
        if ((juce::int32) (deadline - juce::Time::getMillisecondCounter()) <= 0)
        {
            com->abandonRequest();
            return false;
        }
        com->resendPending();
    }
    return true;
}

bool CliSession::request (const char* path)
{
    com->requestValue (path);
    return waitForAnswer();
}

bool CliSession::writeNode (const TreeNode& node)
{
    return com->requestNodeWrite (node) && waitForAnswer();
}

void CliSession::drain()
{
    for (int i = 0; i < 5000; ++i)
    {
        loop.sync();
        if (! queue.isBusy())
            return;
        juce::Thread::sleep (1);
    }
}

bool CliSession::learnSlotType (const TreeNode& node)
{
    const auto* slot = slotShaping (node);
    if (slot == nullptr)
        return true;

    // The slot's type reshapes its parameters before their values arrive.
    if (! request (slot->path))
        return false;
    drain();
    return true;
}

std::string CliSession::problemOnScratch (const std::string& address, const std::string& line, const EffectSlot* shapedLike) const
{
    auto scratch = buildMixerTree();
    if (shapedLike != nullptr)
        scratch->fxUnits[shapedLike->id]->type->setIndex (shapedLike->type->getIndex());

    // A key is not repeated back in a complaint about the line it is in.
    const bool secret = showsSecret (*mixer->findAddress (address.c_str()));
    const auto shown = [&] (const std::string& text) {
        return secret ? std::string ("(not shown: the line holds a key, --show-secrets shows it)") : text;
    };

    int position = (int) address.size();
    if (! scratch->findAddress (address.c_str())->readValues (line.data(), (int) line.size(), position))
        return "the values do not read: " + shown (line);

    auto rest = (size_t) position;
    while (rest < line.size() && TextReader::isBlank (line[rest]))
        ++rest;
    if (rest == line.size())
        return {};

    const int count = (int) parametersOf (*scratch->findAddress (address.c_str())).size();
    return address + " takes " + std::to_string (count) + (count == 1 ? " value" : " values")
           + ", left over: " + shown (line.substr (rest))
           + "; a value with blanks goes in double quotes, kept from the shell"
             " by single quotes, as in '\"Kick In\"'";
}

TreeNode* CliSession::lookUp (const std::string& address)
{
    return address.empty() || address[0] != '/' ? nullptr : mixer->findAddress (address.c_str());
}

std::vector<const Parameter*> CliSession::parametersOf (const TreeNode& node)
{
    if (node.isParameter())
        return { static_cast<const Parameter*> (&node) };

    std::vector<const Parameter*> all;
    for (auto* child = node.firstChildOrNull(); child != nullptr; child = node.childAfter (child))
        for (auto* p : parametersOf (*child))
            all.push_back (p);
    return all;
}

bool CliSession::readValueWords()
{
    valueWords.clear();
    if (options.arguments.size() != 2 || options.arguments[1] != "-")
    {
        for (size_t i = 1; i < options.arguments.size(); ++i)
            valueWords += (i > 1 ? " " : "") + options.arguments[i];
        return true;
    }

    // A key typed at a terminal is not shown on the screen.
    const bool typed = isatty (STDIN_FILENO) != 0;
    termios before {};
    if (typed && tcgetattr (STDIN_FILENO, &before) == 0)
    {
        std::fprintf (err, "%s: ", options.arguments[0].c_str());
        std::fflush (err);
        auto quiet = before;
        quiet.c_lflag &= ~(tcflag_t) ECHO;
        tcsetattr (STDIN_FILENO, TCSAFLUSH, &quiet);
    }

    std::string line;
    const bool got = (bool) std::getline (std::cin, line);

    if (typed)
    {
        tcsetattr (STDIN_FILENO, TCSAFLUSH, &before);
        std::fputc ('\n', err);
    }

    if (! line.empty() && line.back() == '\r')
        line.pop_back();
    valueWords = line;
    return got;
}

std::string CliSession::valuesFor (const TreeNode& node) const
{
    const std::string& words = valueWords;

    // For a single text the words are the text, as the user plainly meant;
    // one already quoted as a file line quotes it is taken as it is.
    const auto params = parametersOf (node);
    if (params.size() != 1 || ! params[0]->isTextKind() || words.rfind ('"', 0) == 0)
        return words;

    std::string quoted = "\"";
    for (const char c : words)
    {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CliSession::lineFor (const TreeNode& node) const
{
    if (node.isParameter())
    {
        const auto& p = static_cast<const Parameter&> (node);
        if (p.isTextKind())
            return withSecretsMasked (node, std::string (p.path) + " \"" + p.textValue() + "\"");

        char value[Parameter::displayCapacity];
        return std::string (p.path) + " " + std::string (value, (size_t) p.formatForFile (value));
    }

    const auto text = node.toText (0);
    const auto first = text.substr (0, text.find ('\n'));
    const std::string prefix = std::string (node.path) + " ";
    return withSecretsMasked (node, first.rfind (prefix, 0) == 0 ? first : std::string (node.path));
}

bool CliSession::isSecret (const Parameter& p) const noexcept
{
    return &p == mixer->prefs->isKey || &p == mixer->prefs->apKey;
}

bool CliSession::showsSecret (const TreeNode& node) const
{
    if (options.showSecrets)
        return false;
    for (const auto* p : parametersOf (node))
        if (isSecret (*p))
            return true;
    return false;
}

std::string CliSession::withSecretsMasked (const TreeNode& node, const std::string& line) const
{
    if (! showsSecret (node))
        return line;

    const auto pathEnd = std::strlen (node.path);
    if (node.isParameter())
        return line.substr (pathEnd) == " \"\"" ? line : line.substr (0, pathEnd) + " \"********\"";

    // The line's values follow the path, one per leading parameter of the
    // node in order; texts are quoted, a quote inside escaped.
    std::vector<const Parameter*> leading;
    for (auto* c = node.firstChildOrNull(); c != nullptr && c->isParameter(); c = node.childAfter (c))
        leading.push_back (static_cast<const Parameter*> (c));

    size_t pos = pathEnd;
    std::string masked = line.substr (0, pos);
    for (const auto* p : leading)
    {
        while (pos < line.size() && line[pos] == ' ')
            masked += line[pos++];

        size_t end = pos;
        if (end < line.size() && line[end] == '"')
            for (++end; end < line.size() && line[end] != '"'; ++end)
                if (line[end] == '\\')
                    ++end;
        while (end < line.size() && line[end] != ' ')
            ++end;

        const auto value = line.substr (pos, end - pos);
        // An empty key is no secret, and saying so helps.
        masked += isSecret (*p) && value != "\"\"" ? "\"********\"" : value;
        pos = end;
    }
    return masked + line.substr (std::min (pos, line.size()));
}

//==============================================================================
int CliSession::discover()
{
    DiscoveryScan::scan (*com);
    if (! options.mixer.empty())
        com->sendProbe (options.mixer);

    juce::Thread::sleep (options.timeoutMs());

    std::lock_guard<std::mutex> l (deviceLock);
    if (devices.empty())
        return fail (noMixer, "no mixer answering");

    for (const auto& d : devices)
        std::fprintf (out, "%s\t%s\t%s\t%s\n", d.ip.toRawUTF8(), d.name.toRawUTF8(), d.model.toRawUTF8(),
                      d.firmware.toRawUTF8());
    return ok;
}

int CliSession::get()
{
    const auto& address = options.arguments[0];
    auto* node = lookUp (address);
    if (node == nullptr)
        return fail (unknownAddress, "unknown address " + address);

    if (! connect())
        return noMixer;

    if (! learnSlotType (*node) || ! request (node->path))
        return fail (noMixer, "the mixer did not answer for " + address);

    drain();
    std::fprintf (out, "%s\n", lineFor (*node).c_str());
    return ok;
}

int CliSession::set()
{
    const auto& address = options.arguments[0];
    auto* node = lookUp (address);
    if (node == nullptr)
        return fail (unknownAddress, "unknown address " + address);

    if (! readValueWords())
        return fail (unreadableValue, "no values on standard input for " + address);
    const std::string line = address + " " + valuesFor (*node);

    // Checked on a scratch tree first, so that nothing is sent for a line
    // that does not read; words beyond what the address takes would be
    // dropped without a word, so they are refused. What an effect parameter
    // reads depends on the slot's type, which only the mixer can tell.
    const auto* slot = slotShaping (*node);
    if (slot == nullptr)
        if (auto problem = problemOnScratch (address, line, nullptr); ! problem.empty())
            return fail (unreadableValue, problem);

    if (! connect())
        return noMixer;

    if (! learnSlotType (*node))
        return fail (noMixer, "the mixer did not answer for " + address);
    if (slot != nullptr)
        if (auto problem = problemOnScratch (address, line, slot); ! problem.empty())
            return fail (unreadableValue, problem);

    // Values left out keep the mixer's own.
    if (! request (node->path))
        return fail (noMixer, "the mixer did not answer for " + address);
    drain();

    TreeNode* current = mixer.get();
    TreeNode::applyLine (line.data(), (int) line.size(), mixer.get(), current);

    if (! writeNode (*node))
        return fail (noMixer, "the mixer did not acknowledge " + address);

    drain();
    std::fprintf (out, "%s\n", lineFor (*node).c_str());
    return ok;
}

int CliSession::saveScene()
{
    const juce::File file (juce::File::getCurrentWorkingDirectory().getChildFile (options.arguments[0]));

    if (! connect())
        return noMixer;

    NetworkState::set (state.syncDir, NetworkState::mixerToEditor);
    transfer->launch();

    // The transfer waits for ever for a path that is not answered; a
    // script needs an end, so a stall of the whole timeout gives up.
    int lastCount = -1;
    auto lastProgress = juce::Time::getMillisecondCounter();
    while (! transferEnded.wait (100))
    {
        const int count = transfer->getMixingCount();
        const auto now = juce::Time::getMillisecondCounter();
        if (count != lastCount)
        {
            lastCount = count;
            lastProgress = now;
        }
        else if ((int) (now - lastProgress) > juce::jmax (options.timeoutMs(), 2000))
        {
            transfer->stop (2000);
            return fail (noMixer, "the mixer stopped answering");
        }
    }

    if (! transfer->completed())
        return fail (noMixer, "the mixer stopped answering");

    drain();
    if (! SceneFiles::saveNodeFile (file, *mixer, 0))
        return fail (fileError, "cannot write " + file.getFullPathName().toStdString());

    return ok;
}

int CliSession::loadScene()
{
    const juce::File file (juce::File::getCurrentWorkingDirectory().getChildFile (options.arguments[0]));
    std::string text;
    juce::String whyNot;
    if (! SceneFiles::readFile (file, text, &whyNot))
        return fail (fileError, "cannot read " + file.getFullPathName().toStdString() + ": " + whyNot.toStdString());

    // A line that does not read stops the load before anything is sent:
    // half a scene on a live mixer is worse than none.
    const SceneFileCheck scene (text);
    const auto name = file.getFileName().toStdString();
    if (const int bad = (int) scene.unreadable().size(); bad > 0)
    {
        // A file that is no scene at all would fill the screen.
        constexpr int shownLimit = 5;
        for (int i = 0; i < juce::jmin (bad, shownLimit); ++i)
            std::fprintf (err, "orva-cli: %s:%d: does not read: %s\n", name.c_str(), scene.unreadable()[(size_t) i].line,
                          scene.unreadable()[(size_t) i].text.c_str());
        return fail (unreadableValue, std::to_string (bad) + " line(s) of " + name + " do not read"
                                          + (bad > shownLimit ? " (the first " + std::to_string (shownLimit) + " shown)" : "")
                                          + "; nothing was sent");
    }

    if (scene.touched().empty())
        return fail (unreadableValue, name + ": no scene lines; nothing was sent");

    for (const auto& remark : scene.adjusted())
        std::fprintf (err, "orva-cli: %s:%d: warning: %s\n", name.c_str(), remark.line, remark.text.c_str());

    if (! connect())
        return noMixer;

    // Values a line leaves out keep the mixer's own.
    if (! transferNodes (NetworkState::mixerToEditor, scene.touched()))
        return fail (noMixer, "the mixer did not answer for " + transfer->getTally().firstUnconfirmed);
    // A read that was asked twice is answered twice; a second answer that came
    // after the scene's lines would put the mixer's old value back into the
    // node that is then written. So the lines wait until the answers stop.
    for (int quietMs = 0, waitedMs = 0; quietMs < quietBeforeWritingMs && waitedMs < 2000; waitedMs += 10)
    {
        const bool busy = queue.isBusy();
        drain();
        quietMs = busy ? 0 : quietMs + 10;
        juce::Thread::sleep (10);
    }

    TreeNode* current = mixer.get();
    for (const auto& line : scene.lines())
        TreeNode::applyLine (line.data(), (int) line.size(), mixer.get(), current);

    const bool written = transferNodes (NetworkState::editorToMixer, scene.touched());
    const auto tally = transfer->getTally();
    if (! written || ! tally.complete())
        return fail (partlyLoaded, "scene partly loaded, " + tally.describe());

    drain();
    std::fprintf (out, "%d nodes written\n", tally.confirmed);
    return ok;
}

bool CliSession::transferNodes (int direction, const std::vector<std::string>& paths)
{
    // The editor's transfer with the scene's nodes for its list: a window of
    // requests in flight and the missing ones asked again. Writes go out as
    // fast as the reads do; a script needs an end, so a stall of the whole
    // timeout gives up.
    TransferThread::Options o;
    o.finishConnection = false;
    o.paths = paths;
    o.paceMs = 0;
    o.giveUpAfterMs = juce::jmax (options.timeoutMs(), 2000);
    transfer->setOptions (o);

    NetworkState::set (state.syncDir, direction);
    transferEnded.reset();
    if (! transfer->launch())
        return false;
    transferEnded.wait (-1);
    transfer->stopThread (2000);
    return transfer->completed();
}

int CliSession::watch()
{
    if (! connect())
        return noMixer;

    ChangePrinter printer (*mixer, out, [this] (const TreeNode& n) { return lineFor (n); });
    com->setHandOver (&printer);

    while (! interrupted.load())
    {
        com->sendCommand ("/xremotenfb");
        for (int i = 0; i < 200 && ! interrupted.load(); ++i)
            juce::Thread::sleep (10);
    }

    com->setHandOver (&loop);
    return ok;
}

int CliSession::firmware()
{
    const juce::File file (juce::File::getCurrentWorkingDirectory().getChildFile (options.arguments[0]));
    if (! file.existsAsFile() || ! juce::FileInputStream (file).openedOk())
        return fail (fileError, "cannot read " + file.getFullPathName().toStdString());

    Device device;
    if (! findMixer (device))
        return fail (noMixer, options.mixer.empty() ? "no mixer answering" : "no mixer answering at " + options.mixer);

    updater->launch (device.ip, file, options.firmwarePort);

    juce::String shown;
    while (updater->isThreadRunning())
    {
        const auto status = updater->getStatusText();
        if (status != shown && status.isNotEmpty())
        {
            shown = status;
            std::fprintf (out, "%s\n", status.toRawUTF8());
            std::fflush (out);
        }
        juce::Thread::sleep (20);
    }

    if (updater->getOutcome() != FirmwareUpdater::Outcome::succeeded)
        return fail (firmwareRefused, "firmware update failed");

    std::fprintf (out, "%s\n", updater->getStatusText().toRawUTF8());
    return ok;
}

} // namespace orva
