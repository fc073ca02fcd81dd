/*
 * Holds the text that defines the parameters of the effect types, as constant tables. A row
 * carries a name, a range with its unit or a word list, a law with its number of values, a display
 * format and a default; EffectRowReader::read turns one into an EffectParameterDefinition and
 * refuses it when a field does not parse. The table at the end ties a type word and title to its
 * rows or, for some dual types, to a twin type whose rows serve again with optional changes.
 * types() hands out that table. Positions in the comments below count from 0.
 */
#include "EffectRows.h"

namespace orva
{

namespace
{
    // Gives the flag in the type table a readable name: an entry writes layered after its rows
    // instead of a bare true, and leaves the field out when it does not apply. An entry that names
    // a twin has to write it, because the twin's settings come after it.
    constexpr bool layered = true;

    // An enum row keeps its words in the field where other rows keep a range. The order sets the
    // values: OFF is 0 and ON is 1, so swapping the two would invert every row that uses this
    // list.
    constexpr const char* offOn = "OFF ON";
    // Nine words, index 0 to 8, compared as text and never calculated: the default "4/3" is index
    // 5, while "1.33" would match nothing and the row would be refused. Inserting a word shifts
    // the index of every word after it.
    constexpr const char* factors = "1/4 3/8 1/2 2/3 1 4/3 3/2 2 3";
    // Fourteen words: seven plain ones, then the same seven in the same order with an X. The X
    // form therefore lies seven places further on, for example 3/4 at index 5 and 3/4X at index
    // 12. A new word has to go into both halves to keep that distance.
    constexpr const char* patterns = "1/4 1/3 3/8 1/2 2/3 3/4 1 1/4X 1/3X 3/8X 1/2X 2/3X 3/4X 1X";
    // Shared by the 31 bands and the level of the graphic equaliser, each with 61 values: 30 dB
    // over 60 intervals gives steps of 0.5 dB, and the default 0 is the middle position 30.
    constexpr const char* band = "-15 to 15 dB";

    // With n values there are n - 1 intervals, so the 101 values of PreDelay are 2 ms apart and 20
    // is position 10. A logarithmic row has a constant ratio instead: Decay grows by 25 to the
    // power 1/50, about 1.067, at each position, which puts 1.57 at position 32. Frequencies are
    // written in full Hz in the range and the default; the k appears only in the display format.
    constexpr EffectRow hall[] = {
        { "PreDelay",  "0 to 200 ms",      "linear 101",     "%.0f",  "20" },
        { "Decay",     "0.2 to 5 s",       "logarithmic 51", "%.2f",  "1.57" },
        { "Size",      "2 to 100",         "linear 50",      "%.0f",  "60" },
        { "Damping",   "1000 to 20000 Hz", "logarithmic 25", "%.1kf", "5740" },
        { "Diffusion", "1 to 30",          "linear 30",      "%.0f",  "25" },
        { "Level",     "-12 to 12 dB",     "linear 49",      "%.1f",  "0" },
        { "LoCut",     "10 to 500 Hz",     "logarithmic 51", "%.0f",  "83" },
        { "HiCut",     "200 to 20000 Hz",  "logarithmic 51", "%.0kf", "7200" },
        { "BassMult",  "0.5 to 2",         "logarithmic 51", "%.2f",  "0.95" },
        { "Spread",    "0 to 50",          "linear 51",      "%.0f",  "25" },
        { "Shape",     "0 to 250",         "linear 51",      "%.0f",  "50" },
        { "ModSpeed",  "0 to 100",         "linear 21",      "%.0f",  "30" },
    };

    // The first eight rows have the names and ranges of hall, except that Decay reaches 7.3 s. The
    // same 51 values then cover a wider span, so a given position means another time in the two
    // tables: position 20 is about 0.84 s here and about 0.72 s in hall.
    constexpr EffectRow ambi[] = {
        { "PreDelay",  "0 to 200 ms",      "linear 101",     "%.0f",  "4" },
        { "Decay",     "0.2 to 7.3 s",     "logarithmic 51", "%.2f",  "0.84" },
        { "Size",      "2 to 100",         "linear 50",      "%.0f",  "60" },
        { "Damping",   "1000 to 20000 Hz", "logarithmic 25", "%.1kf", "5060" },
        { "Diffusion", "1 to 30",          "linear 30",      "%.0f",  "30" },
        { "Level",     "-12 to 12 dB",     "linear 49",      "%.1f",  "0" },
        { "LoCut",     "10 to 500 Hz",     "logarithmic 51", "%.0f",  "71" },
        { "HiCut",     "200 to 20000 Hz",  "logarithmic 51", "%.0kf", "7900" },
        { "Mod",       "0 to 100 %",       "linear 51",      "%.0f",  "20" },
        { "TailGain",  "0 to 100 %",       "linear 51",      "%.0f",  "50" },
    };

    // BassMult has 53 values from 0.25 to 4, an odd number over a range that is symmetrical around
    // 1, so position 26 is exactly 1. The four Ec rows use coarse linear steps: 1200 ms over 240
    // intervals is 5 ms, so 90 is position 18, and -100 to 100 over 100 intervals is 2 %, so -28
    // is position 36.
    constexpr EffectRow rplt[] = {
        { "PreDelay",  "0 to 200 ms",      "linear 101",     "%.0f",  "10" },
        { "Decay",     "0.3 to 29 s",      "logarithmic 51", "%.2f",  "1.7" },
        { "Size",      "4 to 39 m",        "linear 36",      "%.0f",  "27" },
        { "Damping",   "1000 to 20000 Hz", "logarithmic 25", "%.1kf", "4470" },
        { "Diffusion", "0 to 100 %",       "linear 26",      "%.0f",  "100" },
        { "Level",     "-12 to 12 dB",     "linear 49",      "%.1f",  "0" },
        { "LoCut",     "10 to 500 Hz",     "logarithmic 51", "%.0f",  "89" },
        { "HiCut",     "200 to 20000 Hz",  "logarithmic 51", "%.0kf", "5000" },
        { "BassMult",  "0.25 to 4",        "logarithmic 53", "%.2f",  "0.8" },
        { "Spread",    "0 to 50",          "linear 51",      "%.0f",  "18" },
        { "Attack",    "0 to 100",         "linear 51",      "%.0f",  "26" },
        { "Spin",      "0 to 100 %",       "linear 21",      "%.0f",  "50" },
        { "EcLeft",    "0 to 1200 ms",     "linear 241",     "%.0f",  "90" },
        { "EcRight",   "0 to 1200 ms",     "linear 241",     "%.0f",  "80" },
        { "EcFbL",     "-100 to 100 %",    "linear 101",     "%.0f",  "34" },
        { "EcFbR",     "-100 to 100 %",    "linear 101",     "%.0f",  "-28" },
    };

    // Follows rplt row by row, with Shape in the place of Attack and another Size. Size covers 4
    // to 76 m in 36 intervals of 2 m, so only even sizes exist: the 27 that rplt uses would pass
    // the reader's range check here and still lie between two positions.
    constexpr EffectRow room[] = {
        { "PreDelay",  "0 to 200 ms",      "linear 101",     "%.0f",  "6" },
        { "Decay",     "0.3 to 29 s",      "logarithmic 51", "%.2f",  "0.43" },
        { "Size",      "4 to 76 m",        "linear 37",      "%.0f",  "18" },
        { "Damping",   "1000 to 20000 Hz", "logarithmic 25", "%.1kf", "3940" },
        { "Diffusion", "0 to 100 %",       "linear 26",      "%.0f",  "68" },
        { "Level",     "-12 to 12 dB",     "linear 49",      "%.1f",  "1.5" },
        { "LoCut",     "10 to 500 Hz",     "logarithmic 51", "%.0f",  "83" },
        { "HiCut",     "200 to 20000 Hz",  "logarithmic 51", "%.0kf", "5000" },
        { "BassMult",  "0.25 to 4",        "logarithmic 53", "%.2f",  "1" },
        { "Spread",    "0 to 50",          "linear 51",      "%.0f",  "18" },
        { "Shape",     "0 to 250",         "linear 51",      "%.0f",  "40" },
        { "Spin",      "0 to 100 %",       "linear 21",      "%.0f",  "25" },
        { "EcLeft",    "0 to 1200 ms",     "linear 241",     "%.0f",  "10" },
        { "EcRight",   "0 to 1200 ms",     "linear 241",     "%.0f",  "20" },
        { "EcFbL",     "-100 to 100 %",    "linear 101",     "%.0f",  "0" },
        { "EcFbR",     "-100 to 100 %",    "linear 101",     "%.0f",  "0" },
    };

