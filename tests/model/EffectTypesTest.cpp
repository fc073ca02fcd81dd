/*
 * Compares the built-in table of effect types with a second table written out by hand, then checks
 * rules that every entry must keep, and last the edges of the table. The path is the same
 * throughout: a type and an index select a definition, defineEffectParameter() shapes a fresh
 * EffectParameter from it, and the test reads back the kind, the number of positions and the
 * displayed texts. Neither a mixer tree nor a queue is involved. The hand-written rows must stay
 * in type-value order, because a row's place is used as the type number.
 */
#include "model/EffectTypes.h"
#include "model/EffectParameter.h"
#include "model/EffectSlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace orva;

namespace
{
    // The three ways to spread positions over a range: even steps, equal ratios, or one position
    // per word. The logarithm calls further down are written std::log, since a bare log would also
    // name this enumerator.
    enum Law { lin, log, enm };

    /** One parameter's law and the texts of its lowest, highest and default
        value (for a logarithmic default the nearest step). */
    struct Check
    {
        // The definition index is one lower: Vintage, number 4 of VREV, is definition 3.
        int number; // from 1, as the slot's parameters are named
        const char* name;
        Law law;
        // Counts positions, so the highest index is one less. HALL's PreDelay runs from 0 to 200
        // over 101 positions, which makes 100 steps of 2.
        int positions;
        const char* lowest;
        const char* highest;
        // The text at the step nearest to the default, which need not be the default itself.
        // HALL's Decay spans 0.20 to 5.00 in 50 equal ratios; step 32 is 0.20 times 25 to the
        // power 0.64, about 1.569, and shows as 1.57.
        const char* initial;
    };

    struct TypeCase
    {
        const char* word;
        const char* name;
        // The number of parameters the type uses itself. As indices start at 0, it is also the
        // index of the first inactive one.
        int count;
        // Cannot be told from the name: DES2 and PIT2 are called dual but are not layered, while
        // WAVD and SON are layered without saying so.
        bool layered;
        // A sample of the type's parameters, not the full list. In several layered types it takes
        // the start of the second half, such as number 33 of GEQ2's 64 or number 30 of CMB2's 58,
        // where a wrong offset between the halves would show.
        std::vector<Check> checks;
    };

