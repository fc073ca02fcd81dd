/*
 * Assembles the editor's own parameter tree and hands its ownership to the caller. The nodes are
 * appended first, because the later steps work on them: the MIDI switches are filled from the
 * mixer's preferences, shortcuts are set to nodes deeper in the setup branch, every parameter is
 * marked valid, and the paths are built last.
 */
#include "LocalTree.h"

#include "Parameter.h"
#include "MixerPreferences.h"
#include "MixerRoot.h"

namespace orva
{

namespace
{
    constexpr int busmasterAtStart = 10; // the main LR layer

    /** Values are stored without the setters while building, so nothing is
        announced; then every one is confirmed. */
    void markValid (TreeNode& node)
    {
        if (node.isParameter())
        {
            // Relaxed order makes the flag itself atomic but publishes no other data to a second
            // thread.
            static_cast<Parameter&> (node).valid.store (true, std::memory_order_relaxed);
            return;
        }

        for (auto* c = node.firstChildOrNull(); c != nullptr; c = node.childAfter (c))
            markValid (*c);
    }

    // Copies pointers, not parameters: local.sync and local.network->sync are the same object, so
    // a change through one shows through the other. The setup node and its network must exist by
    // now, as both are dereferenced unchecked.
    void linkShortcuts (EditorState& local)
    {
        auto& net = *local.setup->network;
        local.network = &net;
        local.connect = net.connect;
        local.sync = net.sync;
        local.xname = net.xname;
        local.xmodel = net.xmodel;
        local.version = net.version;
        local.status = net.status;
        local.syncDir = net.syncDir;
        local.serverv = net.serverv;
        local.ipaddr = net.ipaddr;
        for (int k = 0; k < NetworkSetupState::addressTexts; ++k)
        {
            local.lanip[k] = net.lanip[k];
            local.isip[k] = net.isip[k];
        }
        local.prefsCopy = local.setup->prefs;
    }
}

std::unique_ptr<EditorState> buildLocalTree (const MixerRoot* mixer)
{
    auto local = std::make_unique<EditorState>();

    local->setup = local->appendChild (new SetupPageState (EditorState::setupId));
    local->chan = local->appendChild (new SelectedStripState (EditorState::chanId));
    local->routing = local->appendChild (new RoutingPageState (EditorState::routingId));
    local->scenes = local->appendChild (new SnapshotPageState (EditorState::scenesId));
    local->groups = local->appendChild (new GroupSwitches (EditorState::groupsId));

    for (int slot = 0; slot < EditorState::effectSlots; ++slot)
        local->effects[slot] = local->appendChild (new EffectWindowState (slot));

    local->sendsolo = local->appendChild (Parameter::integer ("sendsolo", 0, 0, 1));
    local->busmaster = local->appendChild (Parameter::integer ("busmaster", 1, 0, 14));
    // Written to the field directly, so no announcement goes out. The start value must stay within
    // the 0 to 14 given above.
    local->busmaster->index = busmasterAtStart;
    local->chntab = local->appendChild (Parameter::integer ("chntab", 2, -1, 9));
    local->rta = local->appendChild (new AnalyserPageState (EditorState::rtaId));
    local->actrecpage = local->appendChild (Parameter::integer ("actrecpage", 3, 0, 1));

    if (mixer != nullptr && mixer->prefs != nullptr)
        local->setup->initialiseMidiSwitches (mixer->prefs->midiconfig->getIndex());

    linkShortcuts (*local);
    // Has to follow the last appendChild(), since a parameter added afterwards would not be
    // reached by this walk.
    markValid (*local);
    local->buildPaths();
    return local;
}

} // namespace orva
