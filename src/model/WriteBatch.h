#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace orva
{

class Parameter;
class QuestionBox;

/** The writes to the mixer of one load, paste or preset, and what became of
    them.

    UDP loses datagrams without a word, and a lossy link never falls silent,
    so nothing but the mixer's own answer shows that a value arrived. Each
    parameter such an action changes is counted from the moment its change is
    announced until the mixer answered it with the value written (confirmed)
    or the connection gave up on it (unconfirmed); offline nothing is sent,
    and the value is simply applied. Once the action has applied all it will
    apply and no write waits any more, the batch is settled: onSettled runs
    once, on whichever thread settled it, and describe() says what happened.

    A text job (a file) also counts its lines here, so that a progress window
    can show it and its "Cancel" can stop it between two lines.

    Any thread may call. The Scope marks the writes that the calling thread
    makes while it exists as this batch's.
*/
class WriteBatch
{
public:
    /** what names the action in reports: a file name, "Paste", a preset. */
    explicit WriteBatch (std::string what);

    /** While one exists, the local changes made on this thread belong to its
        batch. Scopes nest; the innermost wins. A scope that finishes its
        batch ends its applying as it goes (an action done in one call). */
    class Scope
    {
    public:
        explicit Scope (std::shared_ptr<WriteBatch> batch, bool finishesBatch = false) noexcept;
        ~Scope();
        Scope (const Scope&) = delete;
        Scope& operator= (const Scope&) = delete;

    private:
        std::shared_ptr<WriteBatch> previous;
        std::shared_ptr<WriteBatch> finished;
    };

    static constexpr const char* cancelledTitle = "Load cancelled";

    /** A batch that, once settled short of complete, tells box so under
        title, or under cancelledTitle where a "Cancel" stopped it. The
        report may come on any thread. */
    static std::shared_ptr<WriteBatch> toldTo (QuestionBox& box, std::string what, std::string title);

    /** The batch of the calling thread's innermost scope; null outside one. */
    static const std::shared_ptr<WriteBatch>& current() noexcept;

    //==============================================================================
    /** A change of param was announced for this batch: it waits to be sent. */
    void noted (const Parameter& param);
    /** The mixer answered param with the value written. */
    void confirmed (const Parameter& param);
    /** param was not sent (offline, or no mixer address): nothing to confirm. */
    void notSent (const Parameter& param);
    /** The connection gave up on param: no answer, or the mixer keeps another value. */
    void unconfirmed (const Parameter& param);

    /** The text of a job: lines applied so far out of the whole. */
    void setProgress (int applied, int total) noexcept;
    /** The first line the job did not apply, when it stopped early. */
    void setFirstUnapplied (std::string address);
    /** The action has applied all it will; settles once no write waits. */
    void finishApplying();

    void cancel() noexcept { cancelled.store (true); }
    bool isCancelled() const noexcept { return cancelled.load(); }
    bool isSettled() const;
    bool isApplying() const;

    /** 0..1 of the lines applied; 1 for an action without lines. */
    double getProgress() const noexcept;

    struct Tally
    {
        int written = 0, confirmed = 0, unconfirmed = 0, waiting = 0;
        int linesApplied = 0, lines = 0;
        /** In the order the writes were made. */
        std::string firstUnconfirmed, firstUnapplied;
        bool cancelled = false;

        bool complete() const noexcept { return unconfirmed == 0 && waiting == 0 && ! cancelled; }
    };
    Tally getTally() const;
    const std::string& getName() const noexcept { return name; }

    /** "Scene.scn: 29 of 32 values confirmed by the mixer, 3 not: the first
        /ch/01/mix/fader", with the lines applied when it was cancelled. */
    std::string describe() const;

    /** Runs once when the batch settles. Set it before the action starts. */
    std::function<void (const WriteBatch&)> onSettled;

private:
    enum class State { waiting, confirmed, unconfirmed, notSent };

    void resolve (const Parameter& param, State state);
    bool settledLocked() const noexcept;
    void settleIfDone (std::unique_lock<std::mutex>& lock);

    const std::string name;
    mutable std::mutex lock;
    std::unordered_map<const Parameter*, State> states;
    std::vector<const Parameter*> order; // first write first
    int waiting = 0;
    bool applying = true, settled = false;
    std::string firstUnapplied;
    std::atomic<int> linesApplied { 0 }, lines { 0 };
    std::atomic<bool> cancelled { false };
};

} // namespace orva