    // In type-value order.
    const std::vector<TypeCase> types = {
        { "HALL", "Hall Reverb", 12, false,
          { { 1, "PreDelay", lin, 101, "0", "200", "20" },
            { 2, "Decay", log, 51, "0.20", "5.00", "1.57" } } },
        { "AMBI", "Ambience", 10, false,
          { { 1, "PreDelay", lin, 101, "0", "200", "4" },
            { 2, "Decay", log, 51, "0.20", "7.30", "0.84" } } },
        { "RPLT", "Rich Plate Reverb", 16, false,
          { { 1, "PreDelay", lin, 101, "0", "200", "10" },
            { 2, "Decay", log, 51, "0.30", "29.00", "1.70" } } },
        { "ROOM", "Room Reverb", 16, false,
          { { 1, "PreDelay", lin, 101, "0", "200", "6" },
            { 2, "Decay", log, 51, "0.30", "29.00", "0.43" } } },
        { "CHAM", "Chamber Reverb", 16, false,
          { { 1, "PreDelay", lin, 101, "0", "200", "14" },
            { 2, "Decay", log, 51, "0.30", "29.00", "1.70" } } },
        { "PLAT", "Plate Reverb", 12, false,
          { { 1, "PreDelay", lin, 101, "0", "200", "32" },
            { 2, "Decay", log, 51, "0.50", "10.00", "2.11" } } },
        { "VREV", "Vintage Reverb", 10, false,
          { { 1, "PreDelay", lin, 61, "0", "120", "40" },
            { 4, "Vintage", enm, 2, "OFF", "ON", "OFF" },
            { 7, "LoCut", log, 51, "10", "500", "76" } } },
        { "VRM", "Vintage Room", 13, false,
          { { 1, "RevDelay", lin, 101, "0", "200", "20" },
            { 2, "Decay", log, 51, "0.10", "20.00", "2.16" },
            { 13, "Freeze", enm, 2, "OFF", "ON", "OFF" } } },
        { "GATE", "Gated Reverb", 10, false,
          { { 1, "PreDelay", lin, 101, "0", "200", "8" },
            { 7, "LoCut", log, 51, "10", "500", "65" } } },
        { "RVRS", "Reverse Reverb", 9, false,
          { { 1, "PreDelay", lin, 101, "0", "200", "30" },
            { 2, "Decay", log, 51, "140", "1000", "624" } } },
        { "DLY", "Stereo Delay", 12, false,
          { { 1, "Mix", lin, 51, "0", "100", "100" },
            { 3, "Mode", enm, 3, "ST", "M", "X" },
            { 7, "LC", log, 51, "10", "500", "10" } } },
        { "3TAP", "3-Tap Delay", 15, false,
          { { 1, "Time", lin, 3000, "1", "3000", "200" },
            { 5, "LC", log, 51, "10", "500", "10" },
            { 7, "FactorA", enm, 9, "1/4", "3", "4/3" } } },
        { "4TAP", "Rhythm Delay", 15, false,
          { { 1, "Time", lin, 3000, "1", "3000", "200" },
            { 4, "LC", log, 51, "10", "500", "10" },
            { 7, "FactorA", enm, 9, "1/4", "3", "4/3" } } },
        { "CRS", "Stereo Chorus", 11, false,
          { { 1, "Speed", log, 101, "0.05", "5.00", "0.48" },
            { 2, "WidthL", lin, 21, "0", "100", "20" } } },
        { "FLNG", "Stereo Flanger", 12, false,
          { { 1, "Speed", log, 101, "0.05", "5.00", "0.32" },
            { 2, "WidthL", lin, 21, "0", "100", "80" } } },
        { "PHAS", "Stereo Phaser", 12, false,
          { { 1, "Speed", log, 101, "0.05", "5.00", "1.44" },
            { 2, "Depth", lin, 51, "0", "100", "54" } } },
        { "DIMC", "Dimensional Chorus", 7, false,
          { { 1, "On", enm, 2, "OFF", "ON", "ON" } } },
        { "FILT", "Mood Filter", 14, false,
          { { 1, "Speed", log, 151, "0.05", "20.00", "0.20" },
            { 2, "Depth", lin, 51, "0", "100", "0" },
            { 5, "Mode", enm, 4, "LP", "NO", "LP" } } },
        { "ROTA", "Rotary Speaker", 8, false,
          { { 1, "LoSpeed", log, 101, "0.10", "4.00", "0.66" },
            { 3, "Accel", lin, 51, "0", "100", "38" },
            { 7, "Stop", enm, 2, "RUN", "STOP", "RUN" } } },
        { "PAN", "Tremolo / Panner", 9, false,
          { { 1, "Speed", log, 101, "0.05", "5.00", "1.44" },
            { 2, "Phase", lin, 37, "0", "180", "180" } } },
        { "SUB", "Suboctaver", 10, true,
          { { 1, "OnA", enm, 2, "OFF", "ON", "ON" },
            { 3, "DryA", lin, 51, "0", "100", "100" } } },
        { "D/RV", "Delay + Chamber", 12, false,
          { { 1, "Time", lin, 3000, "1", "3000", "240" },
            { 2, "Pattern", enm, 14, "1/4", "1X", "3/4" },
            { 3, "FeedHC", log, 51, "1k0", "20k0", "7k6" } } },
        { "CR/R", "Chorus + Chamber", 12, false,
          { { 1, "Speed", log, 101, "0.05", "4.00", "0.47" },
            { 2, "Depth", lin, 21, "0", "100", "20" } } },
        { "FL/R", "Flanger + Chamber", 12, false,
          { { 1, "Speed", log, 101, "0.05", "4.00", "0.41" },
            { 2, "Depth", lin, 21, "0", "100", "80" } } },
        { "D/CR", "Delay + Chorus", 12, false,
          { { 1, "Time", lin, 3000, "1", "3000", "201" },
            { 2, "Pattern", enm, 14, "1/4", "1X", "1" },
            { 3, "FeedHC", log, 51, "1k0", "20k0", "9k7" } } },
        { "D/FL", "Delay + Flanger", 12, false,
          { { 1, "Time", lin, 3000, "1", "3000", "185" },
            { 2, "Pattern", enm, 14, "1/4", "1X", "1" },
            { 3, "FeedHC", log, 51, "1k0", "20k0", "9k7" } } },
        { "MODD", "Modulation Delay", 13, false,
          { { 1, "Time", lin, 3000, "1", "3000", "300" },
            { 2, "Factor", enm, 4, "1", "3/2", "1" },
            { 4, "FeedLC", log, 51, "10", "500", "97" } } },
        { "GEQ2", "Dual Graphic EQ", 64, true,
          { { 33, "20", lin, 61, "-15.0", "15.0", "0.0" },
            { 64, "LvlB", lin, 61, "-15.0", "15.0", "0.0" } } },
        { "GEQ", "Stereo Graphic EQ", 32, false,
          { { 1, "20", lin, 61, "-15.0", "15.0", "0.0" },
            { 32, "Lvl", lin, 61, "-15.0", "15.0", "0.0" } } },
        { "TEQ2", "Dual TruEQ", 64, true,
          { { 33, "20", lin, 61, "-15.0", "15.0", "0.0" },
            { 64, "LvlB", lin, 61, "-15.0", "15.0", "0.0" } } },
        { "TEQ", "Stereo TruEQ", 32, false,
          { { 1, "20", lin, 61, "-15.0", "15.0", "0.0" },
            { 32, "Lvl", lin, 61, "-15.0", "15.0", "0.0" } } },
        { "DES2", "Dual DeEsser", 6, false,
          { { 1, "LowA", lin, 51, "0.0", "50.0", "0.0" },
            { 5, "MaleA", enm, 2, "FEM", "MALE", "FEM" } } },
        { "DES", "Stereo DeEsser", 6, false,
          { { 1, "Low", lin, 51, "0.0", "50.0", "0.0" },
            { 5, "Male", enm, 2, "FEM", "MALE", "FEM" },
            { 6, "MS", enm, 2, "ST", "M/S", "ST" } } },
        { "P1A", "Stereo Xtec EQ1", 11, false,
          { { 1, "On", enm, 2, "OFF", "ON", "ON" },
            { 2, "Gain", lin, 49, "-12.0", "12.0", "0.0" } } },
        { "P1A2", "Dual Xtec EQ1", 22, true,
          { { 12, "OnB", enm, 2, "OFF", "ON", "ON" },
            { 13, "GainB", lin, 49, "-12.0", "12.0", "0.0" } } },
        { "PQ5", "Stereo Xtec EQ5", 9, false,
          { { 1, "On", enm, 2, "OFF", "ON", "ON" },
            { 2, "Gain", lin, 49, "-12.0", "12.0", "0.0" } } },
        { "PQ5S", "Dual Xtec EQ5", 18, true,
          { { 10, "OnB", enm, 2, "OFF", "ON", "OFF" },
            { 11, "GainB", lin, 49, "-12.0", "12.0", "0.0" } } },
        { "WAVD", "Wave Designer", 6, true,
          { { 1, "AttackA", lin, 101, "-100", "100", "0" } } },
        { "LIM", "Precision Limiter", 8, false,
          { { 1, "InGain", lin, 37, "0.0", "18.0", "0.0" },
            { 5, "Attack", log, 51, "0.05", "1.00", "0.05" },
            { 7, "STLink", enm, 2, "OFF", "ON", "ON" } } },
        { "CMB", "Stereo Combinator", 29, false,
          { { 1, "On", enm, 2, "OFF", "ON", "ON" },
            { 3, "Mix", lin, 51, "0", "100", "100" },
            { 5, "Release", log, 51, "20", "3000", "494" } } },
        { "CMB2", "Dual Combinator", 58, true,
          { { 30, "OnB", enm, 2, "OFF", "ON", "ON" },
            { 32, "MixB", lin, 51, "0", "100", "100" },
            { 34, "ReleaseB", log, 51, "20", "3000", "494" } } },
        { "FAC", "Stereo Fair Compressor", 7, false,
          { { 1, "On", enm, 2, "OFF", "ON", "ON" },
            { 2, "InGain", lin, 41, "-20.0", "0.0", "-8.0" } } },
        { "FAC1M", "M/S Fair Compressor", 13, false,
          { { 1, "On", enm, 2, "OFF", "ON", "ON" },
            { 2, "InGainM", lin, 41, "-20.0", "0.0", "-8.0" } } },
        { "FAC2", "Dual Fair Compressor", 14, true,
          { { 8, "OnB", enm, 2, "OFF", "ON", "ON" },
            { 9, "InGainB", lin, 41, "-20.0", "0.0", "-8.0" } } },
        { "LEC", "Stereo Leisure Compressor", 5, false,
          { { 1, "On", enm, 2, "OFF", "ON", "ON" },
            { 2, "Gain", lin, 51, "0", "100", "44" } } },
        { "LEC2", "Dual Leisure Compressor", 10, true,
          { { 6, "OnB", enm, 2, "OFF", "ON", "ON" },
            { 7, "GainB", lin, 51, "0", "100", "44" } } },
        { "ULC", "Stereo Ultimo Compressor", 6, false,
          { { 1, "On", enm, 2, "OFF", "ON", "ON" },
            { 2, "InGain", lin, 49, "-48", "0", "-24" } } },
        { "ULC2", "Dual Ultimo Compressor", 12, true,
          { { 7, "OnB", enm, 2, "OFF", "ON", "ON" },
            { 8, "InGainB", lin, 49, "-48", "0", "-24" } } },
        { "ENH2", "Dual Enhancer", 16, true,
          { { 1, "OutGainA", lin, 49, "-12.0", "12.0", "0.0" },
            { 8, "SoloA", enm, 2, "OFF", "ON", "OFF" } } },
        { "ENH", "Stereo Enhancer", 9, false,
          { { 1, "OutGain", lin, 49, "-12.0", "12.0", "0.0" },
            { 9, "Solo", enm, 2, "OFF", "ON", "OFF" } } },
        { "EXC2", "Dual Exciter", 14, true,
          { { 8, "TuneB", log, 51, "1k00", "10k00", "6k91" },
            { 9, "PeakB", lin, 51, "0", "100", "0" },
            { 12, "HarmoncsB", lin, 51, "0", "100", "0" },
            { 14, "SoloB", enm, 2, "OFF", "ON", "OFF" } } },
        { "EXC", "Stereo Exciter", 7, false,
          { { 1, "Tune", log, 51, "1k00", "10k00", "3k31" },
            { 2, "Peak", lin, 51, "0", "100", "28" },
            { 7, "Solo", enm, 2, "OFF", "ON", "OFF" } } },
        { "IMG", "Stereo Imager", 7, false,
          { { 1, "Balance", lin, 101, "-100", "100", "0" },
            { 5, "ShvFreq", log, 25, "100", "1000", "261" } } },
        { "EDI", "Edison EX1", 8, false,
          { { 1, "On", enm, 2, "OFF", "ON", "ON" },
            { 4, "StSpread", lin, 51, "-50", "50", "0" } } },
        { "SON", "Sound Maxer", 8, true,
          { { 1, "OnA", enm, 2, "OFF", "ON", "ON" },
            { 2, "LoContA", lin, 51, "0.0", "10.0", "0.6" } } },
        { "AMP2", "Dual Guitar Amp", 18, true,
          { { 10, "PreAmpB", lin, 41, "0.0", "10.0", "5.0" },
            { 18, "CabinetB", enm, 2, "OFF", "ON", "ON" } } },
        { "AMP", "Stereo Guitar Amp", 9, false,
          { { 1, "PreAmp", lin, 41, "0.0", "10.0", "5.0" },
            { 9, "Cabinet", enm, 2, "OFF", "ON", "ON" } } },
        { "DRV2", "Dual Tube Stage", 20, true,
          { { 11, "DriveB", lin, 21, "0", "100", "50" },
            { 15, "LoCutB", log, 51, "20", "200", "100" } } },
        { "DRV", "Stereo Tube Stage", 10, false,
          { { 1, "Drive", lin, 21, "0", "100", "25" },
            { 5, "LoCut", log, 51, "20", "200", "55" } } },
        { "PIT2", "Dual Pitch Shifter", 12, false,
          { { 1, "Semi1", lin, 25, "-12", "12", "0" },
            { 3, "Delay1", log, 101, "1.0", "500.0", "5.0" } } },
        { "PIT", "Stereo Pitch Shifter", 6, false,
          { { 1, "Semi", lin, 25, "-12", "12", "0" },
            { 3, "Delay", log, 101, "1.0", "500.0", "5.0" } } },

    };

