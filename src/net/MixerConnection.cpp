#include "MixerConnection.h"

#include "MixerConnectionListener.h"
#include "OscMessages.h"
#include "SyncLists.h"
#include "model/ChangeQueue.h"
#include "model/Parameter.h"
#include "model/QuestionBox.h"
#include "model/WriteBatch.h"

#include <osc/OscOutboundPacketStream.h>
#include <osc/OscReceivedElements.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

namespace orva
{

namespace
{
    // Data shorter than the prefix does not match, which keeps memcmp inside the datagram.
    bool startsWith (const char* data, int size, const char* prefix) noexcept
    {
        const auto n = std::strlen (prefix);
        return (size_t) size >= n && std::memcmp (data, prefix, n) == 0;
    }

    // Put together from single bytes, so neither alignment nor the host's byte order matters: 01
    // 02 00 00 gives 1 + 2 * 256 = 513.
    int32_t readLittleEndian32 (const uint8_t* p) noexcept
    {
        return (int32_t) ((uint32_t) p[0] | ((uint32_t) p[1] << 8) | ((uint32_t) p[2] << 16) | ((uint32_t) p[3] << 24));
    }

    /** The arguments of a received message of exactly N strings, pointing
        into the datagram; nothing for any other or a malformed message. */
    template <size_t N>
    std::optional<std::array<const char*, N>> stringArguments (const char* data, int size)
    {
        if (! OscMessages::isWellFormed (data, size))
            return std::nullopt;

        try
        {
            const osc::ReceivedMessage message (osc::ReceivedPacket (data, size));
            if (message.ArgumentCount() != N)
                return std::nullopt;

            std::array<const char*, N> strings {};
            auto arg = message.ArgumentsBegin();
            for (auto& s : strings)
                s = (arg++)->AsString();
            return strings;
        }
        catch (const osc::Exception&)
        {
            // AsString() throws for an argument of another type, so a message with the right count
            // but the wrong types ends here.
            return std::nullopt;
        }
    }

