/*
 * Pins down how parameters turn positions into values, display text and wire numbers, and back
 * again. Most tests build one parameter with a static factory, drive it through an index, a real
 * value, typed text or a mixer value, then check the resulting index or the text from display. The
 * announcement tests instead hang parameters in a small tree whose root records each message, so
 * both the number and the order of setter calls matter there. The last test redefines one effect
 * parameter several times in place.
 */
#include "model/EffectParameter.h"
#include "model/TreeNode.h"
#include "model/Parameter.h"

#include "model/MixerWords.h"
#include "support/TreeWalk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace orva;

namespace
{
    /** A root that records what its tree announces. */
    struct RecordingRoot : TreeNode, ChangeSink
    {
        RecordingRoot() : TreeNode ("/", 0, 0) {}
        // The override has to be const, but the sink it hands out must be writable so that post
        // can append. The cast is valid because the tests create their roots as non-const objects.
        ChangeSink* changeSink() const noexcept override { return const_cast<RecordingRoot*> (this); }
        void post (const ChangeMessage& m, bool) override { posted.push_back (m); }
        std::vector<ChangeMessage> posted;
    };

    using MixerWords::offOn;
    // The order fixes the indices, LCut being 0 and HCut 5. The factory is given no separate
    // count, so the array itself has to be passed.
    const char* const bandTypes[] = { "LCut", "LShv", "PEQ", "VEQ", "HShv", "HCut" };

    using test::display;

    // The factory returns a raw pointer that the caller owns, hence the wrapper. The parameter
    // stands alone without a parent, so its setters have no tree to announce to.
    std::unique_ptr<Parameter> fader (int positions = 1024)
    {
        return std::unique_ptr<Parameter> (Parameter::real ("fader", 0, -90.0f, 10.0f, positions, "#f"));
    }

    // Passes the length without the terminating zero. The result tells whether the text was
    // accepted, and a clamped value still counts as accepted.
    bool parse (Parameter& p, const char* text)
    {
        return p.parseValue (text, (int) std::char_traits<char>::length (text));
    }
}

TEST (FaderLaw, DisplayTextsAtTheBreakpoints)
{
    struct Case { int index; const char* text; };
    // The pairs 63/64, 255/256 and 511/512 straddle the points where the slope of the law changes.
    // Indices 767 and 768 both round to zero and differ only in the sign. In " -10.0" + 1 the
    // pointer skips the leading space, so the expected text is "-10.0", five characters wide like
    // the others.
    const std::vector<Case> cases {
        { 0, "  -oo" },
        { 1, "-89.5" },
        { 63, "-60.4" },
        { 64, "-60.0" },
        { 255, "-30.1" },
        { 256, "-30.0" },
        { 511, "-10.0" },
        { 512, " -10.0" + 1 },
        { 767, "  0.0" },
        { 768, " +0.0" },
        { 1023, "+10.0" },
    };

    auto p = fader();
    for (const auto& c : cases)
    {
        p->setIndex (c.index);
        EXPECT_EQ (display (*p), c.text) << "index " << c.index;
    }
}

TEST (FaderLaw, InverseMapsDbBackToTheIndex)
{
    auto p = fader();
    struct Case { float db; int index; };
    // -89.9 gives 0 because it lies nearer to the bottom than to index 1, which is about -89.5.
    // Values outside the range, such as -144 and 30, end at the nearest limit.
    const std::vector<Case> cases {
        { 10.0f, 1023 }, { 0.0f, 767 }, { -10.0f, 512 }, { -30.0f, 256 },
        { -60.0f, 64 }, { -89.9f, 0 }, { -90.0f, 0 }, { -144.0f, 0 }, { 30.0f, 1023 },
    };
    for (const auto& c : cases)
    {
        p->setReal (c.db);
        EXPECT_EQ (p->getIndex(), c.index) << c.db << " dB";
    }

    // Each position must survive the trip to dB and back, or a stored level would creep by a step.
    // Index 0, the -oo end, is covered by the table above.
    for (int i = 1; i < 1024; ++i)
        EXPECT_EQ (Parameter::faderIndex (Parameter::faderDb (i, 1023), 1023), i);
}

