#pragma once

#include "Cchannode.h"
#include "Cfxnode.h"
#include "Cgroupnode.h"
#include "Croutnode.h"
#include "Crtasetup.h"
#include "Cscenenode.h"
#include "Csetnetwork.h"
#include "Csetupnode.h"

#include <atomic>

namespace orva
{

class Cparam;
class Cprefs;

/** The root "local" of the editor's own tree: state that GUI components bind
    to and follow through change messages, never sent to the mixer (its paths
    have no leading '/') and never saved.

    Like the mixer root it owns the change sink through which its changes are
    announced, and keeps direct pointers to the nodes and parameters the GUI
    uses. Built by buildLocalTree.
*/
class Clocal : public Cnode
{
public:
    static constexpr int effectSlots = 4;

    /** Ids of the local group nodes; the effects nodes carry their slot 0..3. */
    enum NodeId { setupId = 10, chanId = 11, routingId = 12, scenesId = 13, groupsId = 14, rtaId = 15 };

    Clocal() noexcept;

    //==============================================================================
    ChangeSink* changeSink() const noexcept override { return sink.load (std::memory_order_acquire); }
    /** Until a sink is set, changes are not announced anywhere. */
    void setChangeSink (ChangeSink* newSink) noexcept { sink.store (newSink, std::memory_order_release); }

    //==============================================================================
    Csetupnode* setup = nullptr;
    Cchannode* chan = nullptr;
    Croutnode* routing = nullptr;
    Cscenenode* scenes = nullptr;
    Cgroupnode* groups = nullptr;
    Cfxnode* effects[effectSlots] {};
    Cparam* sendsolo = nullptr;   // 0..1
    Cparam* busmaster = nullptr;  // layer 0..14, 10 (main LR) at start
    Cparam* chntab = nullptr;     // -1..9
    Crtasetup* rta = nullptr;
    Cparam* actrecpage = nullptr; // 0..1

    // Shortcuts into setup, for the connection code and the setup pages.
    Csetnetwork* network = nullptr;
    Cparam* connect = nullptr;
    Cparam* sync = nullptr;
    Cparam* xname = nullptr;
    Cparam* xmodel = nullptr;
    Cparam* version = nullptr;
    Cparam* status = nullptr;
    Cparam* syncDir = nullptr;
    Cparam* serverv = nullptr;
    Cparam* ipaddr = nullptr;
    Cparam* lanip[Csetnetwork::addressTexts] {};
    Cparam* isip[Csetnetwork::addressTexts] {};
    Cprefs* prefsCopy = nullptr;  // local/setup/-prefs, the setup pages' working copy

private:
    std::atomic<ChangeSink*> sink { nullptr };
};

} // namespace orva