    /** The slot named by a "meters/N" or "meters/NN" alias. */
    int meterSlot (const char* data, int size) noexcept
    {
        // "meters/" fills indices 0 to 6, so the first digit is at 7. "meters/12" gives 1 * 10 + 2
        // = 12, while "meters/5" has its terminator at index 8 and gives 5.
        if (size < 8 || data[7] < '0' || data[7] > '9')
            return -1;

        const int first = data[7] - '0';
        if (size > 8 && data[8] != 0)
            return first * 10 + (data[8] - '0');

        return first;
    }
}

MixerConnection::MixerConnection (TreeNode& mixerRoot, ChangeQueue& q, MeterStore& m, int mixerPort)
    : root (mixerRoot), queue (q), meters (m), connection (*this), port (mixerPort)
{
    // The socket starts out aimed at the broadcast address; setRemoteAddress() replaces it with
    // one for a particular mixer.
    connection.openSocket (broadcastAddress, port);
    self = this;
}

MixerConnection::~MixerConnection()
{
    // Closed while the members that datagramReceived() uses still exist.
    connection.closeSocket();
}

void MixerConnection::setConnected (bool shouldBeConnected) noexcept
{
    connected.store (shouldBeConnected);
    ++generation;

    // Edits of the mix that the mixer never confirmed outlive a lost
    // connection: the same mixer found again is asked about them, as after
    // any silence, rather than the transfer reading its old values over
    // them. Another mixer never had them, and a command (a recall, the
    // clock) is no state to keep: sent again later it would act again.
    if (shouldBeConnected)
    {
        const auto host = connection.getRemoteHost();
        if (host != editsMadeOn)
            unconfirmed.clear();
        editsMadeOn = host;
        return;
    }

    unconfirmed.suspend ([] (const Parameter& p) { return SyncLists::isMixingParameter (p.path); });
    // Nobody answers a dropped connection's requests: kept, they would be
    // resent into the void and hold a running transfer until "Cancel".
    abandonRequest();
}

void MixerConnection::setRemoteAddress (const juce::String& ip)
{
    // No pause after the change: the new socket is bound before this
    // returns, so the mixer's answers wait in it for the receive thread.
    const juce::ScopedLock lock (connection.getSendLock());

    // Keeping an open socket to the same host also keeps the datagrams still waiting in it.
    if (ip == connection.getRemoteHost() && connection.isOpen())
        return;

    connection.closeSocket();
    connection.openSocket (ip, port);
}

juce::String MixerConnection::getRemoteAddress() const
{
    return const_cast<UdpConnection&> (connection).getRemoteHost();
}

//==============================================================================
void MixerConnection::sendProbe (const juce::String& host, bool paced)
{
    connection.sendBytesTo (host, port, "/xinfo", 6);
    // The pause spreads out a run of probes: 50 paced ones take at least a second.
    if (paced)
        juce::Thread::sleep (20);
}

bool MixerConnection::sendCommand (const char* address)
{
    // The lock covers building as well as sending, because commandBuffer is shared between calls.
    const juce::ScopedLock lock (connection.getSendLock());
    const int size = OscMessages::buildCommand (address, commandBuffer, commandBufferSize);
    return size > 0 && connection.sendBytes (commandBuffer, size);
}

bool MixerConnection::writeParameter (const Parameter& param, char* buffer) noexcept
{
    // The mixer could not tell which of the nodes at a shared address is
    // meant, and would answer the first of them with this one's value.
    if (param.path[0] != '/' || param.hasSharedAddress())
        return false;

    const int size = OscMessages::buildParameter (param, buffer, parameterBufferSize);
    if (size <= 0 || ! isConnected())
        return false;

    connection.sendBytes (buffer, size);
    return true;
}

void MixerConnection::sendParameter (const Parameter& param) noexcept
{
    if (! writeParameter (param, parameterBuffer))
        return;

    unconfirmed.sent (param, juce::Time::getMillisecondCounter());
    tellOfRecall (param);
}

void MixerConnection::tellOfRecall (const Parameter& param) noexcept
{
    // Told here, where the slot sent is known: the mixer sets the command
    // back to 0 as soon as it has recalled.
    if (std::strcmp (param.path, "/-snap/load") == 0 && param.getIndex() > 0)
        if (auto* l = listener.load())
            l->recallSent (param.getIndex());
}

void MixerConnection::sendParameter (const Parameter& param, const WriteBatches& batches) noexcept
{
    if (writeParameter (param, parameterBuffer))
    {
        unconfirmed.sent (param, juce::Time::getMillisecondCounter(), batches);
        tellOfRecall (param);
        return;
    }

    // A connection that went meanwhile may or may not have taken it.
    for (const auto& b : batches)
        isConnected() ? b->notSent (param) : b->unconfirmed (param);
}

void MixerConnection::rewriteUnanswered()
{
    if (! isConnected())
        return;

    // Looked at every few milliseconds, not on every datagram: a scene's
    // worth of writes may wait.
    const auto now = juce::Time::getMillisecondCounter();
    const juce::ScopedLock lock (rewriteLock);
    if (now - lastRewriteLook < rewriteLookMs)
        return;
    lastRewriteLook = now;

    for (const auto* param : unconfirmed.rewritesDue (now))
        if (writeParameter (*param, rewriteBuffer))
            tellOfRecall (*param);
}

// Unlike sendParameter(), this does not note the value as an unconfirmed edit, and it pauses after
// sending.
void MixerConnection::sendParameterNow (const Parameter& param)
{
    int size = 0;
    {
        const juce::ScopedLock lock (connection.getSendLock());
        size = OscMessages::buildParameter (param, nowBuffer, parameterBufferSize);
        if (size > 0 && isConnected())
            connection.sendBytes (nowBuffer, size);
    }

    // Sleeps after the lock is released, so other senders are not held up. The pause depends on
    // the built size alone, so it happens without a connection too.
    if (size > 0)
        juce::Thread::sleep (1);
}

void MixerConnection::sendNode (const TreeNode& node)
{
    int size = 0;
    {
        const juce::ScopedLock lock (connection.getSendLock());
        size = OscMessages::buildNode (node, nodeBuffer, nodeBufferSize);
        if (size > 0 && isConnected())
            connection.sendBytes (nodeBuffer, size);
    }

    // Paced outside the lock, as in sendParameterNow().
    if (size > 0)
        juce::Thread::sleep (1);
}

bool MixerConnection::sendMessage (const void* data, int size)
{
    return isConnected() && connection.sendBytes (data, size);
}

//==============================================================================
void MixerConnection::requestValue (const char* address)
{
    issueRequest (address, nullptr);
}

void MixerConnection::requestNode (const char* path)
{
    issueRequest ("/node", path);
}

// A value request has no argument and is settled by an answer with the same address. A node
// request is "/node" with the path as its argument and is settled by the path at the start of the
// answer's text. Without a connection nothing is sent or kept.
void MixerConnection::issueRequest (const char* address, const char* argument)
{
    if (! isConnected())
        return;

    const juce::ScopedLock lock (requestLock);

    const int count = argument != nullptr ? 1 : 0;
    const int size = OscMessages::buildStrings (address, &argument, count, requestBuffer, requestBufferSize);
    if (size > 0)
        addRequest (address, argument != nullptr ? argument : "", requestBuffer, size);
}

bool MixerConnection::requestNodeWrite (const TreeNode& node)
{
    // Built on the stack rather than in nodeBuffer, so building needs no lock.
    char message[nodeBufferSize];
    return requestWrite (node.path, message, OscMessages::buildNode (node, message, nodeBufferSize));
}

bool MixerConnection::requestWrite (const char* address, const char* message, int size)
{
    // A size of 0 or less means there is no message to send, so it is refused together with one
    // that would fill the node buffer.
    if (! isConnected() || size <= 0 || size >= nodeBufferSize)
        return false;

    const juce::ScopedLock lock (requestLock);

    // Filed without an argument, so a datagram from the mixer with the same address settles the
    // write in acknowledge().
    addRequest (address, {}, message, size);
    return true;
}

void MixerConnection::addRequest (std::string address, std::string argument, const char* data, int size)
{
    // One entry per address: answers carry nothing else to tell two apart.
    auto r = std::find_if (requests.begin(), requests.end(),
                           [&] (const Request& q) { return q.address == address && q.argument == argument; });
    if (r == requests.end())
        r = requests.insert (requests.end(), Request { std::move (address), std::move (argument), {} });

    // Asking again for something still pending keeps its place in the list but replaces its bytes
    // and starts its counts over, so a repeated write goes out with the newest value.
    r->bytes.assign (data, (size_t) size);
    r->retries = r->sends = 0;
    send (*r);
}

void MixerConnection::send (Request& r)
{
    if (isConnected())
        connection.sendBytes (r.bytes.data(), (int) r.bytes.size());
    // Counted and timed even when nothing went out, so the resend timing does not depend on the
    // connection.
    ++r.sends;
    r.lastSent = juce::Time::getMillisecondCounter();
}

void MixerConnection::resendPending()
{
    const juce::ScopedLock lock (requestLock);
    for (auto& r : requests)
        send (r);
}

// Resends at most one request per call, which leaves the pacing to the caller. msUntilDue is meant
// for a false return: the shortest time until a request falls due, or -1 when none is pending.
bool MixerConnection::resendFirstDue (int resendAfterMs, int& msUntilDue)
{
    const juce::ScopedLock lock (requestLock);
    const auto now = juce::Time::getMillisecondCounter();
    msUntilDue = -1;

    for (auto& r : requests)
    {
        // A request sent just once is due immediately; after that it waits resendAfterMs from its
        // last sending. With 200 ms and a sending 150 ms ago, 50 ms are left. The unsigned
        // subtraction stays right when the millisecond counter wraps.
        const int left = r.sends <= 1 ? 0 : resendAfterMs - (int) (now - r.lastSent);
        if (left <= 0)
        {
            // send() also renews lastSent, so the next call moves on to another request that is
            // due.
            send (r);
            ++r.retries;
            return true;
        }

        msUntilDue = msUntilDue < 0 ? left : juce::jmin (msUntilDue, left);
    }
    return false;
}

void MixerConnection::ageByTick (int resendEvery, int giveUpAfter)
{
    const juce::ScopedLock lock (requestLock);

    // Backwards, because erasing an entry shifts the ones behind it down.
    for (size_t i = requests.size(); i-- > 0;)
    {
        auto& r = requests[i];
        // With resendEvery 5 and giveUpAfter 12, a new request is resent on the ticks that find
        // its count at 0, 5 and 10, and is dropped on the one that finds 13. resendEvery must not
        // be 0, as it divides below.
        if (r.retries > giveUpAfter)
        {
            requests.erase (requests.begin() + (std::ptrdiff_t) i);
            continue;
        }

        if (r.retries % resendEvery == 0)
            send (r);
        ++r.retries;
    }
}

// Waits until the whole list is empty. replyEvent fires for a single answer, so the loop goes on
// with the time that is left while other requests are pending.
bool MixerConnection::waitForReply (int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) juce::jmax (0, timeoutMs);