    // Formats the text for one position. It writes the index field directly, so no setter limits
    // the value and the caller must pass an index from 0 to positionCount() - 1. The parameter
    // keeps that index afterwards.
    std::string shown (EffectParameter& p, int index)
    {
        p.index = index;
        char text[Parameter::displayCapacity];
        return std::string (text, (size_t) p.formatValue (text));
    }

    // Translates the table's short law names into the kinds of Parameter; whatever is neither lin
    // nor log counts as an enumeration.
    Parameter::Kind kindOf (Law law)
    {
        return law == lin ? Parameter::linearKind : law == log ? Parameter::logKind : Parameter::enumKind;
    }
}

TEST (EffectTypes, EveryTypeHasItsParametersWithTheirLawsTextsAndDefaults)
{
    // Must stop the test on a mismatch, because the loop uses the type number to index the
    // hand-written table and would otherwise run past its end.
    ASSERT_EQ (types.size(), (size_t) EffectTypes::typeCount);

    for (int type = 0; type < EffectTypes::typeCount; ++type)
    {
        const auto& t = types[(size_t) type];
        // Adds the type's word to every failure message in this turn of the loop; without it a
        // failed check would not tell which of the rows is wrong.
        SCOPED_TRACE (t.word);

        // The word is available both from the array and through word(), and the two must agree for
        // every type.
        EXPECT_STREQ (EffectTypes::typeWords()[type], t.word);
        EXPECT_STREQ (EffectTypes::word (type), t.word);
        EXPECT_STREQ (EffectTypes::displayName (type), t.name);
        EXPECT_EQ (EffectTypes::effectParameterCount (type), t.count);
        EXPECT_EQ (EffectTypes::isLayeredEffect (type), t.layered);

        for (const auto& c : t.checks)
        {
            SCOPED_TRACE (c.name);
            const int index = c.number - 1;
            // A new parameter for every check, so no law or index from the previous row can hide a
            // definition that fails to set something.
            EffectParameter p (c.number, 0);
            EffectSlot::defineEffectParameter (type, index, p);

            EXPECT_STREQ (EffectTypes::definition (type, index)->name, c.name);
            EXPECT_EQ (p.kind, kindOf (c.law));
            // Asserted and not just expected, since the highest text below is read at positions -
            // 1 and a wrong count would make that index meaningless.
            ASSERT_EQ (p.positionCount(), c.positions);
            EXPECT_EQ (shown (p, 0), c.lowest);
            EXPECT_EQ (shown (p, c.positions - 1), c.highest);
            // Follows a default from the table to the screen: the real value becomes the nearest
            // index, clamp() keeps it within the law, and the index is formatted. P1A's Gain runs
            // from -12 to 12 over 49 positions in steps of 0.5, so its default of 0 lies at index
            // 24 and shows as 0.0.
            EXPECT_EQ (shown (p, p.law().clamp (p.indexForReal (EffectTypes::effectDefault (type, index)))), c.initial);
        }

        // Every parameter beyond the type's own is inactive: one value, "0".
        EffectParameter beyond (64, 0);
        // The count itself is the first index past the type's own: HALL uses 0 to 11, so 12 is
        // asked for. GEQ2 and TEQ2 have 64 parameters, so for them index 64 must be answered in
        // the same way.
        EffectSlot::defineEffectParameter (type, t.count, beyond);
        EXPECT_EQ (beyond.positionCount(), 1);
        EXPECT_EQ (shown (beyond, 0), "0");
    }
}

