/*
 * Assembles a whole mixer tree under a fresh root and leaves typed pointers to its parts in the
 * root. buildMixerTree() appends the config, the strips, the other groups and the status and
 * preference nodes in turn. The helpers store what appendChild() returns in flat arrays such as
 * root.channels, so other code can reach a strip by index without walking the tree. Steps depend
 * on each other: linking strips needs both the config and the strips, and paths are built once
 * everything is attached.
 */
#include "MixerTree.h"

#include "MixerActions.h"
#include "MixerConfig.h"
#include "EditorPreferences.h"
#include "MixerPreferences.h"
#include "SnapshotStore.h"
#include "MixerStatus.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    TreeNode* addContainer (TreeNode& parent, const char* name)
    {
        return parent.appendChild (new TreeNode (name, NodeKind::container, 0));
    }

    // A strip carries two numbers: number counts from 1 within its group and goes with the format
    // into the name ("%02d" makes 1 into "01"), while a is its place in root.channels across all
    // groups. The third bus has number 3 but index firstBus + 2.
    void addChannel (MixerRoot& root, TreeNode& parent, int number, const char* numberFormat, int a)
    {
        root.channels[a] = parent.appendChild (new Strip (number, numberFormat, a));
    }

    void addStrips (MixerRoot& root)
    {
        auto* ch = addContainer (root, "ch");
        for (int i = 0; i < Strip::inputCount; ++i)
            addChannel (root, *ch, i + 1, "%02d", Strip::firstInput + i);

        auto* rtn = addContainer (root, "rtn");
        // The aux return has a fixed name instead of a number, so it bypasses addChannel() and
        // fills its slot in root.channels here.
        root.channels[Strip::auxReturn] = rtn->appendChild (new Strip ("aux", Strip::auxReturn));
        for (int i = 0; i < EffectSlot::count; ++i)
            addChannel (root, *rtn, i + 1, "%1d", Strip::firstFxReturn + i);

        auto* bus = addContainer (root, "bus");
        for (int i = 0; i < Strip::busCount; ++i)
            addChannel (root, *bus, i + 1, "%1d", Strip::firstBus + i);

        auto* fxsend = addContainer (root, "fxsend");
        for (int i = 0; i < EffectSlot::count; ++i)
            addChannel (root, *fxsend, i + 1, "%1d", Strip::firstFxSend + i);

        root.channels[Strip::mainLR] = root.appendChild (new Strip ("lr", Strip::mainLR));
    }

    /** Both strips of a pair share one link switch, so either side finds it. */
    void linkStereoPairs (MixerRoot& root)
    {
        // Integer division gives neighbours the same switch: inputs 4 and 5 both get chlinks[2].
        // The strips and root.config must exist by now, since both are dereferenced.
        for (int i = 0; i < Strip::inputCount; ++i)
            root.channels[Strip::firstInput + i]->link = root.config->chlinks[i / 2];

        for (int i = 0; i < Strip::busCount; ++i)
            root.channels[Strip::firstBus + i]->link = root.config->buslinks[i / 2];
    }

    void addDcas (MixerRoot& root)
    {
        auto* dca = addContainer (root, "dca");
        for (int k = 0; k < DcaGroup::count; ++k)
            root.dcas[k] = dca->appendChild (new DcaGroup (k));
    }

    void addEffects (MixerRoot& root)
    {
        auto* fx = addContainer (root, "fx");
        for (int unit = 0; unit < EffectSlot::count; ++unit)
            root.fxUnits[unit] = fx->appendChild (new EffectSlot (unit));
    }

    // firstId places the group in root.outputs, which holds the outputs of all four groups. Each
    // output gets its number within the group, from 1, and its overall id, which is also its array
    // index.
    void addOutputGroup (MixerRoot& root, TreeNode& routing, const char* name, int firstId, int count)
    {
        auto* group = addContainer (routing, name);
        for (int i = 0; i < count; ++i)
            root.outputs[firstId + i] = group->appendChild (new RoutedOutput (i + 1, firstId + i));
    }

    void addRouting (MixerRoot& root)
    {
        auto* routing = addContainer (root, "routing");
        addOutputGroup (root, *routing, "main", RoutedOutput::firstMain, RoutedOutput::mainCount);
        addOutputGroup (root, *routing, "aux", RoutedOutput::firstAux, RoutedOutput::auxCount);
        addOutputGroup (root, *routing, "loom", RoutedOutput::firstLoom, RoutedOutput::loomCount);
        addOutputGroup (root, *routing, "usb", RoutedOutput::firstUsb, RoutedOutput::usbCount);
    }

    void addHeadAmps (MixerRoot& root)
    {
        auto* headamp = addContainer (root, "headamp");
        for (int i = 0; i < HeadAmp::count; ++i)
            root.headAmps[i] = headamp->appendChild (new HeadAmp (i + 1));
    }
}

std::unique_ptr<MixerRoot> buildMixerTree()
{
    auto root = std::make_unique<MixerRoot>();

    // The config comes first because linkStereoPairs() takes the link switches from it.
    root->config = root->appendChild (new MixerConfig());
    addStrips (*root);
    linkStereoPairs (*root);
    addDcas (*root);
    addEffects (*root);
    addRouting (*root);
    addHeadAmps (*root);
    root->prefs = root->appendChild (new MixerPreferences());
    root->stat = root->appendChild (new MixerStatus());
    root->snap = root->appendChild (new SnapshotStore());
    root->action = root->appendChild (new MixerActions());
    root->localPrefs = root->appendChild (new EditorPreferences());

    // Runs after the last append so that the finished tree is covered; a new section belongs above
    // this call.
    root->buildPaths();
    return root;
}

} // namespace orva