    while (isRequestPending())
    {
        // The signed difference survives a wrap of the counter: a deadline of 5 seen at 4294967290
        // leaves 11 ms.
        const auto left = (juce::int32) (deadline - juce::Time::getMillisecondCounter());
        // The list is looked at once more after a timeout, as the last answer may have come in
        // just then.
        if (left <= 0 || ! replyEvent.wait (left))
            return ! isRequestPending();
    }
    return true;
}

void MixerConnection::waitForAnyReply (int timeoutMs)
{
    replyEvent.wait (timeoutMs);
}

bool MixerConnection::answersWaiting() const noexcept
{
    // A request is settled when its answer is queued, not when it is applied, so the queue has to
    // be asked as well.
    return queue.isBusy();
}

int MixerConnection::pendingCount() const
{
    const juce::ScopedLock lock (requestLock);
    return (int) requests.size();
}

std::vector<std::string> MixerConnection::pendingAddresses() const
{
    const juce::ScopedLock lock (requestLock);
    std::vector<std::string> addresses;
    for (const auto& r : requests)
        addresses.push_back (r.address);
    return addresses;
}

int MixerConnection::getRetryCounter() const
{
    const juce::ScopedLock lock (requestLock);
    // The front entry has been in the list longest, since new requests join at the end.
    return requests.empty() ? 0 : requests.front().retries;
}