// Needs no expected values of its own, so it covers the parameters the hand-written rows leave
// out. A definition is checked against itself: the ends of the shaped law must match its minimum
// and maximum, and the default must lie within half a step of a position.
TEST (EffectTypes, EveryParameterSpansItsRangeAndItsDefaultLiesOnTheNearestStep)
{
    for (int type = 0; type < EffectTypes::typeCount; ++type)
    {
        for (int i = 0; i < EffectTypes::effectParameterCount (type); ++i)
        {
            const auto& d = *EffectTypes::definition (type, i);
            // Names both the type and the parameter in a failure, as names such as Decay or Speed
            // occur in many types.
            SCOPED_TRACE (std::string (EffectTypes::word (type)) + " " + d.name);
            EffectParameter p (i + 1, 0);
            EffectSlot::defineEffectParameter (type, i, p);

            // The highest index, which is also the number of steps between the ends. From 0 to 200
            // with top at 100 a step is 2, so a default may lie at most 1 from its position. From
            // 0.20 to 5.00 with top at 50, half a step is ln(25) / 100, a ratio of about 3
            // percent.
            const int top = p.positionCount() - 1;
            // Not clamped, unlike in the test above, so the two assertions that follow prove that
            // the default itself lies inside the range.
            const int initial = p.indexForReal (d.defaultValue);
            ASSERT_GE (initial, 0);
            ASSERT_LE (initial, top);

            if (d.isEnumeration())
            {
                // An enumeration stores its default as the index of a word. DLY's Mode has three
                // words with ST first and M last, so its default X must be 1. Small whole numbers
                // are exact as floats, which makes a plain comparison enough.
                EXPECT_EQ ((float) initial, d.defaultValue);
                // The remaining checks concern a numeric range and its step size, which do not
                // apply to a list of words.
                continue;
            }

            EXPECT_FLOAT_EQ (p.realForIndex (0), d.minimum);
            // The tolerance grows with the maximum, as the rounding error of a computed end value
            // does: 3000 allows 0.03. A maximum of 0, as in FAC's InGain, allows no difference at
            // all.
            EXPECT_NEAR (p.realForIndex (top), d.maximum, std::abs (d.maximum) * 1e-5f);

            // Half a step either side of the default, in the law's own terms.
            if (p.kind == Parameter::linearKind)
                EXPECT_LE (std::abs (p.realForIndex (initial) - d.defaultValue),
                           (d.maximum - d.minimum) / (float) top / 2 + 1e-4f);
            else
                EXPECT_LE (std::abs (std::log (p.realForIndex (initial) / d.defaultValue)),
                           std::log (d.maximum / d.minimum) / (float) top / 2 + 1e-5f);
        }
    }
}

