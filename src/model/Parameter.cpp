/*
 * Converts a parameter's integer index to real numbers, display text and file text and back, and
 * passes on its changes. The conversions work on one snapshot taken by law(), because define() may
 * rewrite the fields while other threads read them. Every number, whether typed, stepped or
 * reported by the mixer, ends in store(), and every text in storeText(). Both skip a valid value
 * that stays the same; otherwise they write it, mark it valid, notify the parent, announce it and,
 * for local changes only, tell the edit observer. One lock guards the bytes of the text buffers.
 */
#include "Parameter.h"

#include "EditObserver.h"
#include "TextFormat.h"
#include "TextReader.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <thread>

namespace orva
{

namespace
{
    /** Float to int without undefined behaviour for NaN or huge values; the
        callers clamp the result into the parameter's range. */
    int toIndex (float x) noexcept
    {
        // NaN fails both comparisons below and would reach the cast, so it is sorted out first.
        if (std::isnan (x))
            return std::numeric_limits<int>::min();
        // The limit lies below the largest int because a float cannot hold 2147483647 exactly; it
        // would round up to 2147483648, which no longer fits an int.
        if (x >= 2.0e9f)
            return std::numeric_limits<int>::max();
        if (x <= -2.0e9f)
            return std::numeric_limits<int>::min();
        return (int) x; // truncates toward zero
    }

    // The natural-log increment per index, kept in the law's high field. With 20 to 20000 and n =
    // 200 it is ln(1000) / 200 = 0.03454, so index 100 gives 20 * exp(3.454), about 632. A law
    // with a single position gets 0, which indexFor tests before dividing.
    float logStep (float low, float highValue, int n) noexcept
    {
        return n > 0 ? (float) std::log ((double) (highValue / low)) / (float) n : 0.0f;
    }

    /** The law's fields are plain members that effect parameters rewrite
        while other threads read them: every such access is atomic. */
    template <typename T>
    T loadField (const T& field) noexcept
    {
        // atomic_ref takes no const object, hence the cast; nothing is written through it. Relaxed
        // order is enough because law() and define() order the accesses with their fences.
        return std::atomic_ref<T> (const_cast<T&> (field)).load (std::memory_order_relaxed);
    }

    template <typename T>
    void storeField (T& field, T value) noexcept
    {
        std::atomic_ref<T> (field).store (value, std::memory_order_relaxed);
    }

    /** The index of the word that text is, exactly; -1 for none. */
    int wordIndex (const Parameter::Law& l, const char* text, int length) noexcept
    {
        // The lowest index wins when a table holds the same word twice; formatForFile then writes
        // the later one as "#index".
        for (int i = 0; i <= l.maxIndex; ++i)
        {
            const char* w = l.word (i);
            // The text need not be terminated, so the lengths are compared first; this also keeps
            // "Ch1" from matching "Ch10".
            if ((int) std::strlen (w) == length && std::strncmp (w, text, (size_t) length) == 0)
                return i;
        }
        return -1;
    }

    bool isControl (char c) noexcept
    {
        // The cast matters where char is signed: bytes from 128 up, as in UTF-8 names, would
        // otherwise be negative and count as control characters.
        return (unsigned char) c < 32 || c == 127;
    }

    /** What a text keeps of character c: a control character becomes a
        blank, so that words a line feed or tab kept apart stay apart. */
    char cleanCharacter (char c) noexcept
    {
        return isControl (c) ? ' ' : c;
    }