void MixerConnection::setRetryCounter (int count)
{
    const juce::ScopedLock lock (requestLock);
    for (auto& r : requests)
        r.retries = count;
}

void MixerConnection::abandonRequest()
{
    const juce::ScopedLock lock (requestLock);
    requests.clear();
    // Wakes a waiting transfer. waitForReply() then finds nothing pending and returns true, just
    // as if the answers had come.
    replyEvent.signal();
}

// From here until takeAnswered(), the addresses of settled requests are collected. Node requests
// show up as "/node", without their path; requests that are dropped by age or abandoned are not
// collected.
void MixerConnection::noteAnswers()
{
    const juce::ScopedLock lock (requestLock);
    answeredAddresses.clear();
    notingAnswers = true;
}

std::vector<std::string> MixerConnection::takeAnswered()
{
    const juce::ScopedLock lock (requestLock);
    notingAnswers = false;
    // Hands the list over and empties it under the same lock.
    return std::exchange (answeredAddresses, {});
}

// The caller holds requestLock and passes a valid index; the indices behind it shift down, so both
// callers stop using theirs afterwards.
void MixerConnection::answered (size_t index)
{
    if (notingAnswers)
        answeredAddresses.push_back (requests[index].address);
    requests.erase (requests.begin() + (std::ptrdiff_t) index);
    replyEvent.signal();
}

void MixerConnection::acknowledge (const char* address, int length)
{
    const juce::ScopedLock lock (requestLock);

    // A second answer (to the resend) finds nothing left and changes nothing.
    for (size_t i = 0; i < requests.size(); ++i)
    {
        const auto& r = requests[i];
        // The lengths must agree as well, so an answer for "/ch/01" does not settle a request for
        // "/ch/01/mix". Node requests have an argument and are left to acknowledgeText().
        if (r.argument.empty() && (int) r.address.size() == length
            && std::memcmp (r.address.data(), address, (size_t) length) == 0)
        {
            answered (i);
            return;
        }
    }
}

void MixerConnection::acknowledgeText (const char* text)
{
    const juce::ScopedLock lock (requestLock);

    // An empty text has nothing after its first character, and text + 1 below would point past its
    // end.
    if (text[0] == 0)
        return;

    // With several node requests out, "ch/01/eq" must not take the answer
    // meant for "ch/01/eq/1": the longest path that the text begins with wins.
    size_t best = requests.size();
    for (size_t i = 0; i < requests.size(); ++i)
    {
        const auto& a = requests[i].argument;
        // text + 1 skips the leading character of the answer: "/ch/01/eq/1 ..." is compared from
        // "ch/01/eq/1" on. best equal to the list's size means no match yet.
        if (! a.empty() && std::strncmp (text + 1, a.data(), a.size()) == 0
            && (best == requests.size() || a.size() > requests[best].argument.size()))
            best = i;
    }

    if (best < requests.size())
        answered (best);
}

