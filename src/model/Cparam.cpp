/*
 * Converts a leaf's value between its stored integer index and the real, normalized and text
 * forms, by a law chosen from kind. Local and mixer setters both end in store or storeText, which
 * fit the value to its range, skip an unchanged valid one, then notify the parent and announce the
 * change with its origin. Text bytes live in their own buffer under a shared lock, while the index
 * and the valid flag are atomics.
 */
#include "Cparam.h"

#include "TextFormat.h"
#include "TextReader.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>

namespace orva
{

namespace
{
    /** Float to int without undefined behaviour for NaN or huge values; the
        callers clamp the result into the parameter's range. */
    int toIndex (float x) noexcept
    {
        // NaN fails both comparisons below and would reach the cast, so it is caught first; store
        // later clamps the result to minIndex.
        if (std::isnan (x))
            return std::numeric_limits<int>::min();
        // The limit lies just inside the int range of about 2.147e9, so what passes both tests
        // fits the cast.
        if (x >= 2.0e9f)
            return std::numeric_limits<int>::max();
        if (x <= -2.0e9f)
            return std::numeric_limits<int>::min();
        return (int) x; // truncates toward zero
    }

    float logStep (float low, float highValue, int n) noexcept
    {
        // The natural log of the ratio, spread over n intervals: 20 to 20000 with n = 100 gives
        // 6.908 / 100, about 0.069 per index.
        return n > 0 ? (float) std::log ((double) (highValue / low)) / (float) n : 0.0f;
    }

