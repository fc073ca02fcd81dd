#pragma once

#include "Cchannel.h"
#include "Cdca.h"
#include "Cfxunit.h"
#include "Cheadamp.h"
#include "Coutputs.h"

#include <atomic>

namespace orva
{

class Caction;
class Cconfig;
class Clocalprefs;
class Cprefs;
class Csnapshot;
class Cstate;

/** The root "/" of the mixer tree.

    It owns the change sink through which every change of the tree is
    announced, the model class of the mixer in use, and direct pointers to the
    nodes that code reaches without a path lookup.
*/
class Croot : public Cnode
{
public:
    static constexpr int modelClassCount = 4;

    Croot() noexcept;

    //==============================================================================
    ChangeSink* changeSink() const noexcept override { return sink.load (std::memory_order_acquire); }
    /** Until a sink is set, changes are not announced anywhere. */
    void setChangeSink (ChangeSink* newSink) noexcept { sink.store (newSink, std::memory_order_release); }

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
    Cchannel* channels[Cchannel::count] {};  // by strip index
    Cdca* dcas[Cdca::count] {};
    Cfxunit* fxUnits[Cfxunit::count] {};
    Coutputs* outputs[Coutputs::count] {};   // by output id
    Cheadamp* headAmps[Cheadamp::count] {};  // /headamp/01 first
    Cconfig* config = nullptr;
    Cprefs* prefs = nullptr;
    Cstate* stat = nullptr;
    Csnapshot* snap = nullptr;
    Caction* action = nullptr;
    Clocalprefs* localPrefs = nullptr;

private:
    std::atomic<ChangeSink*> sink { nullptr };
};

} // namespace orva