    // The first twelve rows repeat the names and ranges of room with other defaults; the last four
    // differ. ERLeft and ERRight move in steps of 5 ms, so 115 and 135 are positions 23 and 27.
    // The two ERLvl rows move in steps of 2 %, so 54 and 66 are positions 27 and 33.
    constexpr EffectRow cham[] = {
        { "PreDelay",  "0 to 200 ms",      "linear 101",     "%.0f",  "14" },
        { "Decay",     "0.3 to 29 s",      "logarithmic 51", "%.2f",  "1.7" },
        { "Size",      "4 to 76 m",        "linear 37",      "%.0f",  "56" },
        { "Damping",   "1000 to 20000 Hz", "logarithmic 25", "%.1kf", "4470" },
        { "Diffusion", "0 to 100 %",       "linear 26",      "%.0f",  "100" },
        { "Level",     "-12 to 12 dB",     "linear 49",      "%.1f",  "0" },
        { "LoCut",     "10 to 500 Hz",     "logarithmic 51", "%.0f",  "60" },
        { "HiCut",     "200 to 20000 Hz",  "logarithmic 51", "%.0kf", "5000" },
        { "BassMult",  "0.25 to 4",        "logarithmic 53", "%.2f",  "1" },
        { "Spread",    "0 to 50",          "linear 51",      "%.0f",  "33" },
        { "Shape",     "0 to 250",         "linear 51",      "%.0f",  "70" },
        { "Spin",      "0 to 100 %",       "linear 21",      "%.0f",  "50" },
        { "ERLeft",    "0 to 500 ms",      "linear 101",     "%.0f",  "115" },
        { "ERRight",   "0 to 500 ms",      "linear 101",     "%.0f",  "135" },
        { "ERLvlL",    "0 to 100 %",       "linear 51",      "%.0f",  "54" },
        { "ERLvlR",    "0 to 100 %",       "linear 51",      "%.0f",  "66" },
    };

    // Defaults are rounded to what a user would read and need not hit a position exactly. Xover
    // starts at 211 Hz, while position 39 of its law is about 211.4; BassMult starts at 1.1, which
    // lies between position 28 at about 1.09 and position 29 at about 1.12.
    constexpr EffectRow plat[] = {
        { "PreDelay",  "0 to 200 ms",      "linear 101",     "%.0f",  "32" },
        { "Decay",     "0.5 to 10 s",      "logarithmic 51", "%.2f",  "2.11" },
        { "Size",      "2 to 100",         "linear 50",      "%.0f",  "60" },
        { "Damping",   "1000 to 20000 Hz", "logarithmic 25", "%.1kf", "6500" },
        { "Diffusion", "1 to 30",          "linear 30",      "%.0f",  "30" },
        { "Level",     "-12 to 12 dB",     "linear 49",      "%.1f",  "0" },
        { "LoCut",     "10 to 500 Hz",     "logarithmic 51", "%.0f",  "60" },
        { "HiCut",     "200 to 20000 Hz",  "logarithmic 51", "%.0kf", "7200" },
        { "BassMult",  "0.5 to 2",         "logarithmic 51", "%.2f",  "1.1" },
        { "Xover",     "10 to 500 Hz",     "logarithmic 51", "%.2f",  "211" },
        { "ModDepth",  "1 to 50",          "linear 50",      "%.0f",  "20" },
        { "ModSpeed",  "0 to 100",         "linear 21",      "%.0f",  "20" },
    };

    // Decay is linear here, unlike in the tables above: 4.1 s over 41 intervals is 0.1 s, and 3 is
    // position 26. Vintage and Output are word lists, so their law is "enum", their format has to
    // be empty and their default has to be one of the words. HiCut starts at 10000 Hz, so a
    // default copied from another reverb, such as 7200, would be refused.
    constexpr EffectRow vrev[] = {
        { "PreDelay", "0 to 120 ms",       "linear 61",      "%.0f",  "40" },
        { "Decay",    "0.4 to 4.5 s",      "linear 42",      "%.1f",  "3" },
        { "Mod",      "0 to 100 %",        "linear 51",      "%.0f",  "100" },
        { "Vintage",  offOn,               "enum",           "",      "OFF" },
        { "Output",   "FRONT REAR",        "enum",           "",      "FRONT" },
        { "Level",    "-12 to 12 dB",      "linear 49",      "%.1f",  "0" },
        { "LoCut",    "10 to 500 Hz",      "logarithmic 51", "%.0f",  "76" },
        { "HiCut",    "10000 to 20000 Hz", "logarithmic 51", "%.0kf", "12000" },
        { "LoMult",   "0.5 to 2",          "logarithmic 51", "%.2f",  "1" },
        { "HiMult",   "0.25 to 1",         "logarithmic 51", "%.2f",  "0.7" },
    };

    // LoMult and HiMult run from 0.1 to 10 in 51 values, so position 25 is exactly 1 and positions
    // at equal distance on both sides are reciprocal: 20 is about 0.63 and 30 about 1.58. Freeze
    // is the only word list in this table.
    constexpr EffectRow vrm[] = {
        { "RevDelay", "0 to 200 ms",     "linear 101",     "%.0f",  "20" },
        { "Decay",    "0.1 to 20 s",     "logarithmic 51", "%.2f",  "2.16" },
        { "Size",     "2 to 100",        "linear 50",      "%.0f",  "24" },
        { "Density",  "1 to 30",         "linear 30",      "%.0f",  "30" },
        { "ERLevel",  "0 to 100 %",      "linear 51",      "%.0f",  "22" },
        { "Level",    "-12 to 12 dB",    "linear 49",      "%.1f",  "0" },
        { "LoMult",   "0.1 to 10",       "logarithmic 51", "%.2f",  "1.1" },
        { "HiMult",   "0.1 to 10",       "logarithmic 51", "%.2f",  "0.7" },
        { "LoCut",    "10 to 500 Hz",    "logarithmic 51", "%.0f",  "89" },
        { "HiCut",    "200 to 20000 Hz", "logarithmic 51", "%.0kf", "10400" },
        { "ERLeft",   "0 to 200 ms",     "linear 101",     "%.0f",  "28" },
        { "ERRight",  "0 to 200 ms",     "linear 101",     "%.0f",  "34" },
        { "Freeze",   offOn,             "enum",           "",      "OFF" },
    };

    // Decay is linear and its step is not a whole number: 860 ms over 50 intervals is 17.2 ms. The
    // default 312 is exactly position 10, while position 1 is 157.2 and its format shows no
    // decimals. Changing the number of values would move the default off its position.
    constexpr EffectRow gate[] = {
        { "PreDelay",  "0 to 200 ms",     "linear 101",     "%.0f",  "8" },
        { "Decay",     "140 to 1000 ms",  "linear 51",      "%.0f",  "312" },
        { "Attack",    "0 to 30",         "linear 31",      "%.0f",  "6" },
        { "Density",   "1 to 50",         "linear 50",      "%.0f",  "22" },
        { "Spread",    "0 to 100",        "linear 51",      "%.0f",  "60" },
        { "Level",     "-12 to 12 dB",    "linear 49",      "%.1f",  "0" },
        { "LoCut",     "10 to 500 Hz",    "logarithmic 51", "%.0f",  "65" },
        { "HiSvFreq",  "200 to 20000 Hz", "logarithmic 51", "%.0kf", "5000" },
        { "HiSvGain",  "-30 to 0 dB",     "linear 61",      "%.1f",  "-12" },
        { "Diffusion", "1 to 30",         "linear 30",      "%.0f",  "30" },
    };

    // Decay has the same ends and the same number of values as in gate, but a logarithmic law:
    // each position is about 1.04 times the one before, and the default 624 lands on position 38.
    // In the linear law of gate that position would be 793.6 ms, so the two rows cannot share a
    // position.
    constexpr EffectRow rvrs[] = {
        { "PreDelay",  "0 to 200 ms",     "linear 101",     "%.0f",  "30" },
        { "Decay",     "140 to 1000 ms",  "logarithmic 51", "%.0f",  "624" },
        { "Rise",      "0 to 50",         "linear 51",      "%.0f",  "28" },
        { "Diffusion", "1 to 30",         "linear 30",      "%.0f",  "24" },
        { "Spread",    "0 to 100",        "linear 51",      "%.0f",  "78" },
        { "Level",     "-12 to 12 dB",    "linear 49",      "%.1f",  "0" },
        { "LoCut",     "10 to 500 Hz",    "logarithmic 51", "%.0f",  "105" },
        { "HiSvFreq",  "200 to 20000 Hz", "logarithmic 51", "%.0kf", "7900" },
        { "HiSvGain",  "-30 to 0 dB",     "linear 61",      "%.1f",  "-12" },
    };

    // Time starts at 1, not at 0, so its 3000 values are whole milliseconds and the position is
    // one less than the time: 223 ms is position 222. LC and HC start at the ends of their ranges,
    // 10 and 20000, which is allowed because the reader's range check includes both ends.
    constexpr EffectRow dly[] = {
        { "Mix",     "0 to 100 %",      "linear 51",      "%.0f",  "100" },
        { "Time",    "1 to 3000 ms",    "linear 3000",    "%.0f",  "223" },
        { "Mode",    "ST X M",          "enum",           "",      "X" },
        { "FactorL", factors,           "enum",           "",      "1" },
        { "FactorR", factors,           "enum",           "",      "1" },
        { "Offset",  "-100 to 100 ms",  "linear 201",     "%.0f",  "13" },
        { "LC",      "10 to 500 Hz",    "logarithmic 51", "%.0f",  "10" },
        { "HC",      "200 to 20000 Hz", "logarithmic 51", "%.0kf", "20000" },
        { "FeedLC",  "10 to 500 Hz",    "logarithmic 51", "%.0f",  "97" },
        { "FeedL",   "0 to 100 %",      "linear 51",      "%.0f",  "30" },
        { "FeedR",   "0 to 100 %",      "linear 51",      "%.0f",  "30" },
        { "FeedHC",  "200 to 20000 Hz", "logarithmic 51", "%.0kf", "20000" },
    };