//==============================================================================
bool MixerConnection::isFromMixer (const juce::String& sender, int senderPort) const
{
    return senderPort == port && sender == connection.getRemoteHost();
}

void MixerConnection::datagramReceived (const char* data, int size, const juce::String& sender, int senderPort)
{
    // A stranger's datagrams while connected go no further than this: they
    // would only take their turn in the hand-over before dispatch drops them.
    if (isConnected() && ! isFromMixer (sender, senderPort))
    {
        ++strangers;
        return;
    }

    // Silence is measured here, on arrival: measured where the message
    // thread gets to the datagram, a stalled GUI would look like a mixer
    // gone quiet and put a healthy link's edits in doubt.
    if (size > 0 && isConnected())
    {
        checkUnconfirmedEdits();
        rewriteUnanswered();
    }

    if (auto* target = handOverTarget.load())
        target->datagramReceived (data, size, sender, senderPort);
    else
        dispatch (data, size, sender, senderPort);
}

void MixerConnection::dispatch (const char* data, int size, const juce::String& sender, int senderPort)
{
    if (size <= 0)
        return;

    if (! isConnected())
    {
        dispatchUnconnected (data, size);
        return;
    }

    // Once connected only the mixer itself may change the tree: another
    // program on the mixer's host is a stranger too.
    if (isFromMixer (sender, senderPort))
        dispatchConnected (data, size);
}

void MixerConnection::dispatchConnected (const char* data, int size)
{
    if (data[0] == '/')
    {
        // Queued before it is acknowledged, so a thread woken by the reply finds the answer
        // already handed to the queue.
        queue.postPacket (data, size);
        acknowledge (data, OscMessages::addressLength (data, size));
    }
    else if (startsWith (data, size, "meters/"))
    {
        dispatchMeters (data, size);
    }
    else if (startsWith (data, size, "node"))
    {
        dispatchNodeText (data, size);
    }
}

void MixerConnection::dispatchUnconnected (const char* data, int size)
{
    if (startsWith (data, size, "/xinf"))
        dispatchInfo (data, size);
    else if (startsWith (data, size, "/status"))
        dispatchStatus (data, size);
}

void MixerConnection::dispatchMeters (const char* data, int size)
{
    const int slot = meterSlot (data, size);

    if (! OscMessages::isWellFormed (data, size))
        return;

    try
    {
        const osc::ReceivedMessage message (osc::ReceivedPacket (data, size));
        if (message.ArgumentCount() != 1)
            return;

        const void* blob = nullptr;
        osc::osc_bundle_element_size_t blobSize = 0;
        message.ArgumentsBegin()->AsBlob (blob, blobSize);

        if (blobSize >= 4)
        {
            auto* bytes = static_cast<const uint8_t*> (blob);
            const int count = readLittleEndian32 (bytes);

            // The blob is a 4-byte count followed by two bytes per value, so its size must agree
            // with the count: 20 bytes give 20 / 2 - 2 = 8 values.
            if (blobSize / 2 - 2 == count && meters.receive (slot, bytes + 4, count))
                if (auto* l = listener.load())
                    l->meterUpdated (slot);
        }

        // Reached even when the values were refused or the blob was too short: a well-formed
        // message with one blob is enough as a sign of life.
        if (auto* l = listener.load())
            l->meterAlive();
    }
    catch (const osc::Exception&)
    {
    }
}

void MixerConnection::dispatchNodeText (const char* data, int size)
{
    if (const auto args = stringArguments<1> (data, size))
    {
        // The mixer's report of its own values: sent back, a stale answer
        // would undo whatever changed on the mixer since.
        queue.startJob (root, (*args)[0], nullptr, true);
        acknowledgeText ((*args)[0]);
    }
}

void MixerConnection::dispatchInfo (const char* data, int size)
{
    // The strings point into the datagram, so the listener can rely on them only during the call.
    if (const auto args = stringArguments<4> (data, size))
        if (auto* l = listener.load())
            l->deviceAnswered ((*args)[0], (*args)[1], (*args)[2], (*args)[3]);
}

void MixerConnection::dispatchStatus (const char* data, int size)
{
    // state, address, name
    if (const auto args = stringArguments<3> (data, size))
        if (auto* l = listener.load())
            l->statusAnswered ((*args)[1], (*args)[2]);
}

