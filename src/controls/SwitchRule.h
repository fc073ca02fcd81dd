#pragma once

namespace orva
{

/** How a switch reads and sets its parameter. Most switches are the whole
    of an on/off parameter; a group switch is one member of a set that a
    single parameter holds, as a bit of a mask or as one of its values.

    A click sends the whole new value of the parameter, so a switch for one
    bit leaves the others as the model holds them. */
struct SwitchRule
{
    enum class Kind
    {
        onOff,    ///< the parameter itself: lit at 1, a click toggles
        flipBit,  ///< bit n of a mask: lit while set, a click flips it alone
        soleBit,  ///< bit n of a mask of one member at most: a click sets it alone, or clears the mask when it was set
        value,    ///< value n of several: lit while held, a click sets n, or 0 when n was held
        choice    ///< value n of several, as a radio: lit while held, a click sets n and a click on the held one keeps it
    };

    Kind kind = Kind::onOff;
    int n = 0;

    static SwitchRule bit (int bit, Kind kind = Kind::flipBit) noexcept { return { kind, bit }; }
    static SwitchRule oneValue (int value) noexcept { return { Kind::value, value }; }
    static SwitchRule choice (int value) noexcept { return { Kind::choice, value }; }

    bool isOnOff() const noexcept { return kind == Kind::onOff; }
    /** Whether the switch is lit while the parameter holds index (not for onOff). */
    bool lights (int index) const noexcept;
    /** The parameter's value after a click on the switch (not for onOff). */
    int afterClick (int index) const noexcept;
};

} // namespace orva