    // One time with three taps. FactorA starts at the word 4/3, index 5, and FactorB at 3/2, index
    // 6 of the shared list. The Pan rows have 41 values, 5 % apart, so -100, 0 and 100 are
    // positions 0, 20 and 40. X-Feed is a switch in this table, although tables further down use
    // the same name for a percentage.
    constexpr EffectRow threeTap[] = {
        { "Time",     "1 to 3000 ms",    "linear 3000",    "%.0f",  "200" },
        { "GainT",    "0 to 100 %",      "linear 51",      "%.0f",  "100" },
        { "PanT",     "-100 to 100 %",   "linear 41",      "%.0f",  "0" },
        { "Feedback", "0 to 100 %",      "linear 51",      "%.1f",  "30" },
        { "LC",       "10 to 500 Hz",    "logarithmic 51", "%.0f",  "10" },
        { "HC",       "200 to 20000 Hz", "logarithmic 51", "%.0kf", "20000" },
        { "FactorA",  factors,           "enum",           "",      "4/3" },
        { "GainA",    "0 to 100 %",      "linear 51",      "%.0f",  "50" },
        { "PanA",     "-100 to 100 %",   "linear 41",      "%.0f",  "-100" },
        { "FactorB",  factors,           "enum",           "",      "3/2" },
        { "GainB",    "0 to 100 %",      "linear 51",      "%.0f",  "60" },
        { "PanB",     "-100 to 100 %",   "linear 41",      "%.0f",  "100" },
        { "X-Feed",   offOn,             "enum",           "",      "OFF" },
        { "Mono",     offOn,             "enum",           "",      "OFF" },
        { "Dry",      offOn,             "enum",           "",      "OFF" },
    };

    // Has the fifteen rows of a four-tap delay without pan rows; a single Spread of seven whole
    // values, 0 to 6, stands in the list instead. FactorB starts at the word 1, which is index 4
    // and not the number 1. Feedback steps by 2 % like the gains, although its format shows a
    // decimal.
    constexpr EffectRow fourTap[] = {
        { "Time",     "1 to 3000 ms",    "linear 3000",    "%.0f",  "200" },
        { "Gain",     "0 to 100 %",      "linear 51",      "%.0f",  "100" },
        { "Feedback", "0 to 100 %",      "linear 51",      "%.1f",  "30" },
        { "LC",       "10 to 500 Hz",    "logarithmic 51", "%.0f",  "10" },
        { "HC",       "200 to 20000 Hz", "logarithmic 51", "%.0kf", "20000" },
        { "Spread",   "0 to 6",          "linear 7",       "%.0f",  "5" },
        { "FactorA",  factors,           "enum",           "",      "4/3" },
        { "GainA",    "0 to 100 %",      "linear 51",      "%.0f",  "50" },
        { "FactorB",  factors,           "enum",           "",      "1" },
        { "GainB",    "0 to 100 %",      "linear 51",      "%.0f",  "50" },
        { "FactorC",  factors,           "enum",           "",      "3/2" },
        { "GainC",    "0 to 100 %",      "linear 51",      "%.0f",  "50" },
        { "X-Feed",   offOn,             "enum",           "",      "OFF" },
        { "Mono",     offOn,             "enum",           "",      "OFF" },
        { "Dry",      offOn,             "enum",           "",      "OFF" },
    };

    // Speed spans a factor of 100 over 100 intervals, so each position is about 1.047 times the
    // last, and position 50 is exactly 0.5 Hz. The delays span the same factor in half the
    // intervals, with twice the ratio on a logarithmic scale: 15.1 ms is position 37 and 16.6 ms
    // the next one, 38.
    constexpr EffectRow crs[] = {
        { "Speed",  "0.05 to 5 Hz",    "logarithmic 101", "%.2f",  "0.48" },
        { "WidthL", "0 to 100 %",      "linear 21",       "%.0f",  "20" },
        { "WidthR", "0 to 100 %",      "linear 21",       "%.0f",  "20" },
        { "DelayL", "0.5 to 50 ms",    "logarithmic 51",  "%.1f",  "15.1" },
        { "DelayR", "0.5 to 50 ms",    "logarithmic 51",  "%.1f",  "16.6" },
        { "Mix",    "0 to 100 %",      "linear 51",       "%.0f",  "100" },
        { "LoCut",  "10 to 500 Hz",    "logarithmic 51",  "%.0f",  "83" },
        { "HiCut",  "200 to 20000 Hz", "logarithmic 51",  "%.0kf", "10400" },
        { "Phase",  "0 to 180",        "linear 37",       "%.0f",  "120" },
        { "Wave",   "0 to 100 %",      "linear 21",       "%.0f",  "100" },
        { "Spread", "0 to 100 %",      "linear 21",       "%.0f",  "100" },
    };

    // The delays end at 20 ms instead of the 50 ms of crs, so the same position gives another
    // delay: 4.2 ms is near position 29 here. Feed goes from -90 to 90 in 36 intervals of 5 %,
    // which makes 0 the middle position 18 and 70 position 32.
    constexpr EffectRow flng[] = {
        { "Speed",  "0.05 to 5 Hz",    "logarithmic 101", "%.2f",  "0.32" },
        { "WidthL", "0 to 100 %",      "linear 21",       "%.0f",  "80" },
        { "WidthR", "0 to 100 %",      "linear 21",       "%.0f",  "80" },
        { "DelayL", "0.5 to 20 ms",    "logarithmic 51",  "%.1f",  "4.2" },
        { "DelayR", "0.5 to 20 ms",    "logarithmic 51",  "%.1f",  "4.2" },
        { "Mix",    "0 to 100 %",      "linear 51",       "%.0f",  "100" },
        { "LoCut",  "10 to 500 Hz",    "logarithmic 51",  "%.0f",  "83" },
        { "HiCut",  "200 to 20000 Hz", "logarithmic 51",  "%.0kf", "15100" },
        { "Phase",  "0 to 180",        "linear 37",       "%.0f",  "180" },
        { "FeedLC", "10 to 500 Hz",    "logarithmic 51",  "%.0f",  "122" },
        { "FeedHC", "200 to 20000 Hz", "logarithmic 51",  "%.0kf", "11500" },
        { "Feed",   "-90 to 90 %",     "linear 37",       "%.0f",  "70" },
    };

    // Several rows skip numbers: Reso and Base move by 2, Wave by 5, so an odd default for Reso
    // would pass the reader and still fall between positions. Stages has eleven whole values from
    // 2, so 4 is position 2. Hold spans a factor of 2000 in 50 intervals, about 1.16 for each, and
    // its 52 ms is position 26.
    constexpr EffectRow phas[] = {
        { "Speed",   "0.05 to 5 Hz",  "logarithmic 101", "%.2f", "1.44" },
        { "Depth",   "0 to 100 %",    "linear 51",       "%.0f", "54" },
        { "Reso",    "0 to 80 %",     "linear 41",       "%.0f", "42" },
        { "Base",    "0 to 50",       "linear 26",       "%.0f", "28" },
        { "Stages",  "2 to 12",       "linear 11",       "%.0f", "4" },
        { "Mix",     "0 to 100 %",    "linear 51",       "%.0f", "70" },
        { "Wave",    "-50 to 50",     "linear 21",       "%.0f", "-25" },
        { "Phase",   "0 to 180",      "linear 37",       "%.0f", "0" },
        { "EnvMod",  "-100 to 100 %", "linear 41",       "%.0f", "0" },
        { "Attack",  "10 to 1000 ms", "logarithmic 51",  "%.0f", "21" },
        { "Hold",    "1 to 2000 ms",  "logarithmic 51",  "%.0f", "52" },
        { "Release", "10 to 1000 ms", "logarithmic 51",  "%.0f", "209" },
    };

    // Made of word lists only, so each row has an empty format and two positions. Mode lists M
    // before ST, which makes its default ST index 1; in dly the word ST comes first and is index
    // 0, so an index must not be carried from one table to the other.
    constexpr EffectRow dimc[] = {
        { "On",   offOn,  "enum", "", "ON" },
        { "Mode", "M ST", "enum", "", "ST" },
        { "Dry",  offOn,  "enum", "", "ON" },
        { "Sw1",  offOn,  "enum", "", "ON" },
        { "Sw2",  offOn,  "enum", "", "OFF" },
        { "Sw3",  offOn,  "enum", "", "ON" },
        { "Sw4",  offOn,  "enum", "", "OFF" },
    };