TEST (FaderLaw, LevelWith161PositionsAndTextInput)
{
    // Both limits are passed as 0: the "#l" format alone selects the level law and its dB unit.
    // With 161 positions the top index is 160.
    std::unique_ptr<Parameter> level (Parameter::real ("level", 0, 0, 0, 161, "#l"));
    EXPECT_EQ (level->kind, Parameter::levelKind);
    EXPECT_EQ (level->unit, Parameter::unitDb);
    EXPECT_EQ (level->positionCount(), 161);

    EXPECT_TRUE (parse (*level, "+10"));
    EXPECT_EQ (level->getIndex(), 160);
    EXPECT_TRUE (parse (*level, "-oo"));
    EXPECT_EQ (level->getIndex(), 0);
    EXPECT_TRUE (parse (*level, "0.0"));
    EXPECT_EQ (display (*level), "  0.0");
    EXPECT_FALSE (parse (*level, "loud"));
}

TEST (Parameter, KindsShowTheirValues)
{
    std::unique_ptr<Parameter> gain (Parameter::real ("g", 0, -15.0f, 15.0f, 121, "%+5.2f", Parameter::unitDb));
    // A negative position count asks for logarithmic spacing over that many positions. Index 100
    // is the middle of 0 to 200, so it gives the geometric mean, sqrt(20 * 20000) = 632.5.
    std::unique_ptr<Parameter> freq (Parameter::real ("f", 0, 20.0f, 20000.0f, -201, "%k1f", Parameter::unitHz));
    std::unique_ptr<Parameter> q (Parameter::real ("q", 0, 10.0f, 0.3f, -72, "%3.1f"));
    // "%%" prints a literal percent sign and "%04b" four binary digits, so 5 becomes "%0101".
    std::unique_ptr<Parameter> mask (Parameter::integer ("mute", 0, 0, 15, "%%%04b"));
    std::unique_ptr<Parameter> type (Parameter::enumeration ("type", 0, bandTypes));
    std::unique_ptr<Parameter> name (Parameter::text ("name", 0, 16));

    gain->setIndex (60);   EXPECT_EQ (display (*gain), "+0.00");
    gain->setIndex (0);    EXPECT_EQ (display (*gain), "-15.0");  // the width leaves room for one decimal
    freq->setIndex (0);    EXPECT_EQ (display (*freq), "20.0");
    freq->setIndex (200);  EXPECT_EQ (display (*freq), "20k00");
    freq->setIndex (100);  EXPECT_EQ (display (*freq), "632.5");
    // "10.0" does not fit the width of 3, so the decimal is dropped and the text is padded on the
    // left.
    q->setIndex (0);       EXPECT_EQ (display (*q), " 10");
    q->setIndex (71);      EXPECT_EQ (display (*q), "0.3");
    mask->setIndex (5);    EXPECT_EQ (display (*mask), "%0101");
    type->setIndex (2);    EXPECT_EQ (display (*type), "PEQ");
    EXPECT_STREQ (type->textValue(), "PEQ");
    name->setText ("Kick In", 7);
    EXPECT_EQ (display (*name), "Kick In");
    // Parameters without text return an empty string rather than null.
    EXPECT_STREQ (gain->textValue(), "");
}

TEST (Parameter, LogarithmicWithLowAboveHigh)
{
    std::unique_ptr<Parameter> q (Parameter::real ("q", 0, 10.0f, 0.3f, -72, "%3.1f"));
    EXPECT_EQ (q->kind, Parameter::logKind);
    EXPECT_EQ (q->maxIndex, 71);
    EXPECT_FLOAT_EQ (q->realForIndex (0), 10.0f);
    EXPECT_NEAR (q->realForIndex (71), 0.3f, 1e-5f);

    float lowest = 0, highest = 0;
    // The ends come back in the order they were defined, not sorted, so the first one is the
    // larger here.
    q->realRange (lowest, highest);
    EXPECT_FLOAT_EQ (lowest, 10.0f);
    EXPECT_NEAR (highest, 0.3f, 1e-5f);

    EXPECT_TRUE (parse (*q, "0.3"));
    EXPECT_EQ (q->getIndex(), 71);
    EXPECT_TRUE (parse (*q, "10"));
    EXPECT_EQ (q->getIndex(), 0);
    EXPECT_TRUE (parse (*q, "1000"));   // beyond the range: clamped, never refused
    EXPECT_EQ (q->getIndex(), 0);
    EXPECT_TRUE (parse (*q, "0"));      // the log of zero clamps to the nearest end
    EXPECT_EQ (q->getIndex(), 0);
}

