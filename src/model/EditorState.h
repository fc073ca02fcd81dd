#pragma once

#include "SelectedStripState.h"
#include "EffectWindowState.h"
#include "GroupSwitches.h"
#include "RoutingPageState.h"
#include "AnalyserPageState.h"
#include "SnapshotPageState.h"
#include "NetworkSetupState.h"
#include "SetupPageState.h"

#include <atomic>

namespace orva
{

class Parameter;
class MixerPreferences;

/** The root "local" of the editor's own tree: state that GUI components bind
    to and follow through change messages, never sent to the mixer (its paths
    have no leading '/') and never saved.

    Like the mixer root it owns the change sink through which its changes are
    announced, and keeps direct pointers to the nodes and parameters the GUI
    uses. Built by buildLocalTree.
*/
class EditorState : public TreeNode
{
public:
    static constexpr int effectSlots = 4;

    /** Ids of the local group nodes; the effects nodes carry their slot 0..3. */
    enum NodeId { setupId = 10, chanId = 11, routingId = 12, scenesId = 13, groupsId = 14, rtaId = 15 };

    EditorState() noexcept;

    //==============================================================================
    ChangeSink* changeSink() const noexcept override { return sink.load (std::memory_order_acquire); }
    /** Until a sink is set, changes are not announced anywhere. */
    void setChangeSink (ChangeSink* newSink) noexcept { sink.store (newSink, std::memory_order_release); }

    //==============================================================================
    SetupPageState* setup = nullptr;
    SelectedStripState* chan = nullptr;
    RoutingPageState* routing = nullptr;
    SnapshotPageState* scenes = nullptr;
    GroupSwitches* groups = nullptr;
    EffectWindowState* effects[effectSlots] {};
    Parameter* sendsolo = nullptr;   // 0..1
    Parameter* busmaster = nullptr;  // layer 0..14, 10 (main LR) at start
    Parameter* chntab = nullptr;     // -1..9
    AnalyserPageState* rta = nullptr;
    Parameter* actrecpage = nullptr; // 0..1

    // Shortcuts into setup, for the connection code and the setup pages.
    NetworkSetupState* network = nullptr;
    Parameter* connect = nullptr;
    Parameter* sync = nullptr;
    Parameter* xname = nullptr;
    Parameter* xmodel = nullptr;
    Parameter* version = nullptr;
    Parameter* status = nullptr;
    Parameter* syncDir = nullptr;
    Parameter* serverv = nullptr;
    Parameter* ipaddr = nullptr;
    Parameter* lanip[NetworkSetupState::addressTexts] {};
    Parameter* isip[NetworkSetupState::addressTexts] {};
    MixerPreferences* prefsCopy = nullptr;  // local/setup/-prefs, the setup pages' working copy

private:
    std::atomic<ChangeSink*> sink { nullptr };
};

} // namespace orva