    // Speed has 151 values because its span is wide, a factor of 400. Base takes 101 values from
    // 20 to 15000 Hz, and its default 104.7 is position 25. Wave has seven words, and SAW and SAW-
    // stay apart because a default is compared with the whole word. 4-Pole names its words 2POL
    // and 4POL, so the default is index 1.
    constexpr EffectRow filt[] = {
        { "Speed",     "0.05 to 20 Hz",                "logarithmic 151", "%.2f",  "0.2" },
        { "Depth",     "0 to 100 %",                   "linear 51",       "%.0f",  "0" },
        { "Reso",      "0 to 100 %",                   "linear 21",       "%.0f",  "70" },
        { "Base",      "20 to 15000 Hz",               "logarithmic 101", "%.1kf", "104.7" },
        { "Mode",      "LP HP BP NO",                  "enum",            "",      "LP" },
        { "Mix",       "0 to 100 %",                   "linear 51",       "%.0f",  "100" },
        { "Wave",      "TRI SIN SAW SAW- RMP SQU RND", "enum",            "",      "TRI" },
        { "Phase",     "0 to 180",                     "linear 37",       "%.0f",  "90" },
        { "EnvMod",    "-100 to 100 %",                "linear 101",      "%.0f",  "64" },
        { "Attack",    "10 to 250 ms",                 "logarithmic 51",  "%.0f",  "12" },
        { "Release",   "10 to 500 ms",                 "logarithmic 51",  "%.0f",  "143" },
        { "Drive",     "0 to 100 %",                   "linear 51",       "%.0f",  "60" },
        { "4-Pole",    "2POL 4POL",                    "enum",            "",      "4POL" },
        { "SideChain", offOn,                          "enum",            "",      "OFF" },
    };

    // The two speed ranges overlap between 2 and 4 Hz but have different ratios: LoSpeed grows by
    // about 3.8 % for each position and HiSpeed by about 1.6 %, so 0.66 is near position 51 and
    // 5.01 near 57. Stop and Fast are word lists whose index 0 is the opposite of the row name,
    // RUN and SLOW.
    constexpr EffectRow rota[] = {
        { "LoSpeed",  "0.1 to 4 Hz",   "logarithmic 101", "%.2f", "0.66" },
        { "HiSpeed",  "2 to 10 Hz",    "logarithmic 101", "%.2f", "5.01" },
        { "Accel",    "0 to 100 %",    "linear 51",       "%.0f", "38" },
        { "Distance", "0 to 100 %",    "linear 51",       "%.0f", "0" },
        { "Balance",  "-100 to 100 %", "linear 41",       "%.0f", "-15" },
        { "Mix",      "0 to 100 %",    "linear 51",       "%.0f", "100" },
        { "Stop",     "RUN STOP",      "enum",            "",     "RUN" },
        { "Fast",     "SLOW FAST",     "enum",            "",     "SLOW" },
    };

    // Attack, Hold and Release are the same as the last three rows of phas, defaults included.
    // Phase starts at its upper end, 180, which is position 36 of 37 values. Depth and the two Env
    // rows move in steps of 5 %, so Depth 100 is position 20.
    constexpr EffectRow pan[] = {
        { "Speed",    "0.05 to 5 Hz",  "logarithmic 101", "%.2f", "1.44" },
        { "Phase",    "0 to 180",      "linear 37",       "%.0f", "180" },
        { "Wave",     "-50 to 50",     "linear 21",       "%.0f", "0" },
        { "Depth",    "0 to 100 %",    "linear 21",       "%.0f", "100" },
        { "EnvSpd",   "0 to 100 %",    "linear 21",       "%.0f", "0" },
        { "EnvDepth", "0 to 100 %",    "linear 21",       "%.0f", "0" },
        { "Attack",   "10 to 1000 ms", "logarithmic 51",  "%.0f", "21" },
        { "Hold",     "1 to 2000 ms",  "logarithmic 51",  "%.0f", "52" },
        { "Release",  "10 to 1000 ms", "logarithmic 51",  "%.0f", "209" },
    };

    // Written out for both sides: the five B rows repeat the five A rows with the same ranges and
    // defaults, so row n and row n + 5 form a pair. A change to one half has to be made in the
    // other to keep them alike. The type's entry sets layered although it has rows of its own.
    constexpr EffectRow sub[] = {
        { "OnA",    offOn,        "enum",      "",     "ON" },
        { "RangeA", "LO MID HI",  "enum",      "",     "LO" },
        { "DryA",   "0 to 100 %", "linear 51", "%.0f", "100" },
        { "Oct1A",  "0 to 100 %", "linear 51", "%.0f", "30" },
        { "Oct2A",  "0 to 100 %", "linear 51", "%.0f", "0" },
        { "OnB",    offOn,        "enum",      "",     "ON" },
        { "RangeB", "LO MID HI",  "enum",      "",     "LO" },
        { "DryB",   "0 to 100 %", "linear 51", "%.0f", "100" },
        { "Oct1B",  "0 to 100 %", "linear 51", "%.0f", "30" },
        { "Oct2B",  "0 to 100 %", "linear 51", "%.0f", "0" },
    };

    // Five delay rows, then Balance, five chamber rows and Mix. The two chamber tables that follow
    // keep this shape and the ranges of the last seven rows. Balance has no unit word, so its
    // range has three fields and the unit stays none. Pattern starts at 3/4, index 5, and the 240
    // ms of Time are position 239.
    constexpr EffectRow delayChamber[] = {
        { "Time",     "1 to 3000 ms",     "linear 3000",    "%.0f",  "240" },
        { "Pattern",  patterns,           "enum",           "",      "3/4" },
        { "FeedHC",   "1000 to 20000 Hz", "logarithmic 51", "%.0kf", "7600" },
        { "Feedback", "0 to 100 %",       "linear 51",      "%.1f",  "40" },
        { "X-Feed",   "0 to 100 %",       "linear 51",      "%.0f",  "40" },
        { "Balance",  "-100 to 100",      "linear 41",      "%+.0f", "0" },
        { "PreDelay", "0 to 200 ms",      "linear 101",     "%.0f",  "24" },
        { "Decay",    "0.1 to 5 s",       "logarithmic 51", "%.2f",  "1.43" },
        { "Size",     "2 to 100",         "linear 50",      "%.0f",  "52" },
        { "Damp",     "1000 to 20000 Hz", "logarithmic 51", "%.0kf", "5600" },
        { "LoCut",    "10 to 500 Hz",     "logarithmic 51", "%.0f",  "89" },
        { "Mix",      "0 to 100 %",       "linear 51",      "%.0f",  "100" },
    };

    // The first five rows describe the chorus, the rest is the chamber part of delayChamber with
    // other defaults. Speed ends at 4 Hz instead of the 5 Hz of crs, so its ratio is smaller,
    // about 1.045, and 0.47 is near position 51. Balance 10 is position 22, two steps above the
    // middle.
    constexpr EffectRow chorusChamber[] = {
        { "Speed",    "0.05 to 4 Hz",     "logarithmic 101", "%.2f",  "0.47" },
        { "Depth",    "0 to 100 %",       "linear 21",       "%.0f",  "20" },
        { "Delay",    "0.5 to 50 ms",     "logarithmic 51",  "%.1f",  "15.1" },
        { "Phase",    "0 to 180",         "linear 37",       "%.0f",  "180" },
        { "Wave",     "0 to 100 %",       "linear 21",       "%.0f",  "100" },
        { "Balance",  "-100 to 100",      "linear 41",       "%+.0f", "10" },
        { "PreDelay", "0 to 200 ms",      "linear 101",      "%.0f",  "20" },
        { "Decay",    "0.1 to 5 s",       "logarithmic 51",  "%.2f",  "1.32" },
        { "Size",     "2 to 100",         "linear 50",       "%.0f",  "40" },
        { "Damp",     "1000 to 20000 Hz", "logarithmic 51",  "%.0kf", "6400" },
        { "LoCut",    "10 to 500 Hz",     "logarithmic 51",  "%.0f",  "83" },
        { "Mix",      "0 to 100 %",       "linear 51",       "%.0f",  "100" },
    };

    // Same shape as chorusChamber, with Feed in the place of Wave and a Delay that ends at 20 ms.
    // Size has the range and law used by the other two chamber tables but shows one decimal, so
    // the display differs while the positions do not: 24 is position 11 in all three. Feed 70 is
    // position 32.
    constexpr EffectRow flangerChamber[] = {
        { "Speed",    "0.05 to 4 Hz",     "logarithmic 101", "%.2f",  "0.41" },
        { "Depth",    "0 to 100 %",       "linear 21",       "%.0f",  "80" },
        { "Delay",    "0.5 to 20 ms",     "logarithmic 51",  "%.1f",  "2.2" },
        { "Phase",    "0 to 180",         "linear 37",       "%.0f",  "25" },
        { "Feed",     "-90 to 90 %",      "linear 37",       "%.0f",  "70" },
        { "Balance",  "-100 to 100",      "linear 41",       "%+.0f", "-15" },
        { "PreDelay", "0 to 200 ms",      "linear 101",      "%.0f",  "14" },
        { "Decay",    "0.1 to 5 s",       "logarithmic 51",  "%.2f",  "0.97" },
        { "Size",     "2 to 100",         "linear 50",       "%.1f",  "24" },
        { "Damp",     "1000 to 20000 Hz", "logarithmic 51",  "%.0kf", "7200" },
        { "LoCut",    "10 to 500 Hz",     "logarithmic 51",  "%.0f",  "113" },
        { "Mix",      "0 to 100 %",       "linear 51",       "%.0f",  "100" },
    };