    /** Guards the bytes of every Text buffer: held only while a text is
        compared and copied in, or copied out. Texts change rarely, so one
        lock for all of them costs nothing. */
    std::mutex& textValueLock() noexcept
    {
        static std::mutex lock;
        return lock;
    }
}

const char* Cparam::unitSuffix (int unitCode) noexcept
{
    static const char* const suffixes[] = { " ", " ms", " s", " Hz", " dB", " %", " ft", " m", " kHz", "" };
    return unitCode >= 0 && unitCode < 10 ? suffixes[unitCode] : "";
}

//==============================================================================
Cparam::Cparam (const char* paramName, int paramKind, int paramId) noexcept
    : Cnode (paramName, paramKind, paramId)
{
}

Cparam::Cparam (int number, const char* numberFormat, int paramKind, int paramId) noexcept
    : Cnode (number, numberFormat, paramKind, paramId)
{
}

Cparam* Cparam::integer (const char* paramName, int paramId, int minValue, int maxValue,
                         const char* integerFormat, int unitCode)
{
    auto* p = new Cparam (paramName, integerKind, paramId);
    p->minIndex = minValue;
    p->maxIndex = maxValue;
    // Starts at the lowest value, since zero may lie outside the range.
    p->index = minValue;
    p->format = integerFormat;
    p->unit = unitCode;
    return p;
}

Cparam* Cparam::enumeration (const char* paramName, int paramId, int count, const char* const* wordTable)
{
    auto* p = new Cparam (paramName, enumKind, paramId);
    p->maxIndex = count - 1;
    // Just the pointer is kept, so the table must hold count words and outlive the parameter.
    p->words = wordTable;
    return p;
}

Cparam* Cparam::text (const char* paramName, int paramId, int capacity)
{
    auto* p = new Cparam (paramName, textKind, paramId);
    p->allocateText (capacity);
    return p;
}

Cparam* Cparam::time (const char* paramName, int minValue)
{
    return integer (paramName, 2, minValue, 35999, "%d", unitS);
}

Cparam* Cparam::real (const char* paramName, int paramId, float lowValue, float highValue, int steps,
                      const char* realFormat, int unitCode)
{
    auto* p = new Cparam (paramName, linearKind, paramId);
    p->low = lowValue;
    p->high = highValue;
    p->format = realFormat;
    p->unit = unitCode;

    // A leading # makes the format a tag for the law rather than a pattern to print with;
    // formatValue uses its own patterns for these kinds.
    if (realFormat[0] == '#')
    {
        if (realFormat[1] == 'f')
            p->kind = faderKind;
        else if (realFormat[1] == 'l')
            p->kind = levelKind;
        else
            std::abort(); // a builder asked for a law that does not exist

        // The caller's unit gives way to dB, and low and high play no part in the law, which
        // depends on the index alone.
        p->unit = unitDb;
        p->maxIndex = steps - 1;
    }
    else if (steps > 0)
    {
        // steps counts positions, not intervals: 145 steps give indices 0 to 144.
        p->maxIndex = steps - 1;
    }
    else
    {
        // A negative count asks for the logarithmic law: -201 gives indices 0 to 200.
        p->kind = logKind;
        p->maxIndex = -steps - 1;
        // From here on high holds the log step per index, not the top value; realForIndex and
        // indexForReal rely on that.
        p->high = logStep (lowValue, highValue, p->maxIndex);
    }
    return p;
}

void Cparam::allocateText (int capacity)
{
    maxIndex = capacity;
    // One byte more than the capacity for the terminator; make_unique zeroes the buffer, so the
    // text starts empty.
    textBuffer = std::make_unique<char[]> ((size_t) capacity + 1);
}

void Cparam::define (int newKind, int newMin, int newMax, float newLow, float newHigh,
                     const char* newFormat, const char* const* newWords, int newUnit) noexcept
{
    // The index is kept as it is and nothing is announced, so it can lie outside the new range
    // until a setter clamps it. For logKind, newHigh must already be the log step per index, as
    // real computes it.
    kind = newKind;
    minIndex = newMin;
    maxIndex = newMax;
    low = newLow;
    high = newHigh;
    format = newFormat;
    words = newWords;
    unit = newUnit;
}

//==============================================================================
float Cparam::faderDb (int i, int n) noexcept
{
    if (n <= 0)
        return -144.0f;

    const float x = (float) i;
    const float nf = (float) n;

    // Four straight segments that meet at -10, -30 and -60 dB, finest at the top. With n = 1023
    // the upper three begin at indices 512, 256 and 64, and index 1023 gives +10 dB.
    if (i >= (n + 1) / 2)  return 40.0f * x / nf - 30.0f;
    if (i >= (n + 1) / 4)  return 80.0f * x / nf - 50.0f;
    if (i >= (n + 1) / 16) return 160.0f * x / nf - 70.0f;
    if (i != 0)            return 480.0f * x / nf - 90.0f;
    // Index 0 stands for silence and leaves the line, which would otherwise end at -90 dB.
    return -144.0f;
}

int Cparam::faderIndex (float db, int n) noexcept
{
    const float nf = (float) n;

    // Inverts the segments of faderDb, with 0.5 added to round. For 0 dB and n = 1023 this gives
    // 767.75, so index 767. Above +10 dB the result passes n, and the callers clamp it.
    if (db >= -10.0f) return toIndex (nf * (db + 30.0f) / 40.0f + 0.5f);
    if (db >= -30.0f) return toIndex (nf * (db + 50.0f) / 80.0f + 0.5f);
    if (db >= -60.0f) return toIndex (nf * (db + 70.0f) / 160.0f + 0.5f);
    if (db > -90.0f)  return toIndex (nf * (db + 90.0f) / 480.0f + 0.5f);
    // Reached at -90 dB and below, and by NaN, which fails each comparison above.
    return 0;
}

float Cparam::realForIndex (int i) const noexcept
{
    switch (kind)
    {
        case integerKind:
        case enumKind:
            return (float) i;
        case linearKind:
            // A single position has no interval to divide by and always means low.
            return maxIndex > 0 ? low + (high - low) * (float) i / (float) maxIndex : low;
        case logKind:
            return low * (float) std::exp ((double) (high * (float) i));
        case faderKind:
        case levelKind:
            return faderDb (i, maxIndex);
        default:
            return 0.0f;
    }
}

int Cparam::indexForReal (float x) const noexcept
{
    switch (kind)
    {
        case integerKind:
        case enumKind:
            return toIndex (x + 0.5f);
        case linearKind:
            // Rounds to the nearest step: 0 dB in a range of -12 to 60 with maxIndex 144 gives
            // 24.5, so index 24.
            return high != low ? toIndex ((x - low) * (float) maxIndex / (high - low) + 0.5f) : 0;
        case logKind:
        {
            // The logarithm needs a positive ratio. The test is negated so that a NaN ratio also
            // ends at index 0.
            if (high == 0.0f || low == 0.0f || ! (x / low > 0.0f))
                return 0;
            return toIndex ((float) std::log ((double) (x / low)) / high + 0.5f);
        }
        case faderKind:
        case levelKind:
            return faderIndex (x, maxIndex);
        default:
            // Kinds without a real value answer with the current index.
            return getIndex();
    }
}

float Cparam::realValue() const noexcept
{
    return realForIndex (getIndex());
}

float Cparam::normalizedValue() const noexcept
{
    return maxIndex > 0 ? (float) getIndex() / (float) maxIndex : 0.0f;
}

int Cparam::positionCount() const noexcept
{
    // Integer ranges need not start at 0, so both ends count: -1 to 9 makes 11 positions. For a
    // text the answer is its capacity in bytes.
    switch (kind)
    {
        case integerKind: return maxIndex - minIndex + 1;
        case textKind:    return maxIndex;
        default:          return maxIndex + 1;
    }
}

void Cparam::realRange (float& lowest, float& highest) const noexcept
{
    switch (kind)
    {
        case integerKind:
        case enumKind:
            lowest = (float) minIndex, highest = (float) maxIndex;
            break;
        case linearKind:
            lowest = low, highest = high;
            break;
        case logKind:
            // high is the log step here, so the top value has to be computed from the last index.
            lowest = low, highest = realForIndex (maxIndex);
            break;
        case faderKind:
        case levelKind:
            lowest = -144.0f, highest = 10.0f;
            break;
        default:
            lowest = highest = 0.0f;
            break;
    }
}

const char* Cparam::word (int i) const noexcept
{
    // After define the index can lie beyond the new word table, so it is checked before the
    // lookup.
    if (words == nullptr || i < 0 || i > maxIndex)
        return "";
    return words[i];
}

//==============================================================================
int Cparam::formatValue (char* out) const noexcept
{
    const int i = getIndex();

    switch (kind)
    {
        case integerKind:
            return TextFormat::format (out, displayCapacity, format, { i });
        case enumKind:
            return TextFormat::format (out, displayCapacity, "%s", { word (i) });
        case linearKind:
        case logKind:
            return TextFormat::format (out, displayCapacity, format, { (double) realForIndex (i) });
        case textKind:
            return copyText (out, displayCapacity);
        case faderKind:
        case levelKind:
        {
            const float x = realForIndex (i);
            // The index nearest 0 dB can miss it slightly: 767 of 1023 gives about -0.0098, which
            // the signed pattern would print as -0.0.
            if (x > -0.01f && x < 0.01f)
                return TextFormat::format (out, displayCapacity, "  0.0");
            if (x > -90.0f)
                return TextFormat::format (out, displayCapacity, "%+5.1f", { (double) x });
            // Just index 0 gets here; index 1 of 1023 is already about -89.5 dB.
            return TextFormat::format (out, displayCapacity, "  -oo");
        }
        default:
            out[0] = 0;
            return 0;
    }
}

bool Cparam::indexForText (const char* text, int length, int& result) const noexcept
{
    // Fader texts are padded, as in "  -oo", while the comparisons below need the first character
    // of the value.
    while (length > 0 && TextReader::isBlank (*text))
        ++text, --length;

    // Reads much as parseValue does but stores and announces nothing, so formatForFile can try out
    // a text. result is written only on success.
    switch (kind)
    {
        case integerKind:
        {
            int value = 0;
            if (TextReader::readInteger (text, length, value) == 0)
                return false;
            result = value < minIndex ? minIndex : (value > maxIndex ? maxIndex : value);
            return true;
        }
        case enumKind:
            for (int i = 0; i <= maxIndex; ++i)
            {
                const char* w = word (i);
                if ((int) std::strlen (w) == length && std::strncmp (w, text, (size_t) length) == 0)
                    return (result = i), true;
            }
            return false;
        case faderKind:
        case levelKind:
            if (length >= 3 && std::strncmp (text, "-oo", 3) == 0)
                return (result = 0), true;
            [[fallthrough]];
        case linearKind:
        case logKind:
        {
            double value = 0;
            if (TextReader::readNumber (text, length, value) == 0)
                return false;
            const int i = indexForReal ((float) value);
            result = i < minIndex ? minIndex : (i > maxIndex ? maxIndex : i);
            return true;
        }
        default:
            return false;
    }
}

int Cparam::formatForFile (char* out) const noexcept
{
    // The display text is preferred and replaced only if it does not read back to the same index.
    // out must have room for displayCapacity bytes.
    const int length = formatValue (out);
    const int i = getIndex();

    // Reading clamps, so an index outside the range could not come back from any text; it keeps
    // its display form.
    if (kind == textKind || i < minIndex || i > maxIndex)
        return length;

    int readBack = 0;
    if (indexForText (out, length, readBack) && readBack == i)
        return length;

    // A word that occurs twice in the table reads back as its first position, so the index itself
    // is written, in the # form that parseValue accepts.
    if (kind == enumKind)
        return TextFormat::format (out, displayCapacity, "#%d", { i });
    if (kind == integerKind)
        return TextFormat::format (out, displayCapacity, "%d", { i });

    // More decimals until the text lands on this index again.
    static const char* const precise[] = { "%.2f", "%.3f", "%.4f", "%.5f", "%.6f", "%.8f" };
    int preciseLength = length;
    for (const char* f : precise)
    {
        // With 25001 steps from 0.5 to 3.0, index 5001 is 1.0001: the text 1.000 reads back as
        // 5000, and four decimals are needed to reach 5001.
        preciseLength = TextFormat::format (out, displayCapacity, f, { (double) realForIndex (i) });
        if (indexForText (out, preciseLength, readBack) && readBack == i)
            break;
    }
    // If no pattern reads back exactly, the last and most precise text stands.
    return preciseLength;
}

const char* Cparam::textValue() const noexcept
{
    // This is the live buffer, read without the lock, so its bytes can change while the caller
    // looks at them; copyText gives a stable copy.
    if (kind == textKind && textBuffer != nullptr)
        return textBuffer.get();
    if (kind == enumKind)
        return word (getIndex());
    return "";
}

int Cparam::copyText (char* out, int capacity) const noexcept
{
    if (capacity <= 0)
        return 0;

    // Words come from a table, not from the guarded buffer, so this branch needs no lock.
    if (kind != textKind || textBuffer == nullptr)
    {
        const char* text = textValue();
        int n = 0;
        for (; n < capacity - 1 && text[n] != 0; ++n)
            out[n] = text[n];
        out[n] = 0;
        return n;
    }

    std::lock_guard<std::mutex> lock (textValueLock());
    const char* buffer = textBuffer.get();
    int n = 0;
    for (; n < capacity - 1 && buffer[n] != 0; ++n)
        out[n] = buffer[n];
    out[n] = 0;
    return n;
}

std::string Cparam::textCopy() const
{
    // The extra byte takes the terminator that copyText writes; resize then cuts the string to the
    // copied length.
    std::string text ((size_t) (kind == textKind ? maxIndex : displayCapacity) + 1, '\0');
    text.resize ((size_t) copyText (text.data(), (int) text.size()));
    return text;
}

bool Cparam::parseValue (const char* text, int length) noexcept
{
    // A value that starts with a backslash is accepted without a store, so the parameter keeps
    // what it has.
    if (length > 0 && text[0] == '\\')
        return true;

    switch (kind)
    {
        case integerKind:
        {
            int value = 0;
            // An unreadable integer leaves the value alone and still counts as accepted, unlike
            // the real kinds below.
            if (TextReader::readInteger (text, length, value) > 0)
                setIndex (value);
            return true;
        }

        case enumKind:
        {
            // Selects by index instead of by word: #3 sets index 3, and store clamps a number
            // beyond the table.
            if (length > 0 && text[0] == '#')
            {
                int value = 0;
                if (TextReader::readInteger (text + 1, length - 1, value) == 0)
                    return false;
                setIndex (value);
                return true;
            }

            for (int i = 0; i <= maxIndex; ++i)
            {
                const char* w = word (i);
                // Length and characters must both match, so a word never matches as the mere
                // beginning of a longer one.
                if ((int) std::strlen (w) == length && std::strncmp (w, text, (size_t) length) == 0)
                {
                    setIndex (i);
                    return true;
                }
            }
            return false;
        }

        case textKind:
            return setText (text, length);

        case faderKind:
        case levelKind:
            // Tested before the number reader, because this text means index 0 and not a number.
            if (length >= 3 && std::strncmp (text, "-oo", 3) == 0)
            {
                setIndex (0);
                return true;
            }
            [[fallthrough]];

        case linearKind:
        case logKind:
        {
            double value = 0;
            if (TextReader::readNumber (text, length, value) == 0)
                return false;
            setReal ((float) value);
            return true;
        }

        default:
            return false;
    }
}

void Cparam::stepValue (int delta) noexcept
{
    if (kind == textKind)
        return;
    // Added in 64 bits, so a large delta cannot overflow before the sum is limited to int and then
    // clamped by store.
    const long long target = (long long) getIndex() + delta;
    setIndex ((int) std::max<long long> (std::numeric_limits<int>::min(),
                                         std::min<long long> (std::numeric_limits<int>::max(), target)));
}

void Cparam::changed()
{
    if (parent != nullptr)
    {
        // The parent first learns that something below changed, then which child it was. A
        // parameter not yet in a tree has no parent and tells nobody.
        parent->changed();
        parent->childChanged (id);
    }
}

//==============================================================================
void Cparam::store (int newIndex, bool fromMixer) noexcept
{
    if (kind == textKind)
        return;

    const int clamped = newIndex < minIndex ? minIndex : (newIndex > maxIndex ? maxIndex : newIndex);

    // Repeats stay silent, but a value not yet valid is stored and announced even when the index
    // is equal.
    if (clamped == getIndex() && isValid())
        return;

    // Stored before the notifications, so that whoever reacts to them reads the new value.
    index.store (clamped, std::memory_order_relaxed);
    valid.store (true, std::memory_order_relaxed);
    changed();
    announceChange (*this, fromMixer);
}

void Cparam::setIndex (int newIndex) noexcept            { store (newIndex, false); }
void Cparam::setIndexFromMixer (int newIndex) noexcept   { store (newIndex, true); }
void Cparam::setReal (float value) noexcept              { store (indexForReal (value), false); }

void Cparam::setNormalizedFromMixer (float normalized) noexcept
{
    // The extra half index keeps a fraction that is slightly low from truncating to the index
    // below: 24/144 becomes 24.08 and gives 24, and 1.0 becomes 144.5 and gives 144.
    store (toIndex (normalized * ((float) maxIndex + 0.5f)), true);
}

bool Cparam::storeText (const char* newText, int length, bool fromMixer) noexcept
{
    if (kind != textKind || textBuffer == nullptr)
        return false;

    // A longer text is cut to the capacity, and this still counts as success.
    const int n = length < maxIndex ? length : maxIndex;

    {
        // Only the compare and the copy are guarded; nothing is notified
        // while the lock is held.
        std::lock_guard<std::mutex> lock (textValueLock());
        char* buffer = textBuffer.get();

        // newText need not be terminated, so n bounds the comparison. The zero at n rules out a
        // longer stored text, such as "Kick 2" against "Kick", and the length test a shorter one
        // when newText contains a zero byte.
        if (isValid() && std::strncmp (buffer, newText, (size_t) n) == 0 && buffer[n] == 0
            && (int) std::strlen (buffer) == n)
            return true;

        // memmove allows newText to point into this same buffer, as a pointer from textValue does.
        std::memmove (buffer, newText, (size_t) n);
        buffer[n] = 0;
    }

    valid.store (true, std::memory_order_relaxed);
    // A handler may call copyText, which takes the same non-recursive mutex and would deadlock if
    // this ran inside the block above.
    changed();
    announceChange (*this, fromMixer);
    return true;
}

bool Cparam::setText (const char* newText, int length) noexcept
{
    return storeText (newText, length, false);
}

bool Cparam::setTextFromMixer (const char* newText) noexcept
{
    int length = 0;
    // Stops one byte past the capacity at the latest; storeText cuts that byte off, and it refuses
    // kinds whose maxIndex is not a text length.
    while (length <= maxIndex && newText[length] != 0)
        ++length;
    return storeText (newText, length, true);
}

} // namespace orva