TEST (Parameter, ReadingTextPerKind)
{
    std::unique_ptr<Parameter> onOff (Parameter::enumeration ("on", 0, offOn));
    std::unique_ptr<Parameter> type (Parameter::enumeration ("type", 0, bandTypes));
    std::unique_ptr<Parameter> integer (Parameter::integer ("color", 0, 0, 15));
    std::unique_ptr<Parameter> linear (Parameter::real ("g", 0, -15.0f, 15.0f, 121, "%+5.2f"));
    std::unique_ptr<Parameter> freq (Parameter::real ("f", 0, 20.0f, 20000.0f, -201, "%k1f"));

    // An entry is chosen by its exact name or by "#" and an index. A bare number is refused, and
    // "#99" clamps to 5, the last of six entries.
    EXPECT_TRUE (parse (*type, "#3"));      EXPECT_EQ (type->getIndex(), 3);
    EXPECT_FALSE (parse (*type, "3"));      EXPECT_EQ (type->getIndex(), 3);
    EXPECT_TRUE (parse (*type, "#99"));     EXPECT_EQ (type->getIndex(), 5);
    EXPECT_FALSE (parse (*type, "#"));
    EXPECT_TRUE (parse (*onOff, "ON"));     EXPECT_EQ (onOff->getIndex(), 1);
    // Names must match in case and in full length: neither a prefix nor a longer word is accepted.
    // A refused text leaves the index as it was.
    EXPECT_FALSE (parse (*onOff, "on"));    EXPECT_EQ (onOff->getIndex(), 1);
    EXPECT_FALSE (parse (*onOff, "O"));
    EXPECT_FALSE (parse (*onOff, "ONN"));
    EXPECT_TRUE (parse (*integer, "12"));   EXPECT_EQ (integer->getIndex(), 12);
    EXPECT_TRUE (parse (*integer, "40"));   EXPECT_EQ (integer->getIndex(), 15);
    EXPECT_TRUE (parse (*integer, "-3"));   EXPECT_EQ (integer->getIndex(), 0);
    // The trailing unit is ignored. Steps are 30 / 120 = 0.25 wide, so 12.5 gives (12.5 + 15) /
    // 0.25 = 110.
    EXPECT_TRUE (parse (*linear, "12.5dB")); EXPECT_EQ (linear->getIndex(), 110);
    EXPECT_FALSE (parse (*linear, "dB"));   EXPECT_EQ (linear->getIndex(), 110);
    // The k takes the place of the decimal point, so this is 1500. The nearest position, 125, is
    // about 1499.8, and the display cuts further digits instead of rounding up to "1k50".
    EXPECT_TRUE (parse (*freq, "1k5"));     EXPECT_EQ (display (*freq), "1k49");  // nearest of 201 positions
    // Text starting with a backslash is accepted but leaves the value alone.
    EXPECT_TRUE (parse (*freq, "\\anything")); EXPECT_EQ (display (*freq), "1k49");
}

TEST (Parameter, TextIsCutToItsCapacity)
{
    std::unique_ptr<Parameter> name (Parameter::text ("name", 0, 4));
    EXPECT_TRUE (parse (*name, "Overheads"));
    EXPECT_STREQ (name->textValue(), "Over");
    // For text the position count is the capacity in characters.
    EXPECT_EQ (name->positionCount(), 4);
    EXPECT_TRUE (name->setTextFromMixer ("Vox"));
    EXPECT_STREQ (name->textValue(), "Vox");

    std::unique_ptr<Parameter> number (Parameter::integer ("n", 0, 0, 9));
    EXPECT_FALSE (number->setTextFromMixer ("5"));
}