    // Puts the five delay rows of delayChamber and the five chorus rows of chorusChamber together,
    // with Balance between them and Mix last. Delay is the chorus delay of at most 50 ms, not the
    // delay time, which is Time. Pattern starts at the word 1, index 6 in the list of patterns.
    constexpr EffectRow delayChorus[] = {
        { "Time",     "1 to 3000 ms",     "linear 3000",     "%.0f",  "201" },
        { "Pattern",  patterns,           "enum",            "",      "1" },
        { "FeedHC",   "1000 to 20000 Hz", "logarithmic 51",  "%.0kf", "9700" },
        { "Feedback", "0 to 100 %",       "linear 51",       "%.1f",  "30" },
        { "X-Feed",   "0 to 100 %",       "linear 51",       "%.0f",  "40" },
        { "Balance",  "-100 to 100",      "linear 41",       "%+.0f", "60" },
        { "Speed",    "0.05 to 4 Hz",     "logarithmic 101", "%.2f",  "1.07" },
        { "Depth",    "0 to 100 %",       "linear 21",       "%.0f",  "20" },
        { "Delay",    "0.5 to 50 ms",     "logarithmic 51",  "%.1f",  "15.1" },
        { "Phase",    "0 to 180",         "linear 37",       "%.0f",  "100" },
        { "Wave",     "0 to 100 %",       "linear 21",       "%.0f",  "100" },
        { "Mix",      "0 to 100 %",       "linear 51",       "%.0f",  "100" },
    };

    // Differs from delayChorus in the shorter Delay range and in Feed, which takes the place of
    // Wave. Feedback belongs to the delay rows and runs from 0 to 100 %, while Feed belongs to the
    // flanger rows and can be negative: 80 is position 34, and -80 would be position 2.
    constexpr EffectRow delayFlanger[] = {
        { "Time",     "1 to 3000 ms",     "linear 3000",     "%.0f",  "185" },
        { "Pattern",  patterns,           "enum",            "",      "1" },
        { "FeedHC",   "1000 to 20000 Hz", "logarithmic 51",  "%.0kf", "9700" },
        { "Feedback", "0 to 100 %",       "linear 51",       "%.1f",  "38" },
        { "X-Feed",   "0 to 100 %",       "linear 51",       "%.0f",  "30" },
        { "Balance",  "-100 to 100",      "linear 41",       "%+.0f", "50" },
        { "Speed",    "0.05 to 4 Hz",     "logarithmic 101", "%.2f",  "0.56" },
        { "Depth",    "0 to 100 %",       "linear 21",       "%.0f",  "80" },
        { "Delay",    "0.5 to 20 ms",     "logarithmic 51",  "%.1f",  "4.2" },
        { "Phase",    "0 to 180",         "linear 37",       "%.0f",  "180" },
        { "Feed",     "-90 to 90 %",      "linear 37",       "%.0f",  "80" },
        { "Mix",      "0 to 100 %",       "linear 51",       "%.0f",  "100" },
    };

    // Factor has a short list of its own in which 1 comes first, so the default "1" is index 0,
    // while the same word is index 4 in the shared factors. Decay here has neither a unit nor a
    // logarithmic law: 1 to 10 in 18 intervals of 0.5, so 5 is position 8. Serial and Rtype both
    // start at index 1.
    constexpr EffectRow modd[] = {
        { "Time",     "1 to 3000 ms",     "linear 3000",     "%.0f",  "300" },
        { "Factor",   "1 1/2 2/3 3/2",    "enum",            "",      "1" },
        { "Feedback", "0 to 100 %",       "linear 51",       "%.1f",  "30" },
        { "FeedLC",   "10 to 500 Hz",     "logarithmic 51",  "%.0f",  "97" },
        { "FeedHC",   "200 to 20000 Hz",  "logarithmic 51",  "%.0kf", "9700" },
        { "Depth",    "0 to 100 %",       "linear 21",       "%.0f",  "20" },
        { "Speed",    "0.05 to 10 Hz",    "logarithmic 101", "%.2f",  "1.07" },
        { "Serial",   "PAR SER",          "enum",            "",      "SER" },
        { "Rtype",    "AMB CLUB HALL",    "enum",            "",      "CLUB" },
        { "Decay",    "1 to 10",          "linear 19",       "%.1f",  "5" },
        { "Damp",     "1000 to 20000 Hz", "logarithmic 51",  "%.0kf", "5600" },
        { "Balance",  "-100 to 100",      "linear 41",       "%+.0f", "0" },
        { "Mix",      "0 to 100 %",       "linear 51",       "%.0f",  "100" },
    };

    // The rows are grouped by kind, not by side: the four knobs of A and B come first, then the
    // two voice words. A row and its partner are thus two places apart for the knobs but only one
    // for the words, unlike in sub. All knobs move by 1 although their format shows a decimal.
    constexpr EffectRow des2[] = {
        { "LowA",  "0 to 50",  "linear 51", "%.1f", "0" },
        { "HighA", "0 to 50",  "linear 51", "%.1f", "0" },
        { "LowB",  "0 to 50",  "linear 51", "%.1f", "0" },
        { "HighB", "0 to 50",  "linear 51", "%.1f", "0" },
        { "MaleA", "FEM MALE", "enum",      "",     "FEM" },
        { "MaleB", "FEM MALE", "enum",      "",     "FEM" },
    };

    // Has six rows like des2, with LowS and HighS where LowB and HighB stand there. The first five
    // rows keep the same ranges and defaults; the sixth is another switch. M/S is a single word,
    // since only blanks separate words, and the reader compares it with the slash included.
    constexpr EffectRow des[] = {
        { "Low",   "0 to 50",  "linear 51", "%.1f", "0" },
        { "High",  "0 to 50",  "linear 51", "%.1f", "0" },
        { "LowS",  "0 to 50",  "linear 51", "%.1f", "0" },
        { "HighS", "0 to 50",  "linear 51", "%.1f", "0" },
        { "Male",  "FEM MALE", "enum",      "",     "FEM" },
        // At index 0 the second pair of knobs sets both channels together,
        // at index 1 the side pair on its own.
        { "MS",    "ST M/S",   "enum",      "",     "ST" },
    };

    // The frequencies are words, not numbers: LoFreq "20" is index 0 of four, HiFreq "12k" index 5
    // of seven and HiAttenF "20k" index 2 of three. They therefore have no unit and can be
    // unevenly spaced. The knobs move by 0.1, so HiWidth 0.6 is position 6. P1A2 doubles these
    // rows without changing them.
    constexpr EffectRow p1a[] = {
        { "On",       offOn,                     "enum",       "",     "ON" },
        { "Gain",     "-12 to 12 dB",            "linear 49",  "%.1f", "0" },
        { "LoBoost",  "0 to 10",                 "linear 101", "%.1f", "0" },
        { "LoFreq",   "20 30 60 100",            "enum",       "",     "20" },
        { "LoAtten",  "0 to 10",                 "linear 101", "%.1f", "0" },
        { "HiWidth",  "0 to 10",                 "linear 101", "%.1f", "0.6" },
        { "HiBoost",  "0 to 10",                 "linear 101", "%.1f", "0" },
        { "HiFreq",   "3k 4k 5k 8k 10k 12k 16k", "enum",       "",     "12k" },
        { "HiAtten",  "0 to 10",                 "linear 101", "%.1f", "0" },
        { "HiAttenF", "5k 10k 20k",              "enum",       "",     "20k" },
        { "Transf",   offOn,                     "enum",       "",     "ON" },
    };

    // Each frequency row has its own words, so the same text has different indices: 1k5 is index 5
    // in MidFreq and 0 in HiFreq. Spelling counts too, as LoFreq writes 1000 where MidFreq writes
    // 1k. PQ5S supplies nine defaults in the order of these nine rows, starting with OFF for On, 0
    // for Gain and 200 for LoFreq, so adding or moving a row here means changing that list as
    // well.
    constexpr EffectRow pq5[] = {
        { "On",      offOn,                                   "enum",       "",     "ON" },
        { "Gain",    "-12 to 12 dB",                          "linear 49",  "%.1f", "0" },
        { "LoFreq",  "200 300 500 700 1000",                  "enum",       "",     "200" },
        { "LoBoost", "0 to 10",                               "linear 101", "%.1f", "0" },
        { "MidFreq", "200 300 500 700 1k 1k5 2k 3k 4k 5k 7k", "enum",       "",     "1k5" },
        { "MidCut",  "0 to 10",                               "linear 101", "%.1f", "0" },
        { "HiFreq",  "1k5 2k 3k 4k 5k",                       "enum",       "",     "4k" },
        { "HiBoost", "0 to 10",                               "linear 101", "%.1f", "0" },
        { "Transf",  offOn,                                   "enum",       "",     "ON" },
    };

    // Three rows for A and the same three for B, with the layered flag set on the type's entry.
    // Attack and Sustain move by 2 %, the output gains by 48 / 96 = 0.5 dB. Each default is 0, the
    // middle of its range: position 50 for the percentages and 48 for the gains.
    constexpr EffectRow wavd[] = {
        { "AttackA",  "-100 to 100 %", "linear 101", "%.0f", "0" },
        { "SustainA", "-100 to 100 %", "linear 101", "%.0f", "0" },
        { "OutGainA", "-24 to 24 dB",  "linear 97",  "%.1f", "0" },
        { "AttackB",  "-100 to 100 %", "linear 101", "%.0f", "0" },
        { "SustainB", "-100 to 100 %", "linear 101", "%.0f", "0" },
        { "OutGainB", "-24 to 24 dB",  "linear 97",  "%.1f", "0" },
    };

