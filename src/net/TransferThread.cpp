#include "TransferThread.h"

#include "OscCom.h"
#include "OscSub.h"
#include "SyncLists.h"
#include "OscMessages.h"
#include "model/Caction.h"
#include "model/Cfxunit.h"
#include "model/Cparam.h"
#include "model/Croot.h"
#include "model/Cstate.h"
#include "model/NodeKind.h"

#include <map>
#include <string>

namespace orva
{

TransferThread::TransferThread (OscCom& c, OscSub* s, const NetworkState& st)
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

    finished.store (false);
    startThread();

    if (onStarted)
        onStarted();
    return true;
}

void TransferThread::cancel()
{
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
    return true;
}

juce::String TransferThread::getClockText() const
{
    const juce::ScopedLock sl (clockLock);
    return lastClock;
}

juce::String TransferThread::clockText (const juce::Time& t)
{
    return juce::String::formatted ("%04d%02d%02d%02d%02d%02d", t.getYear(), t.getMonth() + 1, t.getDayOfMonth(),
                                    t.getHours(), t.getMinutes(), t.getSeconds());
}

int TransferThread::modelClass() const noexcept
{
    return state.mixer != nullptr ? state.mixer->modelClass.load() : 0;
}

//==============================================================================
void TransferThread::run()
{
    counter.store (0);
    progress.store (0);

    if (state.get (state.nodedata) != 0)
        NetworkState::set (state.nodedata, 0);

    // A cancel skips what is left of the lists, but the connection still gets
    // its clock and meter streams: without meters it could never be noticed
    // as lost.
    bool carryOn = readPreferences();
    const int direction = state.get (state.syncDir);

    if (carryOn && direction == NetworkState::mixerToEditor)
        carryOn = readMixing();
    else if (carryOn && direction == NetworkState::editorToMixer)
        carryOn = writeMixing();

    if (carryOn && SyncLists::hasRecorder (modelClass()))
        readUsbListing();

    com.abandonRequest();
    progress.store (0);

    if (options.finishConnection)
    {
        setClock();
        if (sub != nullptr)
        {
            sub->subscribe (1);
            sub->subscribe (6);
        }
    }

    const bool cancelled = threadShouldExit();
    if (direction == NetworkState::noTransfer)
        NetworkState::set (state.syncDir, NetworkState::mixerToEditor);
    else
        NetworkState::set (state.sync, cancelled ? 0 : 1);

    finished.store (! cancelled);

    if (onFinished)
        onFinished();
}

bool TransferThread::readPreferences()
{
    const auto& list = SyncLists::preferences();
    const int count = SyncLists::preferenceCountFor (modelClass());

    for (int i = 0; i < count; ++i)
        if (! request (list[(size_t) i].c_str()))
            return false;

    return true;
}

bool TransferThread::readMixing()
{
    for (const auto& path : SyncLists::mixing())
    {
        com.requestValue (path.c_str());
        countPath();
        if (! waitForReply())
            return false;
    }
    return true;
}

bool TransferThread::writeMixing()
{
    // A new effect type makes the mixer reset that slot and report the reset,
    // which would replace the editor's values before they are written: the
    // slot's parameters are taken as they are before its type goes out.
    std::map<std::string, std::string> taken;

    for (const auto& path : SyncLists::mixing())
    {
        if (threadShouldExit())
            return false;

        if (state.mixer != nullptr)
        {
            if (auto* node = state.mixer->findAddress (path.c_str()))
            {
                if (auto early = taken.find (path); early != taken.end())
                {
                    com.requestWrite (node->path, early->second.data(), (int) early->second.size());
                }
                else
                {
                    takeEffectParameters (*node, taken);
                    com.requestNodeWrite (*node);
                }
            }
        }

        // Gives the mixer room to apply a node before the next one arrives.
        wait (5);
        countPath();
        if (! waitForReply())
            return false;
    }
    return true;
}

void TransferThread::takeEffectParameters (const Cnode& node, std::map<std::string, std::string>& taken)
{
    if (node.kind != NodeKind::effectUnit)
        return;

    const auto& parameters = *static_cast<const Cfxunit&> (node).par;
    char message[OscCom::nodeBufferSize];
    const int size = OscMessages::buildNode (parameters, message, (int) sizeof (message));
    if (size > 0)
        taken[parameters.path] = std::string (message, (size_t) size);
}

bool TransferThread::readUsbListing()
{
    if (state.mixer == nullptr || state.mixer->stat == nullptr)
        return true;

    for (int i = 0; i < state.mixer->stat->usbCount->getIndex(); ++i)
        if (! request (SyncLists::usbEntry (i + 1).c_str()))
            return false;

    return true;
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
    setclock->setText (text.toRawUTF8(), text.length());

    if (com.isConnected())
        com.sendParameterNow (*setclock);
}

//==============================================================================
bool TransferThread::request (const char* path)
{
    if (threadShouldExit())
        return false;

    com.requestValue (path);
    return waitForReply();
}

bool TransferThread::waitForReply()
{
    if (! com.isRequestPending())
        return ! threadShouldExit();

    while (! threadShouldExit())
    {
        {
            const juce::ScopedLock lock (com.getRequestLock());
            com.resendPending();
            com.setRetryCounter (com.getRetryCounter() + 1);
        }

        const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) resendAfterMs;
        for (;;)
        {
            const auto left = (juce::int32) (deadline - juce::Time::getMillisecondCounter());
            if (com.waitForReply (juce::jmax (0, left)))
                return true;
            if (left <= 0 || threadShouldExit())
                break;
        }
    }

    return false;
}

void TransferThread::countPath()
{
    const int n = ++counter;
    if (n % 10 == 0 && n <= SyncLists::mixingCount)
        progress.store (n / (double) SyncLists::mixingCount);
}

} // namespace orva