    /** Whether text, once cleaned, is what buffer holds. */
    bool sameCleanText (const char* buffer, const char* text, int length) noexcept
    {
        for (int k = 0; k < length; ++k)
            if (buffer[k] != cleanCharacter (text[k]))
                return false;
        // Catches a stored text that is longer, such as "Drums" against "Dr". A shorter one has
        // already failed in the loop, since its NUL never equals a cleaned character.
        return buffer[length] == 0;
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

// The table follows the order of the Unit enumeration, so unitHz (3) gives " Hz". A new unit needs
// an entry here and a higher bound below. unitNone gives a single blank; unitEmpty and codes
// outside the table give nothing.
const char* Parameter::unitSuffix (int unitCode) noexcept
{
    static const char* const suffixes[] = { " ", " ms", " s", " Hz", " dB", " %", " ft", " m", " kHz", "" };
    return unitCode >= 0 && unitCode < 10 ? suffixes[unitCode] : "";
}

//==============================================================================
Parameter::Parameter (const char* paramName, int paramKind, int paramId) noexcept
    : TreeNode (paramName, paramKind, paramId)
{
}

Parameter::Parameter (int number, const char* numberFormat, int paramKind, int paramId) noexcept
    : TreeNode (number, numberFormat, paramKind, paramId)
{
}

Parameter* Parameter::integer (const char* paramName, int paramId, int minValue, int maxValue,
                         const char* integerFormat, int unitCode)
{
    auto* p = new Parameter (paramName, integerKind, paramId);
    p->minIndex = minValue;
    p->maxIndex = maxValue;
    // The index starts at the minimum, because the default 0 may lie outside the range. The value
    // still counts as unconfirmed until something sets it.
    p->index = minValue;
    p->format = integerFormat;
    p->unit = unitCode;
    return p;
}

Parameter* Parameter::enumeration (const char* paramName, int paramId, int count, const char* const* wordTable)
{
    auto* p = new Parameter (paramName, enumKind, paramId);
    p->maxIndex = count - 1;
    // Only the pointer is kept, so the table must outlive the parameter.
    p->words = wordTable;
    return p;
}

Parameter* Parameter::text (const char* paramName, int paramId, int capacity)
{
    auto* p = new Parameter (paramName, textKind, paramId);
    p->allocateText (capacity);
    return p;
}

Parameter* Parameter::time (const char* paramName, int minValue)
{
    // The top is 9 h 59 min 59 s: 32400 + 3540 + 59 = 35999 seconds.
    return integer (paramName, 2, minValue, 35999, "%d", unitS);
}

Parameter::Law Parameter::realLaw (float lowValue, float highValue, int steps, const char* realFormat, int unitCode) noexcept
{
    // Both branches turn a number of positions into a last index: 101 steps give indices 0..100,
    // and -201 steps a logarithmic law with 0..200. The logarithmic law carries the increment, not
    // the upper value, in its high field.
    if (steps > 0)
        return { linearKind, 0, steps - 1, lowValue, highValue, realFormat, nullptr, unitCode };

    const int n = -steps - 1;
    return { logKind, 0, n, lowValue, logStep (lowValue, highValue, n), realFormat, nullptr, unitCode };
}

Parameter* Parameter::real (const char* paramName, int paramId, float lowValue, float highValue, int steps,
                      const char* realFormat, int unitCode)
{
    auto* p = new Parameter (paramName, linearKind, paramId);

    // The '#' formats select a law and are never used for printing. Such a parameter is in dB
    // whatever unit is passed, and its values come from faderDb, which does not look at low and
    // high.
    if (realFormat[0] == '#')
    {
        if (realFormat[1] == 'f')
            p->kind = faderKind;
        else if (realFormat[1] == 'l')
            p->kind = levelKind;
        else
            std::abort(); // a builder asked for a law that does not exist

        p->low = lowValue;
        p->high = highValue;
        p->format = realFormat;
        p->unit = unitDb;
        p->maxIndex = steps - 1;
        return p;
    }

    p->define (realLaw (lowValue, highValue, steps, realFormat, unitCode));
    return p;
}

// For a text, maxIndex is the capacity in characters; the extra byte holds the terminator.
// make_unique zeroes the array, so the text can be read as empty before it is first set.
void Parameter::allocateText (int capacity)
{
    maxIndex = capacity;
    textBuffer = std::make_unique<char[]> ((size_t) capacity + 1);
}

Parameter::Law Parameter::law() const noexcept
{
    // A sequence lock: the law read is kept only when no redefinition
    // began or ended meanwhile.
    for (;;)
    {
        const unsigned before = lawVersion.load (std::memory_order_acquire);
        // An odd version means define() is in the middle of rewriting, so copying now would be
        // wasted.
        if ((before & 1) == 0)
        {
            const Law l { loadField (kind), loadField (minIndex), loadField (maxIndex), loadField (low),
                          loadField (high), loadField (format), loadField (words), loadField (unit) };
            // Keeps the field reads above from moving behind the second look at the version. If
            // the version went from 4 to 5 or 6 meanwhile, the copy may mix two laws and is thrown
            // away.
            std::atomic_thread_fence (std::memory_order_acquire);
            if (lawVersion.load (std::memory_order_relaxed) == before)
                return l;
        }
        std::this_thread::yield();
    }
}

void Parameter::define (const Law& l) noexcept
{
    // The version is read and written back in two steps, not as one atomic increment, which is why
    // two calls must never overlap.
    const unsigned version = lawVersion.load (std::memory_order_relaxed);
    lawVersion.store (version + 1, std::memory_order_relaxed);
    // Pairs with the acquire fence in law(): a reader that picked up any of the new fields also
    // finds the version changed and tries again.
    std::atomic_thread_fence (std::memory_order_release);

    storeField (kind, l.kind);
    storeField (minIndex, l.minIndex);
    storeField (maxIndex, l.maxIndex);
    storeField (low, l.low);
    storeField (high, l.high);
    storeField (format, l.format);
    storeField (words, l.words);
    storeField (unit, l.unit);

    lawVersion.store (version + 2, std::memory_order_release);
}

//==============================================================================
float Parameter::faderDb (int i, int n) noexcept
{
    if (n <= 0)
        return -144.0f;

    const float x = (float) i;
    const float nf = (float) n;

    // Four straight pieces that meet near -10, -30 and -60 dB, steeper toward the bottom. With n =
    // 1023 they start at indices 512, 256, 64 and 1; index 1023 gives +10 dB, index 1 about -89.5
    // dB, and index 0 stands for silence at -144. The breakpoints must match those of faderIndex.
    if (i >= (n + 1) / 2)  return 40.0f * x / nf - 30.0f;
    if (i >= (n + 1) / 4)  return 80.0f * x / nf - 50.0f;
    if (i >= (n + 1) / 16) return 160.0f * x / nf - 70.0f;
    if (i != 0)            return 480.0f * x / nf - 90.0f;
    return -144.0f;
}

int Parameter::faderIndex (float db, int n) noexcept
{
    const float nf = (float) n;

    // The pieces of faderDb solved for the index, with 0.5 added to round. For 0 dB and n = 1023
    // this is 1023 * 30 / 40 + 0.5 = 767.75, so index 767. Levels above +10 dB give an index past
    // n, which callers must clamp. NaN fails every test and gives 0.
    if (db >= -10.0f) return toIndex (nf * (db + 30.0f) / 40.0f + 0.5f);
    if (db >= -30.0f) return toIndex (nf * (db + 50.0f) / 80.0f + 0.5f);
    if (db >= -60.0f) return toIndex (nf * (db + 70.0f) / 160.0f + 0.5f);
    if (db > -90.0f)  return toIndex (nf * (db + 90.0f) / 480.0f + 0.5f);
    return 0;
}

// Does not check the index: outside the range the linear and logarithmic laws simply extrapolate.
float Parameter::Law::realFor (int i) const noexcept
{
    switch (kind)
    {
        case integerKind:
        case enumKind:
            return (float) i;
        case linearKind:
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

// The result is not clamped to the range; store() and indexForText do that.
int Parameter::Law::indexFor (float x) const noexcept
{
    switch (kind)
    {
        case integerKind:
        case enumKind:
            return toIndex (x + 0.5f);
        case linearKind:
            return high != low ? toIndex ((x - low) * (float) maxIndex / (high - low) + 0.5f) : 0;
        case logKind:
        {
            // Prevents a division by a zero increment or a zero low, and a logarithm of zero or
            // less. The negated comparison also catches NaN.
            if (high == 0.0f || low == 0.0f || ! (x / low > 0.0f))
                return 0;
            return toIndex ((float) std::log ((double) (x / low)) / high + 0.5f);
        }
        case faderKind:
        case levelKind:
            return faderIndex (x, maxIndex);
        default:
            return minIndex;
    }
}

const char* Parameter::Law::word (int i) const noexcept
{
    if (kind != enumKind || words == nullptr || i < 0 || i > maxIndex)
        return "";
    return words[i];
}

float Parameter::realForIndex (int i) const noexcept
{
    return law().realFor (i);
}

int Parameter::indexForReal (float x) const noexcept
{
    return law().indexFor (x);
}

float Parameter::realValue() const noexcept
{
    return law().realFor (getIndex());
}

float Parameter::normalizedValue() const noexcept
{
    // A range that ends at 0 gives 0 instead of a division by zero.
    const int n = law().maxIndex;
    return n > 0 ? (float) getIndex() / (float) n : 0.0f;
}

int Parameter::positionCount() const noexcept
{
    const Law l = law();
    switch (l.kind)
    {
        case integerKind: return l.maxIndex - l.minIndex + 1;
        // For a text this is its capacity in characters, not a number of values.
        case textKind:    return l.maxIndex;
        default:          return l.maxIndex + 1;
    }
}

void Parameter::realRange (float& lowest, float& highest) const noexcept
{
    const Law l = law();
    switch (l.kind)
    {
        case integerKind:
        case enumKind:
            lowest = (float) l.minIndex, highest = (float) l.maxIndex;
            break;
        case linearKind:
            lowest = l.low, highest = l.high;
            break;
        case logKind:
            // The high field holds the increment here, so the upper end has to be computed from
            // the last index.
            lowest = l.low, highest = l.realFor (l.maxIndex);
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

const char* Parameter::word (int i) const noexcept
{
    return law().word (i);
}

//==============================================================================
int Parameter::formatValue (char* out) const noexcept
{
    return formatIndex (getIndex(), out);
}

int Parameter::formatIndex (int i, char* out) const noexcept
{
    const Law l = law();

    switch (l.kind)
    {
        case integerKind:
            return TextFormat::format (out, displayCapacity, l.format, { i });
        case enumKind:
            return TextFormat::format (out, displayCapacity, "%s", { l.word (i) });
        case linearKind:
        case logKind:
            return TextFormat::format (out, displayCapacity, l.format, { (double) l.realFor (i) });
        case textKind:
            return copyText (out, displayCapacity);
        case faderKind:
        case levelKind:
        {
            const float x = l.realFor (i);
            // The nearest index to 0 dB may miss it slightly: with n = 1023 index 767 gives
            // -0.0098 dB, which "%+5.1f" would show as "-0.0". The window shows a plain zero
            // without a sign.
            if (x > -0.01f && x < 0.01f)
                return TextFormat::format (out, displayCapacity, "  0.0");
            if (x > -90.0f)
                return TextFormat::format (out, displayCapacity, "%+5.1f", { (double) x });
            return TextFormat::format (out, displayCapacity, "  -oo");
        }
        default:
            out[0] = 0;
            return 0;
    }
}

bool Parameter::indexForText (const char* text, int length, int& result) const noexcept
{
    // Display texts are padded on the left, as in "  0.0" and "  -oo". Without this skip the "-oo"
    // test below would miss the padded form.
    while (length > 0 && TextReader::isBlank (*text))
        ++text, --length;

    const Law l = law();
    switch (l.kind)
    {
        case integerKind:
        {
            int value = 0;
            if (TextReader::readInteger (text, length, value) == 0)
                return false;
            result = l.clamp (value);
            return true;
        }
        case enumKind:
        {
            const int i = wordIndex (l, text, length);
            return i >= 0 && ((result = i), true);
        }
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
            result = l.clamp (l.indexFor ((float) value));
            return true;
        }
        default:
            return false;
    }
}

// Formats the value, reads the text back through indexForText and keeps it only if the same index
// returns. With 0..1 in 101 steps and a "%.1f" format, index 37 shows as "0.4", which reads as 40;
// the first finer format gives "0.37", which reads as 37 again.
int Parameter::formatForFile (char* out) const noexcept
{
    const int length = formatValue (out);
    const int i = getIndex();
    const Law l = law();

    if (l.kind == textKind)
        return length;

    // An effect parameter keeps its index for a moment when its slot changes
    // type while connected; an enumeration has no word for it then, and an
    // empty value would shift every value after it on the line.
    if (i < l.minIndex || i > l.maxIndex)
        return l.kind == enumKind ? TextFormat::format (out, displayCapacity, "#%d", { i }) : length;

    // An enumeration fails this check when an earlier index has the same word.
    int readBack = 0;
    if (indexForText (out, length, readBack) && readBack == i)
        return length;

    if (l.kind == enumKind)
        return TextFormat::format (out, displayCapacity, "#%d", { i });
    if (l.kind == integerKind)
        return TextFormat::format (out, displayCapacity, "%d", { i });

    // More decimals until the text lands on this index again.
    static const char* const precise[] = { "%.2f", "%.3f", "%.4f", "%.5f", "%.6f", "%.8f" };
    int preciseLength = length;
    for (const char* f : precise)
    {
        preciseLength = TextFormat::format (out, displayCapacity, f, { (double) l.realFor (i) });
        if (indexForText (out, preciseLength, readBack) && readBack == i)
            break;
    }
    // If no format lands on the index, the text with the most decimals is what remains.
    return preciseLength;
}

const char* Parameter::textValue() const noexcept
{
    const int k = currentKind();
    if (k == textKind && textBuffer != nullptr)
        return textBuffer.get();
    if (k == enumKind)
        return word (getIndex());
    return "";
}

int Parameter::copyText (char* out, int capacity) const noexcept
{
    if (capacity <= 0)
        return 0;

    // Only text buffers are rewritten in place and need the lock. Words come from constant tables,
    // and number kinds yield an empty text.
    if (! isTextKind() || textBuffer == nullptr)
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

std::string Parameter::textCopy() const
{
    // The size passed on includes the terminator that copyText writes; the resize then cuts the
    // string to the characters copied.
    std::string text ((size_t) (isTextKind() ? maxIndex : displayCapacity) + 1, '\0');
    text.resize ((size_t) copyText (text.data(), (int) text.size()));
    return text;
}

bool Parameter::parseValue (const char* text, int length) noexcept
{
    return parse (text, length, false);
}

bool Parameter::parse (const char* text, int length, bool fromMixer) noexcept
{
    // A leading backslash is a placeholder: the value stays as it is, and the text counts as
    // accepted. setText bypasses this, so a name may begin with one.
    if (length > 0 && text[0] == '\\')
        return true;

    const Law l = law();
    switch (l.kind)
    {
        case integerKind:
        {
            int value = 0;
            // An integer that does not read leaves the value alone and still returns true, unlike
            // the other number kinds.
            if (TextReader::readInteger (text, length, value) > 0)
                store (value, fromMixer);
            return true;
        }

        case enumKind:
        {
            // The "#index" form that formatForFile writes when the word is missing or ambiguous.
            // store() clamps the number to the range.
            if (length > 0 && text[0] == '#')
            {
                int value = 0;
                if (TextReader::readInteger (text + 1, length - 1, value) == 0)
                    return false;
                store (value, fromMixer);
                return true;
            }

            const int i = wordIndex (l, text, length);
            if (i < 0)
                return false;
            store (i, fromMixer);
            return true;
        }

        case textKind:
            return storeText (text, length, fromMixer);

        case faderKind:
        case levelKind:
            if (length >= 3 && std::strncmp (text, "-oo", 3) == 0)
            {
                store (0, fromMixer);
                return true;
            }
            [[fallthrough]];

        case linearKind:
        case logKind:
        {
            double value = 0;
            if (TextReader::readNumber (text, length, value) == 0)
                return false;
            store (l.indexFor ((float) value), fromMixer);
            return true;
        }

        default:
            return false;
    }
}

void Parameter::stepValue (int delta) noexcept
{
    if (isTextKind())
        return;
    // The sum is made in 64 bits, so a large delta cannot overflow; it is then limited to int and
    // later clamped to the range by store().
    const long long target = (long long) getIndex() + delta;
    setIndex ((int) std::max<long long> (std::numeric_limits<int>::min(),
                                         std::min<long long> (std::numeric_limits<int>::max(), target)));
}

void Parameter::changed()
{
    if (parent != nullptr)
    {
        parent->changed();
        // The id tells the parent which child changed; NetworkSetupState uses it to parse its
        // address texts.
        parent->childChanged (id);
    }
}

//==============================================================================
void Parameter::store (int newIndex, bool fromMixer) noexcept
{
    const Law l = law();
    if (l.kind == textKind)
        return;

    const int clamped = l.clamp (newIndex);

    // An unconfirmed value passes even if the index is the same, so that the first report from a
    // mixer or a file marks it valid and is announced.
    if (clamped == getIndex() && isValid())
        return;

    const int before = getIndex();
    // Value and valid flag are written before anyone is notified, because the parent's
    // childChanged may read them at once.
    index.store (clamped, std::memory_order_relaxed);
    valid.store (true, std::memory_order_relaxed);
    changed();
    announceChange (*this, fromMixer);

    // Changes from the mixer are not reported to the observer; it sees local edits only, with the
    // index before and after clamping.
    if (! fromMixer)
        if (auto* observer = root()->editObserver())
            observer->edited (*this, before, clamped);
}

void Parameter::setIndex (int newIndex) noexcept            { store (newIndex, false); }
void Parameter::setIndexFromMixer (int newIndex) noexcept   { store (newIndex, true); }
void Parameter::setReal (float value) noexcept              { store (indexForReal (value), false); }

void Parameter::setNormalizedFromMixer (float normalized) noexcept
{
    // Undoes normalizedValue exactly: index i of n arrives as i / n and becomes i + i / (2n), at
    // most half a step too high, which truncation removes. With n = 1023, 1.0 gives 1023.5 and so
    // 1023, and 0.75 gives 767.625 and so 767.
    store (toIndex (normalized * ((float) law().maxIndex + 0.5f)), true);
}

bool Parameter::storeText (const char* newText, int length, bool fromMixer) noexcept
{
    if (! isTextKind() || textBuffer == nullptr)
        return false;

    // A text ends at its first NUL, as every C and OSC string does.
    const int n = (int) strnlen (newText, (size_t) (length < maxIndex ? length : maxIndex));

    {
        // Only the compare and the copy are guarded; nothing is notified
        // while the lock is held.
        std::lock_guard<std::mutex> lock (textValueLock());
        char* buffer = textBuffer.get();

        // Compares against the cleaned form; otherwise a text with a tab would differ from its
        // stored blank each time and be announced again.
        if (isValid() && sameCleanText (buffer, newText, n))
            return true;

        // Every reader of the files ends a line at a control character: a
        // line feed typed, pasted or sent by a mixer into a name would split
        // its line, and the rest would be read as another. They never enter:
        // each is kept as a blank. (Forward only, so a text already in the
        // buffer copies safely.)
        for (int k = 0; k < n; ++k)
            buffer[k] = cleanCharacter (newText[k]);
        buffer[n] = 0;
    }

    valid.store (true, std::memory_order_relaxed);
    changed();
    announceChange (*this, fromMixer);

    // Runs after the lock is released, so the observer may read the text through copyText, which
    // takes the same lock.
    if (! fromMixer)
        if (auto* observer = root()->editObserver())
            observer->textEdited (*this);
    return true;
}

bool Parameter::setText (const char* newText, int length) noexcept
{
    return storeText (newText, length, false);
}

bool Parameter::setTextFromMixer (const char* newText) noexcept
{
    int length = 0;
    // Stops one past the capacity, so an overlong text is not scanned to its end; storeText cuts
    // it to the capacity.
    while (length <= maxIndex && newText[length] != 0)
        ++length;
    return storeText (newText, length, true);
}

} // namespace orva