    // InGain only raises and OutGain only lowers, both in steps of 0.5 dB, so the OutGain default
    // of -0.5 is position 35, one below the top. Attack starts at its minimum, position 0. Release
    // spans a factor of 100 in 50 intervals, which puts 662 ms at position 38.
    constexpr EffectRow lim[] = {
        { "InGain",   "0 to 18 dB",    "linear 37",      "%.1f", "0" },
        { "OutGain",  "-18 to 0 dB",   "linear 37",      "%.1f", "-0.5" },
        { "Squeeze",  "0 to 100 %",    "linear 51",      "%.0f", "0" },
        { "Knee",     "0 to 10 dB",    "linear 11",      "%.0f", "3" },
        { "Attack",   "0.05 to 1 ms",  "logarithmic 51", "%.2f", "0.05" },
        { "Release",  "20 to 2000 ms", "logarithmic 51", "%.0f", "662" },
        { "STLink",   offOn,           "enum",           "",     "ON" },
        { "AutoGain", offOn,           "enum",           "",     "OFF" },
    };

    // Thirteen common rows, three rows for each of five bands, then MeterSel: 29 in all. The Lock
    // rows are linear with two values and not word lists, so their default has to be the number 0;
    // OFF would be refused. Ratio and Slope are the reverse, words that look like numbers: "3" is
    // index 7 and "48" index 1. Thresh starts at its upper end, position 80, and the band gains at
    // their middle, position 20.
    constexpr EffectRow cmb[] = {
        { "On",       offOn,                                          "enum",           "",     "ON" },
        { "SoloBd",   "OFF Bd1 Bd2 Bd3 Bd4 Bd5",                      "enum",           "",     "OFF" },
        { "Mix",      "0 to 100 %",                                   "linear 51",      "%.0f", "100" },
        { "Attack",   "0 to 19",                                      "linear 20",      "%.0f", "5" },
        { "Release",  "20 to 3000 ms",                                "logarithmic 51", "%.0f", "500" },
        { "AutoRel",  offOn,                                          "enum",           "",     "ON" },
        { "SBC",      "1 to 10",                                      "linear 10",      "%.0f", "5" },
        { "SBCOn",    offOn,                                          "enum",           "",     "ON" },
        { "XOSpc",    "-50 to 50",                                    "linear 51",      "%.0f", "0" },
        { "Slope",    "12 48",                                        "enum",           "",     "48" },
        { "Ratio",    "1.1 1.2 1.3 1.5 1.7 2 2.5 3 3.5 4 5 7 10 LIM", "enum",           "",     "3" },
        { "Thresh",   "-40 to 0 dB",                                  "linear 81",      "%.1f", "0" },
        { "Gain",     "-10 to 10 dB",                                 "linear 41",      "%.1f", "0" },
        { "Thr1",     "-10 to 10 dB",                                 "linear 41",      "%.1f", "0" },
        { "Gain1",    "-10 to 10 dB",                                 "linear 41",      "%.1f", "0" },
        { "Lock1",    "0 to 1",                                       "linear 2",       "%.0f", "0" },
        { "Thr2",     "-10 to 10 dB",                                 "linear 41",      "%.1f", "0" },
        { "Gain2",    "-10 to 10 dB",                                 "linear 41",      "%.1f", "0" },
        { "Lock2",    "0 to 1",                                       "linear 2",       "%.0f", "0" },
        { "Thr3",     "-10 to 10 dB",                                 "linear 41",      "%.1f", "0" },
        { "Gain3",    "-10 to 10 dB",                                 "linear 41",      "%.1f", "0" },
        { "Lock3",    "0 to 1",                                       "linear 2",       "%.0f", "0" },
        { "Thr4",     "-10 to 10 dB",                                 "linear 41",      "%.1f", "0" },
        { "Gain4",    "-10 to 10 dB",                                 "linear 41",      "%.1f", "0" },
        { "Lock4",    "0 to 1",                                       "linear 2",       "%.0f", "0" },
        { "Thr5",     "-10 to 10 dB",                                 "linear 41",      "%.1f", "0" },
        { "Gain5",    "-10 to 10 dB",                                 "linear 41",      "%.1f", "0" },
        { "Lock5",    "0 to 1",                                       "linear 2",       "%.0f", "0" },
        { "MeterSel", "GR PEAK SBC",                                  "enum",           "",     "GR" },
    };

    // InGain has no unit here, while the FAC2 entry replaces row 2, counted from 1, with an InGain
    // in dB that keeps the range, law and default. That number depends on On and InGain staying in
    // this order; a row inserted above InGain would make the replacement hit another one. The
    // default -8 is position 24 and OutGain -8.5 is position 19.
    constexpr EffectRow fac[] = {
        { "On",      offOn,           "enum",       "",     "ON" },
        { "InGain",  "-20 to 0",      "linear 41",  "%.1f", "-8" },
        { "Thresh",  "0 to 10",       "linear 101", "%.1f", "5" },
        { "Time",    "1 to 6",        "linear 6",   "%.0f", "2" },
        { "DCBias",  "0 to 100 %",    "linear 51",  "%.0f", "50" },
        { "OutGain", "-18 to 6 dB",   "linear 49",  "%.1f", "-8.5" },
        { "Balance", "-100 to 100 %", "linear 41",  "%.0f", "55" },
    };

    // One On, then six rows ending in M and the same six ending in S, with the ranges and defaults
    // of fac. Doubling fac would give fourteen rows with two On switches instead of these
    // thirteen, so the type has a table of its own. A change to a range in fac does not reach this
    // table.
    constexpr EffectRow fac1m[] = {
        { "On",       offOn,           "enum",       "",     "ON" },
        { "InGainM",  "-20 to 0",      "linear 41",  "%.1f", "-8" },
        { "ThreshM",  "0 to 10",       "linear 101", "%.1f", "5" },
        { "TimeM",    "1 to 6",        "linear 6",   "%.0f", "2" },
        { "DCBiasM",  "0 to 100 %",    "linear 51",  "%.0f", "50" },
        { "OutGainM", "-18 to 6 dB",   "linear 49",  "%.1f", "-8.5" },
        { "BalanceM", "-100 to 100 %", "linear 41",  "%.0f", "55" },
        { "InGainS",  "-20 to 0",      "linear 41",  "%.1f", "-8" },
        { "ThreshS",  "0 to 10",       "linear 101", "%.1f", "5" },
        { "TimeS",    "1 to 6",        "linear 6",   "%.0f", "2" },
        { "DCBiasS",  "0 to 100 %",    "linear 51",  "%.0f", "50" },
        { "OutGainS", "-18 to 6 dB",   "linear 49",  "%.1f", "-8.5" },
        { "BalanceS", "-100 to 100 %", "linear 41",  "%.0f", "55" },
    };

    // Gain and PeakRed have no unit and move by 2, so 44 and 48 are positions 22 and 24. OutGain
    // is not symmetrical: from -18 to 6 dB in steps of 0.5, so 0 dB is position 36 and the default
    // 1 is position 38. LEC2 takes these rows twice as they stand.
    constexpr EffectRow lec[] = {
        { "On",      offOn,         "enum",      "",     "ON" },
        { "Gain",    "0 to 100",    "linear 51", "%.0f", "44" },
        { "PeakRed", "0 to 100",    "linear 51", "%.0f", "48" },
        { "Mode",    "COMP LIM",    "enum",      "",     "COMP" },
        { "OutGain", "-18 to 6 dB", "linear 49", "%.1f", "1" },
    };

    // Both gains step by 1 dB, which makes the defaults -24 and -23 neighbours at positions 24 and
    // 25. Attack and Release are plain numbers from 1 to 7 in steps of 0.1 and carry no time unit;
    // 3.7 is position 27. Ratio is a word list because ALL could not stand in a numeric range.
    constexpr EffectRow ulc[] = {
        { "On",      offOn,           "enum",      "",     "ON" },
        { "InGain",  "-48 to 0 dB",   "linear 49", "%.0f", "-24" },
        { "OutGain", "-48 to 0 dB",   "linear 49", "%.0f", "-23" },
        { "Attack",  "1 to 7",        "linear 61", "%.1f", "3.7" },
        { "Release", "1 to 7",        "linear 61", "%.1f", "1.9" },
        { "Ratio",   "4 8 12 20 ALL", "enum",      "",     "4" },
    };