//==============================================================================
void MixerConnection::applyPacket (const char* data, int size) noexcept
{
    // Passing this object brings accept() into play, which decides whether a reported value may
    // enter the tree.
    OscMessages::apply (root, data, size, OscMessages::Origin::mixer, this);
}

//==============================================================================
void MixerConnection::checkUnconfirmedEdits()
{
    for (const auto* param : unconfirmed.heard (juce::Time::getMillisecondCounter()))
    {
        // The mixer answers a parameter's address without arguments with its
        // value, which accept() weighs against the edit.
        const juce::ScopedLock lock (connection.getSendLock());
        const int size = OscMessages::buildCommand (param->path, checkBuffer, commandBufferSize);
        if (size > 0)
            connection.sendBytes (checkBuffer, size);
    }
}

// Returns true when the reported value may replace the one in the tree. In the other cases the
// editor's value stays for now: it is kept, sent again, or left standing until the conflict is
// settled.
bool MixerConnection::accept (Parameter& param, int index, const char* text) noexcept
{
    UnconfirmedEdits::Value value { index, {} };
    // For a text, maxIndex is the length limit, so a longer report is compared by its first
    // maxIndex bytes. jmax keeps a negative limit from turning into a huge size.
    if (text != nullptr)
        value = { 0, std::string (text, strnlen (text, (size_t) juce::jmax (0, param.maxIndex))) };

    switch (unconfirmed.reported (param, value, juce::Time::getMillisecondCounter()))
    {
        case UnconfirmedEdits::Verdict::apply:
            return true;
        case UnconfirmedEdits::Verdict::keep:
            return false;
        case UnconfirmedEdits::Verdict::sendAgain:
            // Goes through sendParameter(), so the repeat is noted as an unconfirmed edit with a
            // new time.
            sendParameter (param);
            return false;
        case UnconfirmedEdits::Verdict::askUser:
            askAboutConflict (param);
            return false;
    }
    return true;
}

void MixerConnection::askAboutConflict (Parameter& param)
{
    auto* box = questions.load();
    const auto mixerValue = unconfirmed.mixerValue (param);
    const auto askedIn = generation.load();
    if (box == nullptr || ! mixerValue)
    {
        // With nobody to ask, or no mixer value to offer, the conflict is settled at once in the
        // mixer's favour; without a value the parameter stays as it is.
        conflictAnswered (param, false, askedIn);
        return;
    }

    char here[Parameter::displayCapacity], there[Parameter::displayCapacity];
    param.formatValue (here);
    // A text is cut to fit the display buffer; other kinds are formatted by the parameter, so both
    // values read alike in the question.
    if (param.isTextKind())
        juce::String (mixerValue->text).copyToUTF8 (there, sizeof (there));
    else
        param.formatIndex (mixerValue->index, there);

    const auto message = std::string ("While the mixer could not be heard, ") + param.path + " was changed here (to "
                       + juce::String (here).trim().toStdString() + ") and on the mixer as well (to "
                       + juce::String (there).trim().toStdString() + "). Which value stays?";

    // The answer may come after this object is gone; the weak reference then yields null and the
    // answer is dropped. param is captured by reference and has to outlive the question.
    auto weak = self;
    box->ask (QuestionBox::Icon::question, "Changed on the mixer as well", message,
              { "Keep the editor's value", "Take the mixer's value" }, [weak, &param, askedIn] (int choice) {
                  if (auto* com = weak.get())
                      com->conflictAnswered (param, choice == 0, askedIn);
              });
}

void MixerConnection::conflictAnswered (Parameter& param, bool keepEditorsValue, juce::uint32 askedIn)
{
    // An answer that comes after a reconnect is about a connection that is
    // gone: the new one's questions and edits are none of its business.
    if (askedIn != generation.load())
        return;

    // Fetched before answered(), which ends this conflict and names the next one to ask about, if
    // there is one.
    const auto mixerValue = unconfirmed.mixerValue (param);
    const auto* next = unconfirmed.answered (param);

    if (keepEditorsValue)
        param.announce(); // sent as an edit, and confirmed as one
    else if (mixerValue && param.isTextKind())
        param.setTextFromMixer (mixerValue->text.c_str());
    else if (mixerValue)
        param.setIndexFromMixer (mixerValue->index);

    // Tree nodes are never const; the rules only look at them.
    if (next != nullptr)
        askAboutConflict (const_cast<Parameter&> (*next));
}

} // namespace orva
