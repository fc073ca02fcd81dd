#pragma once

#include "TreeNode.h"

#include <atomic>
#include <memory>
#include <string>

namespace orva
{

/** A leaf of the tree holding one value as an integer index.

    The real value, the display text and the wire value are all computed from
    the index by the parameter's law; every change goes through one setter
    that clamps, compares, marks the value valid, notifies the parent and
    announces the change. Values are single aligned words, so readers on other
    threads see either the old or the new index.
*/
class Parameter : public TreeNode
{
public:
    enum Kind
    {
        integerKind = 193,
        enumKind = 194,
        linearKind = 195,
        logKind = 196,
        textKind = 197,
        faderKind = 198,
        levelKind = 199
    };

    enum Unit { unitNone = 0, unitMs, unitS, unitHz, unitDb, unitPercent, unitFt, unitM, unitKHz, unitEmpty };

    /** Suffix that controls append to a value of that unit code. */
    static const char* unitSuffix (int unit) noexcept;

    static constexpr int displayCapacity = 300;

    /** What turns an index into a value and a text. */
    struct Law
    {
        int kind = integerKind;
        int minIndex = 0;
        int maxIndex = 0;
        float low = 0;
        float high = 0;
        const char* format = "%d";
        const char* const* words = nullptr;
        int unit = unitNone;

        float realFor (int i) const noexcept;
        int indexFor (float x) const noexcept;
        int clamp (int i) const noexcept { return i < minIndex ? minIndex : (i > maxIndex ? maxIndex : i); }
        /** The word of index i; empty outside the words. */
        const char* word (int i) const noexcept;
    };

    //==============================================================================
    static Parameter* integer (const char* name, int id, int minValue, int maxValue,
                            const char* format = "%d", int unit = unitNone);
    static Parameter* enumeration (const char* name, int id, int count, const char* const* words);
    template <size_t N>
    static Parameter* enumeration (const char* name, int id, const char* const (&words)[N])
    {
        return enumeration (name, id, (int) N, words);
    }
    static Parameter* text (const char* name, int id, int capacity);
    /** A time of the recorder: Integer min..35999 in seconds, id 2. */
    static Parameter* time (const char* name, int minValue);
    /** Linear (steps > 0), Logarithmic (steps <= 0) or, for a format "#f" or
        "#l", Fader or Level with steps positions. */
    static Parameter* real (const char* name, int id, float low, float high, int steps,
                         const char* format, int unit = unitNone);

    /** The Linear (steps > 0) or Logarithmic (steps <= 0, -steps values)
        law over low..high. */
    static Law realLaw (float low, float high, int steps, const char* format, int unit) noexcept;

    Parameter (const char* name, int kind, int id) noexcept;
    Parameter (int number, const char* numberFormat, int kind, int id) noexcept;

    //==============================================================================
    virtual int formatValue (char* out) const noexcept;
    /** The display text the value would have at index i (a Text parameter
        gives its text). */
    int formatIndex (int i, char* out) const noexcept;
    /** The value as files carry it: the display text, unless that would read
        back as another index (a display rounds to its own resolution), in
        which case a number or "#index" that reads back exactly. */
    int formatForFile (char* out) const noexcept;
    /** The index that text would give this parameter, without setting it;
        false when the text does not read. */
    bool indexForText (const char* text, int length, int& result) const noexcept;
    /** The text of a Text parameter or the word of an Enumeration. For a
        Text parameter this points into the live buffer: read it so only on
        the thread that sets the value, or while no other thread can. Readers
        on other threads use copyText or textCopy. */
    virtual const char* textValue() const noexcept;
    /** The value of textValue, copied under the text value lock so that it
        can be read while another thread sets it; always terminated, cut to
        the capacity. Returns the length copied. */
    int copyText (char* out, int capacity) const noexcept;
    std::string textCopy() const;
    virtual bool parseValue (const char* text, int length) noexcept;
    /** The same for a value the mixer reported as text (a node answer): it is
        shown, never sent back as an edit. */
    bool parseValueFromMixer (const char* text, int length) noexcept { return parse (text, length, true); }
    virtual void stepValue (int delta) noexcept;

    void changed() override;

    //==============================================================================
    void setIndex (int newIndex) noexcept;
    void setReal (float value) noexcept;
    void toggle() noexcept { setIndex (getIndex() == 0 ? 1 : 0); }

    void setIndexFromMixer (int newIndex) noexcept;
    void setNormalizedFromMixer (float normalized) noexcept;
    /** Accepted by Text parameters only. Both text setters keep a control
        character as a blank (no file line can hold one), and a text ends at
        its first NUL. */
    bool setTextFromMixer (const char* newText) noexcept;
    /** Sets a Text value without the placeholder rule of parseValue. */
    bool setText (const char* newText, int length) noexcept;

    /** Posts this parameter's change message again without changing it. */
    void announce() noexcept { announceChange (*this, false); }

    //==============================================================================
    int getIndex() const noexcept { return index.load (std::memory_order_relaxed); }
    bool isValid() const noexcept { return valid.load (std::memory_order_relaxed); }
    float realValue() const noexcept;
    float normalizedValue() const noexcept;
    int positionCount() const noexcept;
    void realRange (float& lowest, float& highest) const noexcept;
    int indexForReal (float value) const noexcept;
    float realForIndex (int i) const noexcept;
    const char* word (int i) const noexcept;
    bool isTextKind() const noexcept { return currentKind() == textKind; }
    bool isEnumKind() const noexcept { return currentKind() == enumKind; }
    bool isIntegerKind() const noexcept { return currentKind() == integerKind; }

    /** The law as one consistent whole. Effect parameters are redefined in
        place while other threads use them, so code that may run beside a
        redefinition reads their law through this, never field by field. */
    Law law() const noexcept;

    static float faderDb (int i, int n) noexcept;
    static int faderIndex (float db, int n) noexcept;

    //==============================================================================
    // The law. Only effect parameters change it after building, through
    // define(); see law().
    int minIndex = 0;
    int maxIndex = 0;
    float low = 0;
    float high = 0; // for Logarithmic the per-step natural-log increment k
    std::atomic<int> index { 0 };
    const char* format = "%d";
    const char* const* words = nullptr;
    std::atomic<bool> valid { false };
    bool noLink = false;
    int unit = unitNone;

protected:
    /** Rewrites kind, range and law in place (effect parameters). Readers on
        other threads see the old law or the new one through law(), never a
        mixture. Calls must not overlap. */
    void define (const Law& newLaw) noexcept;

private:
    bool parse (const char* text, int length, bool fromMixer) noexcept;
    void store (int newIndex, bool fromMixer) noexcept;
    bool storeText (const char* newText, int length, bool fromMixer) noexcept;
    void allocateText (int capacity);

    std::unique_ptr<char[]> textBuffer;
    // Odd while define() rewrites the law.
    std::atomic<unsigned> lawVersion { 0 };
};

/** Whether a switch parameter exists and is on (any index but the first). */
inline bool isOn (const Parameter* p) noexcept
{
    return p != nullptr && p->getIndex() != 0;
}

} // namespace orva