    // Eight rows for A and eight for B, equal in range and default, so partners are eight places
    // apart. The table is written out because enh is no exact half of it: enh has a Spread row in
    // second place that this one lacks, and other defaults. The Freq and Q rows run from 1 to 50
    // without a unit.
    constexpr EffectRow enh2[] = {
        { "OutGainA",  "-12 to 12 dB", "linear 49", "%.1f", "0" },
        { "BassGainA", "0 to 100 %",   "linear 51", "%.0f", "14" },
        { "BassFreqA", "1 to 50",      "linear 50", "%.0f", "20" },
        { "MidGainA",  "0 to 100 %",   "linear 51", "%.0f", "12" },
        { "MidQA",     "1 to 50",      "linear 50", "%.0f", "38" },
        { "HiGainA",   "0 to 100 %",   "linear 51", "%.0f", "16" },
        { "HiFreqA",   "1 to 50",      "linear 50", "%.0f", "50" },
        { "SoloA",     offOn,          "enum",      "",     "OFF" },
        { "OutGainB",  "-12 to 12 dB", "linear 49", "%.1f", "0" },
        { "BassGainB", "0 to 100 %",   "linear 51", "%.0f", "14" },
        { "BassFreqB", "1 to 50",      "linear 50", "%.0f", "20" },
        { "MidGainB",  "0 to 100 %",   "linear 51", "%.0f", "12" },
        { "MidQB",     "1 to 50",      "linear 50", "%.0f", "38" },
        { "HiGainB",   "0 to 100 %",   "linear 51", "%.0f", "16" },
        { "HiFreqB",   "1 to 50",      "linear 50", "%.0f", "50" },
        { "SoloB",     offOn,          "enum",      "",     "OFF" },
    };

    // Because of Spread, the rows from BassGain on stand one place later than in enh2, so a row
    // number cannot be carried from one table to the other. BassFreq starts at 1, which puts the
    // default 11 at position 10, whereas the gains start at 0 and step by 2 %, which puts 16 at
    // position 8.
    constexpr EffectRow enh[] = {
        { "OutGain",  "-12 to 12 dB", "linear 49", "%.1f", "0" },
        { "Spread",   "0 to 100 %",   "linear 51", "%.0f", "22" },
        { "BassGain", "0 to 100 %",   "linear 51", "%.0f", "16" },
        { "BassFreq", "1 to 50",      "linear 50", "%.0f", "11" },
        { "MidGain",  "0 to 100 %",   "linear 51", "%.0f", "16" },
        { "MidQ",     "1 to 50",      "linear 50", "%.0f", "25" },
        { "HiGain",   "0 to 100 %",   "linear 51", "%.0f", "12" },
        { "HiFreq",   "1 to 50",      "linear 50", "%.0f", "40" },
        { "Solo",     offOn,          "enum",      "",     "OFF" },
    };

    // EXC2 uses these rows twice but changes two things. Its default list, 7000 0 0 0 0 30 OFF,
    // goes row by row from Tune to Solo, and its row 5, counted from 1, is replaced by one named
    // Harmoncs. Both give 0 for that row, so they should be changed together. Here Tune 3310 is
    // position 26 of a law that covers one decade in 50 intervals.
    constexpr EffectRow exc[] = {
        { "Tune",      "1000 to 10000 Hz", "logarithmic 51", "%.1kf", "3310" },
        { "Peak",      "0 to 100 %",       "linear 51",      "%.0f",  "28" },
        { "ZeroFill",  "0 to 100 %",       "linear 51",      "%.0f",  "24" },
        { "Timbre",    "-50 to 50",        "linear 51",      "%.0f",  "14" },
        { "Harmonics", "0 to 100 %",       "linear 51",      "%.0f",  "30" },
        { "Mix",       "0 to 100 %",       "linear 51",      "%.0f",  "30" },
        { "Solo",      offOn,              "enum",           "",      "OFF" },
    };

    // ShvFreq has only 25 values over one decade, about 10 % apart. Its default 250 lies between
    // position 9 at about 237 Hz and position 10 at about 261 Hz; the reader accepts it, since it
    // checks the range and not the grid. ShvQ uses the same ratio from 1 to 10, where 2 is close
    // to position 7.
    constexpr EffectRow img[] = {
        { "Balance",   "-100 to 100 %",  "linear 101",     "%.0f", "0" },
        { "MonoPan",   "-100 to 100 %",  "linear 101",     "%.0f", "0" },
        { "StereoPan", "-100 to 100 %",  "linear 101",     "%.0f", "0" },
        { "ShvGain",   "0 to 12 dB",     "linear 25",      "%.1f", "0" },
        { "ShvFreq",   "100 to 1000 Hz", "logarithmic 25", "%.0f", "250" },
        { "ShvQ",      "1 to 10",        "logarithmic 25", "%.2f", "2" },
        { "OutGain",   "-12 to 12 dB",   "linear 49",      "%.1f", "0" },
    };

    // InMode and OutMode are separate rows with the same two words, both starting at ST, index 0.
    // The four rows from StSpread to CntrDist run from -50 to 50 in steps of 2, with 0 at position
    // 25. Balance has this shorter range here, while fac and rota use -100 to 100 %.
    constexpr EffectRow edi[] = {
        { "On",        offOn,          "enum",      "",     "ON" },
        { "InMode",    "ST M/S",       "enum",      "",     "ST" },
        { "OutMode",   "ST M/S",       "enum",      "",     "ST" },
        { "StSpread",  "-50 to 50",    "linear 51", "%.0f", "0" },
        { "LMFSpread", "-50 to 50",    "linear 51", "%.0f", "0" },
        { "Balance",   "-50 to 50",    "linear 51", "%.0f", "0" },
        { "CntrDist",  "-50 to 50",    "linear 51", "%.0f", "0" },
        { "Gain",      "-12 to 12 dB", "linear 49", "%.1f", "0" },
    };

    // Four rows for each side with equal ranges and defaults, and layered set on the entry. LoCont
    // and Process step by 10 / 50 = 0.2, so 0.6 and 0.8 are positions 3 and 4. An odd tenth such
    // as 0.7 would be read without complaint and lie between the two.
    constexpr EffectRow son[] = {
        { "OnA",      offOn,          "enum",      "",     "ON" },
        { "LoContA",  "0 to 10",      "linear 51", "%.1f", "0.6" },
        { "ProcessA", "0 to 10",      "linear 51", "%.1f", "0.8" },
        { "GainA",    "-12 to 12 dB", "linear 49", "%.1f", "0" },
        { "OnB",      offOn,          "enum",      "",     "ON" },
        { "LoContB",  "0 to 10",      "linear 51", "%.1f", "0.6" },
        { "ProcessB", "0 to 10",      "linear 51", "%.1f", "0.8" },
        { "GainB",    "-12 to 12 dB", "linear 49", "%.1f", "0" },
    };

    // The eight knobs are alike: 10 over 40 intervals is a step of 0.25, finer than the one
    // decimal of the format, so 5.25 cannot be shown exactly. The default 5 is position 20, the
    // middle. AMP2 doubles all nine rows, Cabinet included.
    constexpr EffectRow amp[] = {
        { "PreAmp",  "0 to 10", "linear 41", "%.1f", "5" },
        { "Buzz",    "0 to 10", "linear 41", "%.1f", "5" },
        { "Punch",   "0 to 10", "linear 41", "%.1f", "5" },
        { "Crunch",  "0 to 10", "linear 41", "%.1f", "5" },
        { "Drive",   "0 to 10", "linear 41", "%.1f", "5" },
        { "Level",   "0 to 10", "linear 41", "%.1f", "5" },
        { "Low",     "0 to 10", "linear 41", "%.1f", "5" },
        { "High",    "0 to 10", "linear 41", "%.1f", "5" },
        { "Cabinet", offOn,     "enum",      "",     "ON" },
    };

    // DRV2 takes these ten rows twice with its own ten defaults, matched by place: 50 for Drive,
    // 20 for Even and Odd, 0 for Gain, 100 for LoCut, 7000 for HiCut, then 0, 200, 0 and 3000 for
    // the last four. Each of them has to fit the range given here, so raising the LoCut minimum
    // above 100 would break DRV2 and DRV alike.
    constexpr EffectRow drv[] = {
        { "Drive",  "0 to 100 %",       "linear 21",      "%.0f",  "25" },
        { "Even",   "0 to 50 %",        "linear 26",      "%.0f",  "20" },
        { "Odd",    "0 to 50 %",        "linear 26",      "%.0f",  "28" },
        { "Gain",   "-12 to 12 dB",     "linear 49",      "%.1f",  "-6.5" },
        { "LoCut",  "20 to 200 Hz",     "logarithmic 51", "%.0f",  "55" },
        { "HiCut",  "4000 to 20000 Hz", "logarithmic 51", "%.0kf", "18700" },
        { "LoGain", "-12 to 12 dB",     "linear 49",      "%.1f",  "0" },
        { "LoFreq", "50 to 400 Hz",     "logarithmic 51", "%.0f",  "154" },
        { "HiGain", "-12 to 12 dB",     "linear 49",      "%.1f",  "0" },
        { "HiFreq", "1000 to 10000 Hz", "logarithmic 51", "%.0kf", "4100" },
    };

