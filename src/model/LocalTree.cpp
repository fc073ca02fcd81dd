#include "LocalTree.h"

#include "Cparam.h"
#include "Cprefs.h"
#include "Croot.h"

namespace orva
{

namespace
{
    constexpr int busmasterAtStart = 10; // the main LR layer

    /** Values are stored without the setters while building, so nothing is
        announced; then every one is confirmed. */
    void markValid (Cnode& node)
    {
        if (node.isParameter())
        {
            static_cast<Cparam&> (node).valid.store (true, std::memory_order_relaxed);
            return;
        }

        for (auto* c = node.firstChildOrNull(); c != nullptr; c = node.childAfter (c))
            markValid (*c);
    }

    void linkShortcuts (Clocal& local)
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
        for (int k = 0; k < Csetnetwork::addressTexts; ++k)
        {
            local.lanip[k] = net.lanip[k];
            local.isip[k] = net.isip[k];
        }
        local.prefsCopy = local.setup->prefs;
    }
}

std::unique_ptr<Clocal> buildLocalTree (const Croot* mixer)
{
    auto local = std::make_unique<Clocal>();

    local->setup = local->appendChild (new Csetupnode (Clocal::setupId));
    local->chan = local->appendChild (new Cchannode (Clocal::chanId));
    local->routing = local->appendChild (new Croutnode (Clocal::routingId));
    local->scenes = local->appendChild (new Cscenenode (Clocal::scenesId));
    local->groups = local->appendChild (new Cgroupnode (Clocal::groupsId));

    for (int slot = 0; slot < Clocal::effectSlots; ++slot)
        local->effects[slot] = local->appendChild (new Cfxnode (slot));

    local->sendsolo = local->appendChild (Cparam::integer ("sendsolo", 0, 0, 1));
    local->busmaster = local->appendChild (Cparam::integer ("busmaster", 1, 0, 14));
    local->busmaster->index = busmasterAtStart;
    local->chntab = local->appendChild (Cparam::integer ("chntab", 2, -1, 9));
    local->rta = local->appendChild (new Crtasetup (Clocal::rtaId));
    local->actrecpage = local->appendChild (Cparam::integer ("actrecpage", 3, 0, 1));

    if (mixer != nullptr && mixer->prefs != nullptr)
        local->setup->initialiseMidiSwitches (mixer->prefs->midiconfig->getIndex());

    linkShortcuts (*local);
    markValid (*local);
    local->buildPaths();
    return local;
}

} // namespace orva