// Looks at places where a small shift in the table would go unnoticed: the last words of long
// lists, the second layer of dual types, and requests just outside the valid types and indices.
TEST (EffectTypes, EdgesOfTheTable)
{
    // Finds a type's number by its word, so the checks below do not depend on the order of the
    // table. It compares the whole word, which keeps DES and DES2 apart. An unknown word gives -1,
    // so the words used below must exist, because the definitions found with them are
    // dereferenced.
    const auto typeOf = [] (const std::string& word)
    {
        for (int t = 0; t < EffectTypes::typeCount; ++t)
            if (word == EffectTypes::word (t))
                return t;
        return -1;
    };

    // The rhythmic patterns and the delay factors.
    for (const char* word : { "D/RV", "D/CR", "D/FL" })
    {
        const auto& pattern = *EffectTypes::definition (typeOf (word), 1);
        // Stops before words[13] is read if the list is shorter than 14 entries.
        ASSERT_EQ (pattern.steps, 14) << word;
        EXPECT_STREQ (pattern.words[0], "1/4");
        EXPECT_STREQ (pattern.words[13], "1X");
    }
    // The factor has a different place in each layout: index 6 in the two tap delays, where the
    // table above lists FactorA as number 7, but index 3 in DLY. The first entry spells out
    // std::pair because the list takes its element type from it.
    for (auto [word, index] : { std::pair { "3TAP", 6 }, { "4TAP", 6 }, { "DLY", 3 } })
    {
        const auto& factor = *EffectTypes::definition (typeOf (word), index);
        // Nine words have indices 0 to 8, so the check below reads the last one.
        ASSERT_EQ (factor.steps, 9) << word;
        EXPECT_STREQ (factor.words[8], "3");
    }
    EXPECT_STREQ (EffectTypes::definition (typeOf ("CMB"), 10)->words[13], "LIM");

    // The single compressor shows its input gain without a unit, the dual
    // one in dB, with the same law.
    const auto& single = *EffectTypes::definition (typeOf ("FAC"), 1);
    // Each layer of FAC2 has 7 parameters, so the input gain at index 1 of the first layer returns
    // at 1 + 7 = 8 in the second.
    for (int layer : { 1, 8 })
    {
        const auto& dual = *EffectTypes::definition (typeOf ("FAC2"), layer);
        EXPECT_EQ (dual.unit, EffectParameterDefinition::db);
        // Compared exactly, without a tolerance, as both definitions must hold the very same
        // limits and not merely similar ones.
        EXPECT_EQ (dual.minimum, single.minimum);
        EXPECT_EQ (dual.maximum, single.maximum);
        EXPECT_EQ (dual.steps, single.steps);
    }
    EXPECT_EQ (single.unit, EffectParameterDefinition::none);
    // Index 4 is number 5, the first layer's partner of HarmoncsB, number 12 in the table above,
    // again 7 places apart.
    EXPECT_STREQ (EffectTypes::definition (typeOf ("EXC2"), 4)->name, "HarmoncsA");
    // Index 32 opens the second half of the 64. Its name carries no layer letter, unlike LvlB at
    // the end of the same half.
    EXPECT_STREQ (EffectTypes::definition (typeOf ("GEQ2"), 32)->name, "20");

    // Outside the table nothing is defined.
    EXPECT_EQ (EffectTypes::effectParameterCount (-1), 0);
    // Type numbers run from 0 to typeCount - 1, so typeCount itself is the first invalid one.
    EXPECT_EQ (EffectTypes::effectParameterCount (EffectTypes::typeCount), 0);
    // HALL has 12 parameters, so index 12 is the first without a definition. The answer is null,
    // so a caller that may go past the count has to test it before use.
    EXPECT_EQ (EffectTypes::definition (0, 12), nullptr);
    // A default can be asked for without checking the type first: an invalid type gives 0 and not
    // an error.
    EXPECT_EQ (EffectTypes::effectDefault (-3, 0), 0.0f);
    // The table has 61 types, numbered 0 to 60, so 61 is just past the end. The result is an empty
    // string and not null, which lets callers compare it as text.
    EXPECT_STREQ (EffectTypes::word (61), "");
}