    // Two voices of five rows each, but Mix stands between them and HiCut comes last, so the
    // second voice begins six places after the first: Semi1 is row 1 and Semi2 row 7. The defaults
    // mirror each other, -10 and 10 for Cent, -50 and 50 for Pan. Delay is logarithmic from 1 to
    // 500 ms, about 6 % for each position.
    constexpr EffectRow pit2[] = {
        { "Semi1",  "-12 to 12",        "linear 25",       "%.0f",  "0" },
        { "Cent1",  "-50 to 50",        "linear 101",      "%.0f",  "-10" },
        { "Delay1", "1 to 500 ms",      "logarithmic 101", "%.1f",  "5" },
        { "Gain1",  "0 to 100 %",       "linear 51",       "%.0f",  "100" },
        { "Pan1",   "-100 to 100 %",    "linear 41",       "%.0f",  "-50" },
        { "Mix",    "0 to 100 %",       "linear 51",       "%.0f",  "100" },
        { "Semi2",  "-12 to 12",        "linear 25",       "%.0f",  "0" },
        { "Cent2",  "-50 to 50",        "linear 101",      "%.0f",  "10" },
        { "Delay2", "1 to 500 ms",      "logarithmic 101", "%.1f",  "7" },
        { "Gain2",  "0 to 100 %",       "linear 51",       "%.0f",  "100" },
        { "Pan2",   "-100 to 100 %",    "linear 41",       "%.0f",  "50" },
        { "HiCut",  "2000 to 20000 Hz", "logarithmic 51",  "%.0kf", "16000" },
    };

    // A single voice without gain and pan, and with a LoCut that pit2 does not have, so PIT2 is
    // not a doubling of this table. Cent starts at 0, position 50. The LoCut default 50 lies
    // between position 20 at about 47.8 Hz and position 21 at about 51.7 Hz.
    constexpr EffectRow pit[] = {
        { "Semi",  "-12 to 12",        "linear 25",       "%.0f",  "0" },
        { "Cent",  "-50 to 50",        "linear 101",      "%.0f",  "0" },
        { "Delay", "1 to 500 ms",      "logarithmic 101", "%.1f",  "5" },
        { "LoCut", "10 to 500 Hz",     "logarithmic 51",  "%.0f",  "50" },
        { "HiCut", "2000 to 20000 Hz", "logarithmic 51",  "%.0kf", "16000" },
        { "Mix",   "0 to 100 %",       "linear 51",       "%.0f",  "100" },
    };

    // The graphic equalisers: 31 bands, then the level.
    constexpr EffectRow graphicEq[] = {
        { "20",    band, "linear 61", "%.1f", "0" },
        { "25",    band, "linear 61", "%.1f", "0" },
        { "31.5",  band, "linear 61", "%.1f", "0" },
        { "40",    band, "linear 61", "%.1f", "0" },
        { "50",    band, "linear 61", "%.1f", "0" },
        { "63",    band, "linear 61", "%.1f", "0" },
        { "80",    band, "linear 61", "%.1f", "0" },
        { "100",   band, "linear 61", "%.1f", "0" },
        { "125",   band, "linear 61", "%.1f", "0" },
        { "160",   band, "linear 61", "%.1f", "0" },
        { "200",   band, "linear 61", "%.1f", "0" },
        { "250",   band, "linear 61", "%.1f", "0" },
        { "315",   band, "linear 61", "%.1f", "0" },
        { "400",   band, "linear 61", "%.1f", "0" },
        { "500",   band, "linear 61", "%.1f", "0" },
        { "630",   band, "linear 61", "%.1f", "0" },
        { "800",   band, "linear 61", "%.1f", "0" },
        { "1k",    band, "linear 61", "%.1f", "0" },
        { "1k25",  band, "linear 61", "%.1f", "0" },
        { "1k6",   band, "linear 61", "%.1f", "0" },
        { "2k",    band, "linear 61", "%.1f", "0" },
        { "2k5",   band, "linear 61", "%.1f", "0" },
        { "3k15",  band, "linear 61", "%.1f", "0" },
        { "4k",    band, "linear 61", "%.1f", "0" },
        { "5k",    band, "linear 61", "%.1f", "0" },
        { "6k3",   band, "linear 61", "%.1f", "0" },
        { "8k",    band, "linear 61", "%.1f", "0" },
        { "10k",   band, "linear 61", "%.1f", "0" },
        { "12k5",  band, "linear 61", "%.1f", "0" },
        { "16k",   band, "linear 61", "%.1f", "0" },
        { "20k",   band, "linear 61", "%.1f", "0" },
        { "Lvl",   band, "linear 61", "%.1f", "0" },
    };

    // Layered types without rows of their own are two copies of their twin.
    constexpr EffectTypeRows table[] = {
        { "HALL",  "Hall Reverb",               hall },
        { "AMBI",  "Ambience",                  ambi },
        { "RPLT",  "Rich Plate Reverb",         rplt },
        { "ROOM",  "Room Reverb",               room },
        { "CHAM",  "Chamber Reverb",            cham },
        { "PLAT",  "Plate Reverb",              plat },
        { "VREV",  "Vintage Reverb",            vrev },
        { "VRM",   "Vintage Room",              vrm },
        { "GATE",  "Gated Reverb",              gate },
        { "RVRS",  "Reverse Reverb",            rvrs },
        { "DLY",   "Stereo Delay",              dly },
        { "3TAP",  "3-Tap Delay",               threeTap },
        { "4TAP",  "Rhythm Delay",              fourTap },
        { "CRS",   "Stereo Chorus",             crs },
        { "FLNG",  "Stereo Flanger",            flng },
        { "PHAS",  "Stereo Phaser",             phas },
        { "DIMC",  "Dimensional Chorus",        dimc },
        { "FILT",  "Mood Filter",               filt },
        { "ROTA",  "Rotary Speaker",            rota },
        { "PAN",   "Tremolo / Panner",          pan },
        { "SUB",   "Suboctaver",                sub, layered },
        { "D/RV",  "Delay + Chamber",           delayChamber },
        { "CR/R",  "Chorus + Chamber",          chorusChamber },
        { "FL/R",  "Flanger + Chamber",         flangerChamber },
        { "D/CR",  "Delay + Chorus",            delayChorus },
        { "D/FL",  "Delay + Flanger",           delayFlanger },
        { "MODD",  "Modulation Delay",          modd },
        { "GEQ2",  "Dual Graphic EQ",           {}, layered, { .word = "GEQ", .suffixLastOnly = true } },
        { "GEQ",   "Stereo Graphic EQ",         graphicEq },
        { "TEQ2",  "Dual TruEQ",                {}, layered, { .word = "TEQ", .suffixLastOnly = true } },
        { "TEQ",   "Stereo TruEQ",              graphicEq },
        { "DES2",  "Dual DeEsser",              des2 },
        { "DES",   "Stereo DeEsser",            des },
        { "P1A",   "Stereo Xtec EQ1",           p1a },
        { "P1A2",  "Dual Xtec EQ1",             {}, layered, { .word = "P1A" } },
        { "PQ5",   "Stereo Xtec EQ5",           pq5 },
        { "PQ5S",  "Dual Xtec EQ5",             {}, layered, { .word = "PQ5", .defaults = "OFF 0 200 0 200 0 1k5 0 OFF" } },
        { "WAVD",  "Wave Designer",             wavd, layered },
        { "LIM",   "Precision Limiter",         lim },
        { "CMB",   "Stereo Combinator",         cmb },
        { "CMB2",  "Dual Combinator",           {}, layered, { .word = "CMB" } },
        { "FAC",   "Stereo Fair Compressor",    fac },
        { "FAC1M", "M/S Fair Compressor",       fac1m },
        { "FAC2",  "Dual Fair Compressor",      {}, layered, { .word = "FAC", .replacedRow = 2,
                .replacement = { "InGain", "-20 to 0 dB", "linear 41", "%.1f", "-8" } } },
        { "LEC",   "Stereo Leisure Compressor", lec },
        { "LEC2",  "Dual Leisure Compressor",   {}, layered, { .word = "LEC" } },
        { "ULC",   "Stereo Ultimo Compressor",  ulc },
        { "ULC2",  "Dual Ultimo Compressor",    {}, layered, { .word = "ULC" } },
        { "ENH2",  "Dual Enhancer",             enh2, layered },
        { "ENH",   "Stereo Enhancer",           enh },
        { "EXC2",  "Dual Exciter",              {}, layered, { .word = "EXC", .defaults = "7000 0 0 0 0 30 OFF", .replacedRow = 5,
                .replacement = { "Harmoncs", "0 to 100 %", "linear 51", "%.0f", "0" } } },
        { "EXC",   "Stereo Exciter",            exc },
        { "IMG",   "Stereo Imager",             img },
        { "EDI",   "Edison EX1",                edi },
        { "SON",   "Sound Maxer",               son, layered },
        { "AMP2",  "Dual Guitar Amp",           {}, layered, { .word = "AMP" } },
        { "AMP",   "Stereo Guitar Amp",         amp },
        { "DRV2",  "Dual Tube Stage",           {}, layered, { .word = "DRV", .defaults = "50 20 20 0 100 7000 0 200 0 3000" } },
        { "DRV",   "Stereo Tube Stage",         drv },
        { "PIT2",  "Dual Pitch Shifter",        pit2 },
        { "PIT",   "Stereo Pitch Shifter",      pit },

    };
}

// Gives the types in table order. An entry with empty rows names its twin by word, and the twin
// can stand before or after it: P1A comes before P1A2, but GEQ2 before GEQ and EXC2 before EXC.
// Whoever resolves the twins therefore has to search the whole table and not only the entries
// already passed.
std::span<const EffectTypeRows> EffectRows::types() noexcept
{
    // The span takes its length from the array, so a new entry needs no count elsewhere. The
    // tables have static storage, which keeps the span and the texts it leads to valid until the
    // program ends.
    return table;
}

} // namespace orva
