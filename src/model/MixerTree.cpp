#include "MixerTree.h"

#include "Caction.h"
#include "Cconfig.h"
#include "Clocalprefs.h"
#include "Cprefs.h"
#include "Csnapshot.h"
#include "Cstate.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    Cnode* addContainer (Cnode& parent, const char* name)
    {
        return parent.appendChild (new Cnode (name, NodeKind::container, 0));
    }

    void addChannel (Croot& root, Cnode& parent, int number, const char* numberFormat, int a)
    {
        root.channels[a] = parent.appendChild (new Cchannel (number, numberFormat, a));
    }

    void addStrips (Croot& root)
    {
        auto* ch = addContainer (root, "ch");
        for (int i = 0; i < Cchannel::inputCount; ++i)
            addChannel (root, *ch, i + 1, "%02d", Cchannel::firstInput + i);

        auto* rtn = addContainer (root, "rtn");
        root.channels[Cchannel::auxReturn] = rtn->appendChild (new Cchannel ("aux", Cchannel::auxReturn));
        for (int i = 0; i < Cfxunit::count; ++i)
            addChannel (root, *rtn, i + 1, "%1d", Cchannel::firstFxReturn + i);

        auto* bus = addContainer (root, "bus");
        for (int i = 0; i < Cchannel::busCount; ++i)
            addChannel (root, *bus, i + 1, "%1d", Cchannel::firstBus + i);

        auto* fxsend = addContainer (root, "fxsend");
        for (int i = 0; i < Cfxunit::count; ++i)
            addChannel (root, *fxsend, i + 1, "%1d", Cchannel::firstFxSend + i);

        root.channels[Cchannel::mainLR] = root.appendChild (new Cchannel ("lr", Cchannel::mainLR));
    }

    /** Both strips of a pair share one link switch, so either side finds it. */
    void linkStereoPairs (Croot& root)
    {
        for (int i = 0; i < Cchannel::inputCount; ++i)
            root.channels[Cchannel::firstInput + i]->link = root.config->chlinks[i / 2];

        for (int i = 0; i < Cchannel::busCount; ++i)
            root.channels[Cchannel::firstBus + i]->link = root.config->buslinks[i / 2];
    }

    void addDcas (Croot& root)
    {
        auto* dca = addContainer (root, "dca");
        for (int k = 0; k < Cdca::count; ++k)
            root.dcas[k] = dca->appendChild (new Cdca (k));
    }

    void addEffects (Croot& root)
    {
        auto* fx = addContainer (root, "fx");
        for (int unit = 0; unit < Cfxunit::count; ++unit)
            root.fxUnits[unit] = fx->appendChild (new Cfxunit (unit));
    }

    void addOutputGroup (Croot& root, Cnode& routing, const char* name, int firstId, int count)
    {
        auto* group = addContainer (routing, name);
        for (int i = 0; i < count; ++i)
            root.outputs[firstId + i] = group->appendChild (new Coutputs (i + 1, firstId + i));
    }

    void addRouting (Croot& root)
    {
        auto* routing = addContainer (root, "routing");
        addOutputGroup (root, *routing, "main", Coutputs::firstMain, Coutputs::mainCount);
        addOutputGroup (root, *routing, "aux", Coutputs::firstAux, Coutputs::auxCount);
        addOutputGroup (root, *routing, "loom", Coutputs::firstLoom, Coutputs::loomCount);
        addOutputGroup (root, *routing, "usb", Coutputs::firstUsb, Coutputs::usbCount);
    }

    void addHeadAmps (Croot& root)
    {
        auto* headamp = addContainer (root, "headamp");
        for (int i = 0; i < Cheadamp::count; ++i)
            root.headAmps[i] = headamp->appendChild (new Cheadamp (i + 1));
    }
}

std::unique_ptr<Croot> buildMixerTree()
{
    auto root = std::make_unique<Croot>();

    root->config = root->appendChild (new Cconfig());
    addStrips (*root);
    linkStereoPairs (*root);
    addDcas (*root);
    addEffects (*root);
    addRouting (*root);
    addHeadAmps (*root);
    root->prefs = root->appendChild (new Cprefs());
    root->stat = root->appendChild (new Cstate());
    root->snap = root->appendChild (new Csnapshot());
    root->action = root->appendChild (new Caction());
    root->localPrefs = root->appendChild (new Clocalprefs());

    root->buildPaths();
    return root;
}

} // namespace orva