TEST (Parameter, WireValues)
{
    auto p = fader();
    p->setNormalizedFromMixer (1.0f);   EXPECT_EQ (p->getIndex(), 1023);
    // 0.5 * 1023 is 511.5, which lands on 511 and not on 512.
    p->setNormalizedFromMixer (0.5f);   EXPECT_EQ (p->getIndex(), 511);
    p->setNormalizedFromMixer (0.0f);   EXPECT_EQ (p->getIndex(), 0);
    p->setNormalizedFromMixer (7.0f);   EXPECT_EQ (p->getIndex(), 1023);
    p->setNormalizedFromMixer (-1.0f);  EXPECT_EQ (p->getIndex(), 0);
    // This is NaN, which compares false with every number, so an ordinary range check can let it
    // through. It has to end at index 0.
    p->setNormalizedFromMixer (0.0f / 0.0f); EXPECT_EQ (p->getIndex(), 0);
    p->setIndex (767);
    EXPECT_FLOAT_EQ (p->normalizedValue(), 767.0f / 1023.0f);
    // Sending a value out and reading it back must not lose a step to float rounding.
    p->setNormalizedFromMixer (p->normalizedValue());
    EXPECT_EQ (p->getIndex(), 767);

    // With a single position there is no span to divide by, so the normalized value has to be a
    // plain 0.
    std::unique_ptr<Parameter> inactive (Parameter::real ("x", 0, 0, 0, 1, "0"));
    EXPECT_EQ (inactive->normalizedValue(), 0.0f);
}

TEST (Parameter, RangesAndPositions)
{
    std::unique_ptr<Parameter> rtime (Parameter::time ("rtime", -1000));
    std::unique_ptr<Parameter> text (Parameter::text ("t", 0, 24));
    auto f = fader();
    // Starting at 1 shows that realRange really writes both zeros for the text parameter.
    float lo = 1, hi = 1;

    EXPECT_EQ (rtime->id, 2);
    EXPECT_EQ (rtime->unit, Parameter::unitS);
    EXPECT_EQ (rtime->getIndex(), -1000);
    // Both ends count: 35999 + 1000 + 1 = 37000.
    EXPECT_EQ (rtime->positionCount(), 37000);
    rtime->realRange (lo, hi);  EXPECT_EQ (lo, -1000.0f);  EXPECT_EQ (hi, 35999.0f);
    // The low end is reported as -144, the value for -oo, although the fader was defined from -90.
    f->realRange (lo, hi);      EXPECT_EQ (lo, -144.0f);   EXPECT_EQ (hi, 10.0f);
    text->realRange (lo, hi);   EXPECT_EQ (lo, 0.0f);      EXPECT_EQ (hi, 0.0f);
    EXPECT_EQ (text->positionCount(), 24);
    EXPECT_EQ (f->positionCount(), 1024);

    rtime->stepValue (-5);       EXPECT_EQ (rtime->getIndex(), -1000);
    rtime->stepValue (1500);     EXPECT_EQ (rtime->getIndex(), 500);
    // 500 plus the largest int would overflow a plain int addition; the step has to stop at the
    // upper limit.
    rtime->stepValue (2147483647); EXPECT_EQ (rtime->getIndex(), 35999);
}

