#pragma once

#include "controls/BoundControlList.h"
#include "model/ChangeMessage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <memory>

namespace orva
{

class EffectWindowState;
class EffectSlot;

/** The editor panel of one effect slot: the front of the slot's unit with
    its controls, 758 x 238, made for one type and destroyed with the window
    or when the slot's type changes. */
class EffectContent : public juce::Component
{
public:
    static constexpr int width = 758, height = 238;
    static constexpr int metersPerSlot = 14;

    ~EffectContent() override = default;

    /** A change record or an effect-meter record; true when the
        panel used it. */
    virtual bool handleMessage (const ChangeMessage& message) = 0;
    /** Binds the controls to the slot's parameters for a page (0 ..). */
    virtual void bindSlot (EffectSlot& slot, int page, int type) = 0;

    /** The panel of a type's class; local is what the slot's window keeps
        of its own (the lights and needles of some panels). */
    static std::unique_ptr<EffectContent> create (int type, EffectWindowState& local);

    EffectSlot* getSlot() const noexcept { return slot; }
    int getPage() const noexcept { return page; }
    int getType() const noexcept { return type; }
    BoundControlList& getControls() noexcept { return controls; }

    /** The slot's 14 values in an effect-meter record, or null. */
    const int16_t* slotMeters (const ChangeMessage& message) const noexcept;

protected:
    EffectContent();

    EffectSlot* slot = nullptr;
    int page = 0;
    int type = -1;
    BoundControlList controls;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectContent)
};

} // namespace orva
