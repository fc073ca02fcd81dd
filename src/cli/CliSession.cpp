#include "CliSession.h"

#include "model/Clocal.h"
#include "model/Clocalprefs.h"
#include "model/Cparam.h"
#include "model/Croot.h"
#include "model/LocalTree.h"
#include "model/MixerTree.h"
#include "model/TextReader.h"
#include "net/ConnectionManager.h"
#include "net/DiscoveryScan.h"
#include "net/OscMessages.h"
#include "net/SyncLists.h"
#include "scenes/SceneFiles.h"

#include <set>

namespace orva
{

std::atomic<bool> CliSession::interrupted { false };

namespace
{
    /** Prints each change the mixer reports, as the dispatcher would apply it. */
    struct ChangePrinter : DatagramReceiver
    {
        ChangePrinter (Croot& r, std::FILE* o, std::function<std::string (const Cnode&)> l)
            : root (r), out (o), line (std::move (l)) {}

        void datagramReceived (const char* data, int size, const juce::String&) override
        {
            if (size <= 0 || data[0] != '/')
                return;

            if (auto* node = OscMessages::apply (root, data, size, OscMessages::Origin::mixer))
            {
                std::fprintf (out, "%s\n", line (*node).c_str());
                std::fflush (out);
            }
        }

        Croot& root;
        std::FILE* out;
        std::function<std::string (const Cnode&)> line;
    };
}

CliSession::CliSession (const CliOptions& o, std::FILE* standardOut, std::FILE* standardError)
    : options (o), out (standardOut), err (standardError),
      mixer (buildMixerTree()), local (buildLocalTree (mixer.get()))
{
    com = std::make_unique<OscCom> (*mixer, queue, store, options.port);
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

bool CliSession::writeNode (const Cnode& node)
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

Cnode* CliSession::lookUp (const std::string& address)
{
    return address.empty() || address[0] != '/' ? nullptr : mixer->findAddress (address.c_str());
}

std::vector<const Cparam*> CliSession::parametersOf (const Cnode& node)
{
    if (node.isParameter())
        return { static_cast<const Cparam*> (&node) };

    std::vector<const Cparam*> all;
    for (auto* child = node.firstChildOrNull(); child != nullptr; child = node.childAfter (child))
        for (auto* p : parametersOf (*child))
            all.push_back (p);
    return all;
}

std::string CliSession::valuesFor (const Cnode& node) const
{
    std::string words;
    for (size_t i = 1; i < options.arguments.size(); ++i)
        words += (i > 1 ? " " : "") + options.arguments[i];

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

std::string CliSession::lineFor (const Cnode& node) const
{
    if (node.isParameter())
    {
        const auto& p = static_cast<const Cparam&> (node);
        if (p.isTextKind())
            return std::string (p.path) + " \"" + p.textValue() + "\"";

        char value[Cparam::displayCapacity];
        return std::string (p.path) + " " + std::string (value, (size_t) p.formatForFile (value));
    }

    const auto text = node.toText (0);
    const auto first = text.substr (0, text.find ('\n'));
    const std::string prefix = std::string (node.path) + " ";
    return first.rfind (prefix, 0) == 0 ? first : std::string (node.path);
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

    if (! request (node->path))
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

    const std::string line = address + " " + valuesFor (*node);

    // Checked on a scratch tree first, so that nothing is sent for a line
    // that does not read; words beyond what the address takes would be
    // dropped without a word, so they are refused.
    {
        auto scratch = buildMixerTree();
        int position = (int) address.size();
        if (! scratch->findAddress (address.c_str())->readValues (line.data(), (int) line.size(), position))
            return fail (unreadableValue, "the values do not read: " + line);

        auto rest = (size_t) position;
        while (rest < line.size() && TextReader::isBlank (line[rest]))
            ++rest;
        if (rest < line.size())
        {
            const int count = (int) parametersOf (*node).size();
            return fail (unreadableValue, address + " takes " + std::to_string (count) + (count == 1 ? " value" : " values")
                                              + ", left over: " + line.substr (rest)
                                              + "; a value with blanks goes in double quotes, kept from the shell"
                                                " by single quotes, as in '\"Kick In\"'");
        }
    }

    if (! connect())
        return noMixer;

    // Values left out keep the mixer's own.
    if (! request (node->path))
        return fail (noMixer, "the mixer did not answer for " + address);
    drain();

    Cnode* current = mixer.get();
    Cnode::applyLine (line.data(), (int) line.size(), mixer.get(), current);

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
    if (! SceneFiles::readFile (file, text))
        return fail (fileError, "cannot read " + file.getFullPathName().toStdString());

    // Split into lines as the file reader does: any run of control characters ends a line.
    std::vector<std::string> lines;
    for (size_t pos = 0; pos < text.size();)
    {
        while (pos < text.size() && (unsigned char) text[pos] < 32)
            ++pos;
        const size_t start = pos;
        while (pos < text.size() && (unsigned char) text[pos] >= 32)
            ++pos;
        if (pos > start)
            lines.push_back (text.substr (start, pos - start));
    }

    // A line that does not read stops the load before anything is sent:
    // half a scene on a live mixer is worse than none.
    std::vector<const Cnode*> touched;
    {
        auto scratch = buildMixerTree();
        Cnode* current = scratch.get();
        std::set<std::string> seen;
        int bad = 0;
        // A file that is no scene at all would fill the screen.
        constexpr int shownLimit = 5;

        for (size_t i = 0; i < lines.size(); ++i)
        {
            const auto& line = lines[i];
            const auto address = line.substr (0, line.find (' '));
            const bool hasValues = line.find_first_not_of (' ', address.size()) != std::string::npos;
            Cnode* before = current;

            if (! Cnode::applyLine (line.data(), (int) line.size(), scratch.get(), current))
            {
                if (++bad <= shownLimit)
                    std::fprintf (err, "orva-cli: %s:%d: does not read: %s\n", file.getFileName().toRawUTF8(),
                                  (int) i + 1, line.c_str());
                continue;
            }

            if (address.empty() || address[0] == '#' || ! hasValues)
                continue;

            const Cnode* node = address[0] == '/' ? scratch->find (address.c_str() + 1) : before->find (address.c_str());
            if (node != nullptr && seen.insert (node->path).second)
                touched.push_back (mixer->findAddress (node->path));
        }

        if (bad > 0)
            return fail (unreadableValue, std::to_string (bad) + " line(s) of " + file.getFileName().toStdString()
                                              + " do not read"
                                              + (bad > shownLimit ? " (the first " + std::to_string (shownLimit) + " shown)" : "")
                                              + "; nothing was sent");
    }

    if (! connect())
        return noMixer;

    // Values a line leaves out keep the mixer's own.
    for (const auto* node : touched)
        if (node != nullptr && ! request (node->path))
            return fail (noMixer, std::string ("the mixer did not answer for ") + node->path);
    drain();

    Cnode* current = mixer.get();
    for (const auto& line : lines)
        Cnode::applyLine (line.data(), (int) line.size(), mixer.get(), current);

    for (const auto* node : touched)
        if (node != nullptr && ! writeNode (*node))
            return fail (noMixer, std::string ("the mixer did not acknowledge ") + node->path);

    drain();
    std::fprintf (out, "%d nodes written\n", (int) touched.size());
    return ok;
}

int CliSession::watch()
{
    if (! connect())
        return noMixer;

    ChangePrinter printer (*mixer, out, [this] (const Cnode& n) { return lineFor (n); });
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