TEST (Parameter, SettersAnnounceOnceAndOnlyOnChange)
{
    RecordingRoot root;
    auto* mix = root.appendChild (new TreeNode ("mix", 16, 3));
    auto* on = mix->appendChild (Parameter::enumeration ("on", 0, offOn));
    auto* name = mix->appendChild (Parameter::text ("name", 1, 8));

    on->setIndex (0);   // not yet valid: announced although unchanged
    on->setIndex (0);
    // Moves from 0 to 1, which makes the mixer's 1 on the next line a repeat that posts nothing.
    // The mixer's 0 after it is a change again.
    on->toggle();
    on->setIndexFromMixer (1);
    on->setIndexFromMixer (0);
    name->setText ("A", 1);
    name->setText ("A", 1);
    name->setTextFromMixer ("B");

    // Stops the test on a wrong count, since the lines below index into the vector. The messages
    // carry 16 and 3 from the parent node, and their type tells a local setter from a mixer one.
    ASSERT_EQ (root.posted.size(), 5u);
    EXPECT_EQ (root.posted[0], (ChangeMessage { ChangeType::localChange, 16, 3, on }));
    EXPECT_EQ (root.posted[1], (ChangeMessage { ChangeType::localChange, 16, 3, on }));
    EXPECT_EQ (root.posted[2], (ChangeMessage { ChangeType::mixerChange, 16, 3, on }));
    EXPECT_EQ (root.posted[3], (ChangeMessage { ChangeType::localChange, 16, 3, name }));
    EXPECT_EQ (root.posted[4], (ChangeMessage { ChangeType::mixerChange, 16, 3, name }));
}

TEST (Parameter, AnnouncementsSkipMarkedNodesAndUseReadyMadeCodes)
{
    RecordingRoot root;
    auto* gate = root.appendChild (new TreeNode ("gate", 8, 2));
    auto* filter = gate->appendChild (new TreeNode ("filter", 11, 2));
    // The search for message numbers passes over this node, so f is announced with the 8 and 2 of
    // gate and not with 11 and 2.
    filter->messageCode = TreeNode::skipMessageCode;
    auto* f = filter->appendChild (Parameter::real ("f", 0, 20.0f, 20000.0f, -201, "%k1f"));

    auto* chlink = root.appendChild (new TreeNode ("chlink", 22, 0));
    auto* link = chlink->appendChild (Parameter::enumeration ("1-2", 0, offOn));
    // The ready-made code is built with localChange, yet a mixer setter still posts mixerChange:
    // the type comes from the call, the numbers from the code.
    link->messageCode = TreeNode::makeMessageCode (ChangeType::localChange, 22, 0);
    link->messageParam = link;

    f->setIndex (10);
    link->setIndex (1);
    link->setIndexFromMixer (0);

    ASSERT_EQ (root.posted.size(), 3u);
    EXPECT_EQ (root.posted[0], (ChangeMessage { ChangeType::localChange, 8, 2, f }));
    EXPECT_EQ (root.posted[1], (ChangeMessage { ChangeType::localChange, 22, 0, link }));
    EXPECT_EQ (root.posted[2], (ChangeMessage { ChangeType::mixerChange, 22, 0, link }));
}

TEST (Parameter, NothingIsPostedWithoutASink)
{
    TreeNode root ("/", 0, 0);
    auto* p = root.appendChild (Parameter::integer ("x", 0, 0, 10));
    p->setIndex (4);    // must not crash: the tree is not connected to a queue yet
    EXPECT_EQ (p->getIndex(), 4);
}

TEST (EffectParameter, RedefinedInPlace)
{
    EffectParameter par (7, 2 + 256 * 6);
    // The name is the id padded to two digits.
    EXPECT_STREQ (par.name, "07");
    EXPECT_EQ (par.kind, Parameter::integerKind);
    EXPECT_EQ (par.positionCount(), 1);

    // Each define call replaces kind, range and format on the same object, so pointers to it stay
    // valid. The negative count gives 51 logarithmic positions, 0 to 50.
    par.defineReal (1.0f, 1000.0f, -51, "%.1f", Parameter::unitMs);
    EXPECT_EQ (par.kind, Parameter::logKind);
    EXPECT_EQ (par.maxIndex, 50);
    EXPECT_FLOAT_EQ (par.realForIndex (0), 1.0f);
    EXPECT_NEAR (par.realForIndex (50), 1000.0f, 0.01f);

    static const char* const patterns[] = { "1/4", "3/8", "1/2", "1X" };
    // Here the number of entries is passed explicitly and must match the array.
    par.defineEnum (4, patterns);
    EXPECT_TRUE (parse (par, "1/2"));
    EXPECT_EQ (par.getIndex(), 2);
    EXPECT_FALSE (parse (par, "1/3"));

    par.defineInactive();
    EXPECT_EQ (display (par), "0");
}
