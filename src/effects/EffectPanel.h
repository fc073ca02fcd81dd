#pragma once

#include "EffectContent.h"
#include "EffectPanelTable.h"

#include <vector>

namespace orva
{

class BoundControl;
class Parameter;

/** The panel of every type whose front differs from the others only in
    data: the controls its row of the panel table places, each bound to the
    slot's parameter at the page's offset, with the parameter's name and
    value printed under it. Classes with meters or displays of their own
    derive from it. */
class EffectPanel : public EffectContent
{
public:
    /** A slot's meter values: 2048 is full scale (1.0), and the gain
        reductions of the dynamics types start at the third value. */
    static constexpr float meterScale = 0.000488f;
    static constexpr int firstReduction = 2;

    explicit EffectPanel (int type);
    ~EffectPanel() override;

    bool handleMessage (const ChangeMessage& message) override;
    void bindSlot (EffectSlot& slot, int page, int type) override;

    void paint (juce::Graphics&) override;

    /** The control that shows the parameter with this index (from 0) on the
        page shown; null when none does. */
    juce::Component* controlFor (int parameterIndex) const noexcept;
    /** The component of place k of the panel table and its place. */
    int controlCount() const noexcept { return (int) items.size(); }
    juce::Component& control (int k) const noexcept { return *items[(size_t) k].component; }
    const EffectPanelTable::Place& place (int k) const noexcept { return items[(size_t) k].place; }

protected:
    /** The control at place k prints only its name: a display of the class
        shows its value. */
    void leaveOutValue (int k) noexcept { items[(size_t) k].printsValue = false; }
    /** The slot's parameter whose name is this, -1 when the type has none. */
    int parameterNamed (const char* name) const noexcept;

private:
    struct Item
    {
        EffectPanelTable::Place place;
        std::unique_ptr<juce::Component> component;
        BoundControl* control = nullptr;
        bool printsValue = true;
    };

    static std::unique_ptr<juce::Component> makeControl (const EffectPanelTable::Place& p);
    /** The index (from 0) of one of the slot's parameters; -1 for another. */
    int indexOf (const Parameter& param) const noexcept;

    std::vector<Item> items;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectPanel)
};

} // namespace orva
