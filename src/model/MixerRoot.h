#pragma once

#include "EditObserver.h"
#include "Strip.h"
#include "DcaGroup.h"
#include "EffectSlot.h"
#include "HeadAmp.h"
#include "RoutedOutput.h"

#include <atomic>

namespace orva
{

class MixerActions;
class MixerConfig;
class EditorPreferences;
class MixerPreferences;
class SnapshotStore;
class MixerStatus;

/** The root "/" of the mixer tree.

    It owns the change sink through which every change of the tree is
    announced, the model class of the mixer in use, and direct pointers to the
    nodes that code reaches without a path lookup.
*/
class MixerRoot : public TreeNode
{
public:
    static constexpr int modelClassCount = 4;

    MixerRoot() noexcept;

    //==============================================================================
    ChangeSink* changeSink() const noexcept override { return sink.load (std::memory_order_acquire); }
    /** Until a sink is set, changes are not announced anywhere. */
    void setChangeSink (ChangeSink* newSink) noexcept { sink.store (newSink, std::memory_order_release); }

    EditObserver* editObserver() const noexcept override { return observer.load (std::memory_order_acquire); }
    /** Null stops telling anyone of local edits. */
    void setEditObserver (EditObserver* o) noexcept { observer.store (o, std::memory_order_release); }

    //==============================================================================
    /** Sets the model class from the model name a mixer reports. Known names
        and names of at most one character set it (and return true); any other
        name leaves it unchanged. */
    bool setModelFromName (const char* modelName) noexcept;

    /** The head amp (0..23) that feeds an input channel whose source is the
        insrc index given, under that model class; -1 when none does. */
    static int headAmpOf (int modelClass, int inputSource) noexcept;

    /** Model class 0..3 of the mixer in use (or the one edited offline). */
    std::atomic<int> modelClass { 0 };

    //==============================================================================
    Strip* channels[Strip::count] {};  // by strip index
    DcaGroup* dcas[DcaGroup::count] {};
    EffectSlot* fxUnits[EffectSlot::count] {};
    RoutedOutput* outputs[RoutedOutput::count] {};   // by output id
    HeadAmp* headAmps[HeadAmp::count] {};  // /headamp/01 first
    MixerConfig* config = nullptr;
    MixerPreferences* prefs = nullptr;
    MixerStatus* stat = nullptr;
    SnapshotStore* snap = nullptr;
    MixerActions* action = nullptr;
    EditorPreferences* localPrefs = nullptr;

private:
    std::atomic<ChangeSink*> sink { nullptr };
    std::atomic<EditObserver*> observer { nullptr };
};

} // namespace orva
