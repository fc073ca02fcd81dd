/*
 * Synchronises editor and mixer on a thread of its own, one run per launch(). run() reads the
 * preferences, then reads or writes the node list according to syncDir, reads the USB listing
 * where there is a recorder, and finally sets the clock and starts the meter streams if asked to.
 * The lists all go through transferList(), which keeps a window of requests in flight and calls a
 * small function for each next step. cancel() can come from another thread at any time; the lists
 * then stop early, and the tally records which nodes the mixer confirmed.
 */
#include "TransferThread.h"

#include "MixerConnection.h"
#include "SubscriptionKeeper.h"
#include "SyncLists.h"
#include "OscMessages.h"
#include "model/MixerActions.h"
#include "model/EffectSlot.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/MixerStatus.h"
#include "model/NodeKind.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_set>

namespace orva
{

TransferThread::TransferThread (MixerConnection& c, SubscriptionKeeper* s, const NetworkState& st)
    : juce::Thread ("transfer"), com (c), sub (s), state (st)
{
}

TransferThread::~TransferThread()
{
    cancel();
    stopThread (10000);
}

bool TransferThread::launch()
{
    if (isThreadRunning())
        return false;

    // Reset before the thread starts, so nobody takes the result of the previous run for this one.
    finished.store (false);
    startThread();

    // Runs on the caller's thread, when the transfer may already be under way.
    if (onStarted)
        onStarted();
    return true;
}

void TransferThread::cancel()
{
    // The flag goes first, so a woken loop sees it. Two wake-ups are needed because transferList()
    // sleeps either in wait() for pacing or in waitForAnyReply() for an answer.
    signalThreadShouldExit();
    notify();
    com.wakeWaiters();
}

bool TransferThread::stop (int timeoutMs)
{
    if (! isThreadRunning())
        return false;

    cancel();
    stopThread (timeoutMs);
    // True means a transfer was running when the call came, not that it had completed.
    return true;
}

TransferThread::Tally TransferThread::getTally() const
{
    const juce::ScopedLock sl (tallyLock);
    return tally;
}

std::string TransferThread::Tally::describe() const
{
    // With the last three of 693 nodes unanswered: "690 of 693 nodes confirmed by the mixer, 3
    // not: the first /fx/3/par".
    std::string text = std::to_string (confirmed) + " of " + std::to_string (total) + " nodes confirmed by the mixer";
    if (! complete())
        text += ", " + std::to_string (total - confirmed) + " not: the first " + firstUnconfirmed;
    return text;
}

juce::String TransferThread::getClockText() const
{
    const juce::ScopedLock sl (clockLock);
    return lastClock;
}

juce::String TransferThread::clockText (const juce::Time& t)
{
    // Always two digits per field after the year. getMonth() counts from 0, so March arrives as 2
    // and is written 03.
    return juce::String::formatted ("%04d%02d%02d%02d%02d%02d", t.getYear(), t.getMonth() + 1, t.getDayOfMonth(),
                                    t.getHours(), t.getMinutes(), t.getSeconds());
}

int TransferThread::modelClass() const noexcept
{
    // Without a mixer tree this is class 0, which has no recorder, so the recorder's paths are
    // left out.
    return state.mixer != nullptr ? state.mixer->modelClass.load() : 0;
}

//==============================================================================
void TransferThread::run()
{
    counter.store (0);
    progress.store (0);
    // Fixed for the whole run: a positive option wins, otherwise the window the network state
    // gives at this moment.
    window = options.window > 0 ? options.window : state.requestWindow();
    gaveUp = false;
    {
        const juce::ScopedLock sl (tallyLock);
        tally = {};
    }

    if (state.get (state.nodedata) != 0)
        NetworkState::set (state.nodedata, 0);

    // A cancel skips what is left of the lists, but the connection still gets
    // its clock and meter streams: without meters it could never be noticed
    // as lost.
    const bool wholeMixer = options.paths.empty();
    // A run over chosen paths goes straight to the nodes, without preferences or USB listing.
    bool carryOn = ! wholeMixer || readPreferences();
    // Read only after the preferences, so a direction set while they were being fetched still
    // counts.
    const int direction = state.get (state.syncDir);
    if (direction != NetworkState::noTransfer)
    {
        // Counted as nothing done until the list has run: a cancel during
        // the preferences leaves every node unconfirmed.
        const juce::ScopedLock sl (tallyLock);
        tally = { (int) nodeList().size(), 0, nodeList().empty() ? std::string() : nodeList().front() };
    }

    if (carryOn && direction == NetworkState::mixerToEditor)
        carryOn = readMixing();
    else if (carryOn && direction == NetworkState::editorToMixer)
        carryOn = writeMixing();

    if (carryOn && wholeMixer && SyncLists::hasRecorder (modelClass()))
        readUsbListing();

    // A cancelled or abandoned list can leave requests outstanding that this run will no longer
    // wait for.
    com.abandonRequest();
    progress.store (0);

    if (options.finishConnection)
    {
        setClock();
        if (sub != nullptr)
        {
            sub->subscribe (MeterStream::mixLevels);
            sub->subscribe (MeterStream::gainReductions);
        }
    }

    // Giving up on a silent mixer counts as a cancel: sync stays 0 and the background refresh does
    // not start.
    const bool cancelled = threadShouldExit() || gaveUp;
    // A run without node transfer leaves sync as it was and only puts the direction back to
    // reading for the next run.
    if (direction == NetworkState::noTransfer)
        NetworkState::set (state.syncDir, NetworkState::mixerToEditor);
    else
        NetworkState::set (state.sync, cancelled ? 0 : 1);

    // Set before onFinished, so the callback sees the result. It runs on this thread, which still
    // counts as running, so a launch() from inside it would return false.
    finished.store (! cancelled);

    if (onFinished)
        onFinished();
}

TransferThread::Step TransferThread::readAt (const std::vector<std::string>& list, int count, int i)
{
    // count can be shorter than the list, as it is for preferences without a recorder.
    if (i >= count)
        return Step::end;

    com.requestValue (list[(size_t) i].c_str());
    return Step::sent;
}

bool TransferThread::readPreferences()
{
    const int count = SyncLists::preferenceCountFor (modelClass());
    // Only the USB listing needs the answers applied, so other models do not wait. A cancelled
    // list returns false without waiting either.
    return transferList ([&] (int i) { return readAt (SyncLists::preferences(), count, i); })
           && (! SyncLists::hasRecorder (modelClass()) || waitUntilApplied());
}

bool TransferThread::readMixing()
{
    const auto& list = nodeList();
    std::vector<char> sent (list.size(), 0);
    // Comes before the first request, so that an answer arriving at once is noted too.
    com.noteAnswers();

    const bool done = transferList ([&] (int i)
                                    {
                                        if (waitsForSlotType (i))
                                            return Step::blocked;
                                        const auto step = readAt (list, (int) list.size(), i);
                                        if (step != Step::end)
                                        {
                                            // A path passed over while disconnected is not marked,
                                            // so it cannot count as confirmed.
                                            sent[(size_t) i] = com.isConnected();
                                            countPath();
                                        }
                                        return step;
                                    });
    // Also taken after a cancel, when it shows how far the list got.
    takeTally (sent);
    return done;
}

bool TransferThread::writeMixing()
{
    // A new effect type makes the mixer reset that slot and report the reset,
    // which would replace the editor's values before they are written: the
    // slot's parameters are taken as they are before its type goes out.
    std::map<std::string, std::string> taken;
    const auto& list = nodeList();
    std::vector<char> sent (list.size(), 0);
    com.noteAnswers();

    const bool done = transferList ([&] (int i)
                         {
                             if (i >= (int) list.size())
                                 return Step::end;
                             if (waitsForSlotType (i))
                                 return Step::blocked;

                             const auto& path = list[(size_t) i];
                             bool wrote = false;
                             if (state.mixer != nullptr)
                             {
                                 if (auto* node = state.mixer->findAddress (path.c_str()))
                                 {
                                     // When /fx/1 was written, its parameters were stored under
                                     // /fx/1/par; that path now goes out from the stored message
                                     // and not from the tree, which the mixer's reset may have
                                     // changed.
                                     if (auto early = taken.find (path); early != taken.end())
                                     {
                                         wrote = com.requestWrite (node->path, early->second.data(),
                                                                  (int) early->second.size());
                                     }
                                     else
                                     {
                                         takeEffectParameters (*node, taken);
                                         wrote = com.requestNodeWrite (*node);
                                     }
                                 }
                             }

                             // Skipped nodes count as well, otherwise the progress would stall
                             // below the end.
                             countPath();
                             sent[(size_t) i] = wrote;
                             // A path with no node, or whose write was not made, is skipped: the
                             // list moves on without using up the window or the pace.
                             return wrote ? Step::sent : Step::skipped;
                         },
                         options.paceMs);
    takeTally (sent);
    return done;
}

const std::vector<std::string>& TransferThread::nodeList() const noexcept
{
    // Returns a reference into options, so the paths must not change while a run is using them.
    return options.paths.empty() ? SyncLists::mixing() : options.paths;
}

void TransferThread::takeTally (const std::vector<char>& sent)
{
    // Only an answer confirms: a write still outstanding, or forgotten with
    // a dropped connection, may or may not have been applied.
    const auto answers = com.takeAnswered();
    const std::unordered_set<std::string> confirmed (answers.begin(), answers.end());
    const auto& list = nodeList();
    Tally t;
    t.total = (int) list.size();

    for (size_t i = 0; i < list.size(); ++i)
    {
        // Both marks are needed: the path was sent in this run and its address is among the
        // answers. The first path that fails this, in list order, is the one the tally names.
        const bool answered = sent[i] != 0 && confirmed.count (list[i]) > 0;
        if (answered)
            ++t.confirmed;
        else if (t.firstUnconfirmed.empty())
            t.firstUnconfirmed = list[i];
    }

    const juce::ScopedLock sl (tallyLock);
    tally = std::move (t);
}

bool TransferThread::waitsForSlotType (int i) const
{
    // A slot's parameters read and write in the law of its type, so they go
    // only after the type's request was answered: with several requests in
    // flight and a lost datagram, the type could otherwise follow them.
    const auto& list = nodeList();
    // Any outstanding request blocks, not just the type's own. With nothing pending the step goes
    // ahead, so a blocked list always has an answer or a resend to wait for.
    if (i >= (int) list.size() || state.mixer == nullptr || com.pendingCount() == 0)
        return false;
    const auto* node = state.mixer->findAddress (list[(size_t) i].c_str());
    return node != nullptr && node->kind == NodeKind::effectParameters;
}

void TransferThread::takeEffectParameters (const TreeNode& node, std::map<std::string, std::string>& taken)
{
    if (node.kind != NodeKind::effectUnit)
        return;

    // The kind was checked above, which is what makes this cast valid.
    const auto& parameters = *static_cast<const EffectSlot&> (node).par;
    char message[MixerConnection::nodeBufferSize];
    const int size = OscMessages::buildNode (parameters, message, (int) sizeof (message));
    // When nothing could be built no entry is stored, and writeMixing() later writes the
    // parameters from the tree.
    if (size > 0)
        taken[parameters.path] = std::string (message, (size_t) size);
}

bool TransferThread::readUsbListing()
{
    // Nothing to list is a success, not a cancel.
    if (state.mixer == nullptr || state.mixer->stat == nullptr)
        return true;

    auto* usbCount = state.mixer->stat->usbCount;
    return transferList ([this, usbCount] (int i)
                         {
                             // The length is looked up at every step. Steps count from 0 and
                             // entries from 1: a count of 3 asks for 001 to 003 and ends at i = 3.
                             if (i >= usbCount->getIndex())
                                 return Step::end;

                             com.requestValue (SyncLists::usbEntry (i + 1).c_str());
                             return Step::sent;
                         });
}

void TransferThread::setClock()
{
    const auto text = clockText (juce::Time::getCurrentTime());
    {
        const juce::ScopedLock sl (clockLock);
        lastClock = text;
    }

    if (state.mixer == nullptr || state.mixer->action == nullptr)
        return;

    auto* setclock = state.mixer->action->setclock;
    // The text is digits only, so its length in characters is also its length in bytes.
    setclock->setText (text.toRawUTF8(), text.length());

    if (com.isConnected())
        com.sendParameterNow (*setclock);
}

//==============================================================================
bool TransferThread::transferList (const std::function<Step (int)>& issue, int paceMs)
{
    // next is the position in the list, issued the number of requests really made; they drift
    // apart when steps are skipped.
    int next = 0, issued = 0, answered = 0;
    bool more = true;
    // Dated back by the pace, so the first request goes out without a delay.
    auto lastSend = juce::Time::getMillisecondCounter() - (juce::uint32) paceMs;
    auto lastAnswer = juce::Time::getMillisecondCounter();

    while (! threadShouldExit())
    {
        const auto now = juce::Time::getMillisecondCounter();
        // Answers are not counted directly: 10 issued with 3 pending means 7 are done. Any change
        // restarts the silence timer; a giveUpAfterMs of 0 waits without limit.
        if (const int nowAnswered = issued - com.pendingCount(); nowAnswered != answered)
        {
            answered = nowAnswered;
            lastAnswer = now;
        }
        else if (options.giveUpAfterMs > 0 && (int) (now - lastAnswer) > options.giveUpAfterMs)
        {
            gaveUp = true;
            return false;
        }

        // A pace of 20 ms with 5 ms gone since the last send sleeps for 15 and then checks
        // everything afresh.
        const int paced = paceMs - (int) (now - lastSend);
        if (paced > 0)
        {
            wait (paced);
            continue;
        }

        int untilDue = -1;
        // Overdue requests go before new ones, and a resend counts for the pace like any other
        // send. untilDue stays negative when nothing is outstanding.
        if (com.resendFirstDue (resendAfterMs, untilDue))
        {
            lastSend = now;
            continue;
        }

        if (more && com.pendingCount() < window)
        {
            // A blocked step waits below for an answer and is tried again.
            if (const auto step = issue (next); step != Step::blocked)
            {
                ++next;
                // After the end step issue is not called again; the loop goes on only to collect
                // the remaining answers.
                more = step != Step::end;
                if (step == Step::sent)
                {
                    ++issued;
                    lastSend = now;
                }
                continue;
            }
        }

        // Nothing outstanding (requests are made only while connected) and
        // nothing left to ask: the list is done.
        if (untilDue < 0)
            return true;

        // Capped so the silence check gets its turn: with 500 ms to the next resend and a limit of
        // 200, the loop wakes after 200 at the latest.
        com.waitForAnyReply (options.giveUpAfterMs > 0 ? juce::jmin (untilDue, options.giveUpAfterMs) : untilDue);
    }

    return false;
}

bool TransferThread::waitUntilApplied()
{
    // The USB list's length comes with the preferences: its answer may still
    // wait in the change queue when they went fast. The queue applies an
    // answer within microseconds, so this rarely sleeps at all.
    const auto deadline = juce::Time::getMillisecondCounter() + 1000;
    // The signed difference keeps the deadline right when the counter wraps. Running out of time
    // is no failure: the listing then uses the length known so far.
    while (com.answersWaiting() && (juce::int32) (deadline - juce::Time::getMillisecondCounter()) > 0)
        if (wait (1))
            break;

    return ! threadShouldExit();
}

void TransferThread::countPath()
{
    const int n = ++counter;
    const int total = (int) nodeList().size();
    // Updated at every tenth path: for 693 the last value is 690 / 693, and run() sets it back to
    // 0 after the lists.
    if (n % 10 == 0 && n <= total)
        progress.store (n / (double) total);
}

} // namespace orva
