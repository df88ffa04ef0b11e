// The factory table against the rules every row follows: the counts per timing mode, delay
// range and feedback mode, the switches, the grids, the rows that must be equal, the names and
// their 23-character form in the store, and the six rows whose values are given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "factory/factory_presets.h"
#include "model/param_tag.h"

namespace {

// Indexes the factory table directly with no range check, so the row must be below kNumPresets and
// the tag below kPresetValueCount.
float value(int row, int tag)
{
    return factoryPresetValues(row)[tag];
}

// Formats a prefix, a zero-padded two-digit number and a suffix, so coded("CD", 1,
// "-Mz-304-H5-6-FB6") gives "CD01-Mz-304-H5-6-FB6". The 32-byte buffer holds every name built
// here, since none is longer than 24 characters.
std::string coded(const char* prefix, int number, const char* rest)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%s%02d%s", prefix, number, rest);
    return text;
}

// The 259 names in store order.
std::vector<std::string> expectedNames()
{
    // The literal list covers rows 0 to 143, ending with row 140 "Mellow Chords" and row 143
    // "Singing Triplets", which later tests address by index.
    std::vector<std::string> names = {
        "*init", "*init", "*init Simple Delay", "*init Filter Delay", "*init PingPong", "*init Flange",
        "*init Long Delay", "*init Reflection", "*init Modulation FX", "*init SFX", "3-Way Call",
        "Alien X Tom", "Anybody in There", "Bouncing of the Walls", "Follow Me", "Geronimo", "Head Hunters",
        "Night Cricket", "Noink! Noink!", "Pop goes the Weasel", "ReBound", "Repeat After Me", "Ring My Bell",
        "Voice Doubler", "Voice Doubler2", "Filtroid1", "Filtroid2", "Smooth Reverb1", "Smooth Reverb2",
        "Simple Delay", "Simple Filtered Del", "Simple Ping Pong", "Smooth Filtered Del",
        "Smooth Filtered Del2", "The Edge Panner", "The Edge Panner 2", "4th Note Ekoz", "Around Your Head",
        "Slow Whisper", "Steamy Voices", "Stereo Tap Dly", "Tap Tempo Reverb", "TapDly + Reverse", "TikiTiki",
        "8th Echo", "Triplet Tap", "Delay + Stereo Spread", "Early Echoes", "LLLL-RRRR", "Rich Solo",
        "Bell Phasor", "Liquid Wave", "Tiny Chorus", "ResoFlanger", "Blum Blum", "Boomerang", "Canned Fish",
        "Drowning Diver", "Leaky Pipe", "Plasma", "Wet Tail", "Jew's Harp", "Dot Ice", "Break Filter Delay",
        "Cave Tapper", "Colored Groove", "Shattering Room", "Cold & Hectic", "Nice Groove", "PhaseChorus",
        "Quarter Filter", "Right Lefter", "Filter Up", "Driven Heigths", "Far Away", "Could Be Anyone",
        "Rolling Echo", "Long + Nervous", "Modulating Groove", "Tapper", "Tonal Room", "Breathing Delay",
        "Abyss", "Answer", "Appears and disappears", "Atlatis", "Backward", "Beater", "Caverna Magica",
        "Chinese pingpong", "Connected", "Curious pingpong", "Dirty shot", "Ferromagnesium", "In my mind",
        "Kangaroo", "Lasery", "Maddub", "Malaga", "Malaga2", "Malaga3", "Martian", "Megabasser", "Mphasis",
        "Narrowly", "Perturbation", "Pipe", "Planer", "Planer2", "Planer3", "Planer4", "Power repeat",
        "RadioGaGa", "Remainder", "Rigoletto", "Robotix", "Show your dream", "South Pole", "Spacecraft", "Spy",
        "Steel cathedral", "Step by step", "SUB delay", "Swimming pool", "Tape error", "Waterfall of joy",
        "long long time ago...", "Refined Spring", "Refined Plate", "Heaven on earth", "Repeat it back",
        "Sweepy", "Sweet", "Waw", "Ambient Bass", "Chord Stabs", "Dense Lead", "Echoic Voice", "Groovy Perc",
        "Long BPF Multi", "Mellow Chords", "Multi Vocal Taps", "Saturated Space", "Singing Triplets"};
    // Rows 144 to 151 are more copies of the first row; the equality test expects them to hold row
    // 0's values.
    names.insert(names.end(), 8, "*init");
    // Rows 152 to 155.
    names.insert(names.end(), {"PB00-Binson", "CB01-Binson", "PC00-VOX-LT-H5-6-FB6", "PD00-Mz-304-H5-6-FB6"});
    // Rows 156 to 164, CD01 to CD09.
    for (int k = 1; k <= 9; ++k)
        names.push_back(coded("CD", k, "-Mz-304-H5-6-FB6"));
    // Row 165.
    names.push_back("PE00-Mz-304-H4-5-6-FB6");
    // Rows 166 to 179.
    for (int k = 1; k <= 14; ++k)
        names.push_back(coded("CE", k, "-Mz-304-H4-5-6-FB6"));
    // Rows 180 to 184; rows 180, 181 and 184 are 24 characters long.
    names.insert(names.end(), {"PF00-Mz-304-H3-4-5-6-FB6", "CF01-Mz-304-H3-4-5-6-FB6", "PG00-Mz-304-H2-6-FB5",
                               "CG01-Mz-304-H2-6-FB5", "PH00-Mz-304-H2-3-4-5-FB5"});
    // Rows 185 to 198; the repeated variations checked later are rows 192 and 193 in this run.
    for (int k = 1; k <= 14; ++k)
        names.push_back(coded("CH", k, "-Mz-304-H2-3-4-5-FB5"));
    // Row 199.
    names.push_back("PJ00-Roland301-H2-4-5-FB");
    // Rows 200 to 202.
    for (int k = 1; k <= 3; ++k)
        names.push_back(coded("CJ", k, "-Roland301-H2-4-5-FB"));
    // Rows 203 to 218.
    names.insert(names.end(),
                 {"PK00-Mz-304-H2-5-6-FB5", "CK01-Mz-304-H2-5-6-FB5", "CK02-Mz-304-H2-5-6-FB5",
                  "PL00-VOX-LT-H2-4-5-6-FB6", "CL01-VOX-LT-H2-4-5-6-FB6", "PM00-Mz-304-H4-6-FB5",
                  "CM01-Mz-304-H4-6-FB5", "PN00-Mz-Em1-H1-2-3-4-FB4", "CN01-Mz-Em1-H1-2-3-4-FB4",
                  "PO00-Mz-Em1-H3-FB3", "PP00-Mz-Em1-H1-3-4-FB2", "CP01-Mz-Em1-H1-3-4-FB2", "CP02-Mz-Em1-H1-3-4-FB2",
                  "PQ00-Mz-Em1-H3-4-FB4", "CQ01-Mz-Em1-H3-4-FB4", "PR00-Mz-Em2-H1-2-3-4-FB4"});
    // Rows 219 to 232.
    for (int k = 1; k <= 14; ++k)
        names.push_back(coded("CR", k, "-Mz-Em2-H1-2-3-4-FB4"));
    // Row 233.
    names.push_back("PS00-Mz-Em2-H2-3-4-FB4");
    // Rows 234 to 247.
    for (int k = 1; k <= 14; ++k)
        names.push_back(coded("CS", k, "-Mz-Em2-H2-3-4-FB4"));
    // Rows 248 and 249.
    names.insert(names.end(), {"PT00-Mz-Em2-H4-FB4", "PU00-Mz-Em2-H3-4-FB4"});
    // Rows 250 to 258, which brings the list to 259 names.
    for (int k = 1; k <= 9; ++k)
        names.push_back(coded("CU", k, "-Mz-Em2-H3-4-FB4"));
    return names;
}

TEST(FactoryTableNames, AreTheNamesOfTheStoreInOrder)
{
    const std::vector<std::string> names = expectedNames();
    // The size check comes first, so that a short list fails here rather than indexing past its
    // end in the loop.
    ASSERT_EQ(names.size(), static_cast<size_t>(kNumPresets));
    for (int i = 0; i < kNumPresets; ++i) {
        // An exported bank writes names as the store holds them, so a pasted export may carry the
        // 23-character form of the 24-character names.
        const std::string table = factoryPresetName(i);
        // A table name passes if it matches exactly or, for a 24-character expected name only, if
        // it matches that name's first 23 characters.
        EXPECT_TRUE(table == names[i] || (names[i].size() == 24 && table == names[i].substr(0, 23)))
            << "row " << i << ": '" << table << "', expected '" << names[i] << "'";
    }
}

TEST(FactoryTableNames, FortyNamesOfTwentyFourCharactersLoseTheirLastInTheStore)
{
    // The expected long rows are listed by hand: 2 + 19 (184 to 202) + 4 + 15 (218 to 232) = 40.
    std::vector<int> longRows = {180, 181};
    for (int i = 184; i <= 202; ++i)
        longRows.push_back(i);
    longRows.insert(longRows.end(), {206, 207, 210, 211});
    for (int i = 218; i <= 232; ++i)
        longRows.push_back(i);
    ASSERT_EQ(longRows.size(), 40u);

    const std::vector<std::string> names = expectedNames();
    std::vector<int> found;
    for (int i = 0; i < kNumPresets; ++i)
        if (names[i].size() == 24)
            found.push_back(i);
    // Comparing against the rows found in the name list catches any edit that adds, removes or
    // moves a 24-character name.
    EXPECT_EQ(found, longRows);

    // make_unique of an array value-initializes every record, so each name buffer starts zeroed
    // before the fill.
    auto store = std::make_unique<PresetRecord[]>(kNumPresets);
    fillFactoryPresetRecords(store.get());
    for (int i = 0; i < kNumPresets; ++i) {
        // substr(0, 23) returns a shorter name whole, so one check covers both the names that fit
        // and the ones cut to 23 characters.
        EXPECT_EQ(std::string(store[i].name), names[i].substr(0, 23)) << "row " << i;
        // The last byte of every name field must stay zero, so a 24-character source still leaves
        // a terminated string.
        EXPECT_EQ(store[i].name[kPresetNameSize - 1], 0) << "row " << i;
    }
    // Row 180 loses its final "6".
    EXPECT_STREQ(store[180].name, "PF00-Mz-304-H3-4-5-6-FB");
    // A 20-character name is stored whole.
    EXPECT_STREQ(store[33].name, "Smooth Filtered Del2");
}

TEST(FactoryFill, CopiesEveryValueOfEveryRowAndIgnoresAMissingStore)
{
    auto store = std::make_unique<PresetRecord[]>(kNumPresets);
    fillFactoryPresetRecords(store.get());
    for (int i = 0; i < kNumPresets; ++i)
        for (int j = 0; j < kPresetValueCount; ++j)
            ASSERT_EQ(store[i].values[j], value(i, j)) << "row " << i << " parameter " << j;
    // A null store must simply return; the test passes as long as this call does not crash.
    fillFactoryPresetRecords(nullptr);
}

// ----- the counts ---------------------------------------------------------------------------

template <typename Key>
std::map<Key, int> countBy(Key (*key)(int row))
{
    // Tallies rows by the key each row maps to. Float keys compare exactly, so table values such
    // as 0.5f must be stored as exactly that float.
    std::map<Key, int> counts;
    for (int i = 0; i < kNumPresets; ++i)
        ++counts[key(i)];
    return counts;
}

TEST(FactoryTableCounts, TimingModes)
{
    // The explicit <float> is needed because a lambda is not deduced through its conversion to a
    // function pointer; naming Key lets the captureless lambda convert.
    const auto counts = countBy<float>([](int row) { return value(row, kTimeTempoSync); });
    // 161 + 72 + 26 = 259, so every row has one of the three timing values.
    EXPECT_EQ(counts, (std::map<float, int>{{0.0f, 161}, {0.5f, 72}, {1.0f, 26}}));
}

TEST(FactoryTableCounts, DelayRangesAndTheTimingModesTheyBelongTo)
{
    const auto counts = countBy<float>([](int row) { return value(row, kZoomDelay); });
    // Zooms 0 to 4 and 0.5625 total 20+3+17+119+1+1 = 161, matching the free-timing count, and the
    // zooms from 5 to 18 total 98 = 72 + 26.
    EXPECT_EQ(counts, (std::map<float, int>{{0, 20}, {0.5625f, 3}, {1, 17}, {2, 119}, {3, 1}, {4, 1}, {5, 2},
                                            {6, 13}, {7, 41}, {8, 10}, {9, 1}, {10, 1}, {18, 30}}));
    // The three rows with the fractional zoom all use free timing.
    for (int row : {66, 69, 80}) {
        EXPECT_EQ(value(row, kZoomDelay), 0.5625f) << "row " << row;
        EXPECT_EQ(value(row, kTimeTempoSync), 0.0f) << "row " << row;
    }
    // Maps each timing value to the zooms it may use. allowed.at throws for any other timing
    // value, which fails the test.
    const std::map<float, std::vector<float>> allowed = {
        {0.0f, {0, 1, 2, 3, 4, 0.5625f}}, {0.5f, {5, 6, 7, 8, 9, 10, 18}}, {1.0f, {7, 8, 18}}};
    for (int i = 0; i < kNumPresets; ++i) {
        // The lookup uses the row's timing value as an exact float key.
        const std::vector<float>& zooms = allowed.at(value(i, kTimeTempoSync));
        EXPECT_NE(std::find(zooms.begin(), zooms.end(), value(i, kZoomDelay)), zooms.end())
            << "row " << i << ": zoom " << value(i, kZoomDelay) << " in timing " << value(i, kTimeTempoSync);
    }
}

TEST(FactoryTableCounts, FeedbackModesWithMultiFeedbackOnlyInMellowChords)
{
    const auto counts = countBy<float>([](int row) { return value(row, kModeFB); });
    // 138 + 120 + 1 = 259.
    EXPECT_EQ(counts, (std::map<float, int>{{0.0f, 138}, {1.0f, 120}, {2.0f, 1}}));
    // Row 140 is the one row using feedback mode 2.
    EXPECT_EQ(value(140, kModeFB), 2.0f);
}

// ----- values every row keeps ---------------------------------------------------------------

std::vector<int> switchTags()
{
    // Eleven single switches plus nine per-tap groups of eight gives 83 tags. Each group's eight
    // tap tags are assumed to be consecutive from the group's first tag.
    std::vector<int> tags = {kSynchroMod, kActiveMod,      kModeRev,        kTypeRev,     kActiveRev, kTapTempoPad,
                             kLinkPanFB,  kActiveFilterFB, kActiveDrvFB,    kActiveFB,    kVARiationRev};
    for (int first : {kAmtPostTap0, kPhaseFilter0, kActiveFilter0, kPrePostDrv0, kActiveDrv0, kActiveRev0,
                      kOnOffTap0, kLinkTap0, kTapToFB0})
        for (int t = 0; t < 8; ++t)
            tags.push_back(first + t);
    return tags;
}

TEST(FactoryTableRows, SwitchesAreExactlyZeroOrOne)
{
    // The comparison is exact, so a switch stored as 0.9999f fails.
    for (int i = 0; i < kNumPresets; ++i)
        for (int tag : switchTags())
            EXPECT_TRUE(value(i, tag) == 0.0f || value(i, tag) == 1.0f) << "row " << i << " parameter " << tag;
}

TEST(FactoryTableRows, NoteSyncOfTheLfoIsASwitchExceptInSingingTriplets)
{
    for (int i = 0; i < kNumPresets; ++i) {
        // Row 143 alone holds the in-between value 0.399.
        if (i == 143) {
            EXPECT_EQ(value(i, kSyncMod), 0.399f);
        } else {
            EXPECT_TRUE(value(i, kSyncMod) == 0.0f || value(i, kSyncMod) == 1.0f) << "row " << i;
        }
    }
}

TEST(FactoryTableRows, PowerIsOnAndAtLeastOneTapSounds)
{
    // Every row must have power on and at least one of its eight tap switches at 1.
    for (int i = 0; i < kNumPresets; ++i) {
        EXPECT_EQ(value(i, kOnOff), 1.0f) << "row " << i;
        bool anyTap = false;
        for (int t = 0; t < 8; ++t)
            anyTap = anyTap || value(i, kOnOffTap0 + t) == 1.0f;
        EXPECT_TRUE(anyTap) << "row " << i;
    }
}

TEST(FactoryTableRows, ValuesOtherThanTheCodesLieInZeroToOne)
{
    // kZoomDelay and kModeFB are skipped because they hold codes (zooms up to 18, modes up to 2)
    // rather than values scaled to 0 to 1.
    for (int i = 0; i < kNumPresets; ++i)
        for (int j = 0; j < kPresetValueCount; ++j)
            if (j != kZoomDelay && j != kModeFB) {
                EXPECT_GE(value(i, j), 0.0f) << "row " << i << " parameter " << j;
                EXPECT_LE(value(i, j), 1.0f) << "row " << i << " parameter " << j;
            }
}

TEST(FactoryTableRows, ChoicesLieOnTheGridsTheirParametersUse)
{
    // Describes count consecutive tags whose values must be whole multiples of 1/steps.
    struct Grid {
        int firstTag;
        int count;
        int steps;
    };
    const Grid grids[] = {{kTypeFilter0, 8, 7}, {kTypeFilterFB, 1, 5}, {kWaveMod, 1, 4},    {kSourceMod, 1, 9},
                          {kNumMod, 1, 4},      {kDenomMod, 1, 12},   {kSelectFB, 1, 8},   {kCurrentNote, 1, 16},
                          {kTimeTempoSync, 1, 2}};
    for (int i = 0; i < kNumPresets; ++i) {
        for (const Grid& grid : grids)
            for (int tag = grid.firstTag; tag < grid.firstTag + grid.count; ++tag) {
                // For example, a filter type of 0.285714 times 7 steps gives 1.999998, which is
                // within 1e-5 of 2. The product is taken in double so the tolerance is not swamped
                // by float rounding.
                const double k = value(i, tag) * grid.steps;
                EXPECT_NEAR(k, std::round(k), 1e-5) << "row " << i << " parameter " << tag;
            }
        // The feedback mode is a code rather than a fraction, so it is checked for the values 0, 1
        // and 2 directly.
        const float mode = value(i, kModeFB);
        EXPECT_TRUE(mode == 0.0f || mode == 1.0f || mode == 2.0f) << "row " << i;
    }
}

TEST(FactoryTableRows, CopiesOfInitAndTheTwoRepeatedVariationsAreEqual)
{
    // Rows are compared exactly across all kPresetValueCount floats.
    auto equalRows = [](int a, int b) {
        return std::equal(factoryPresetValues(a), factoryPresetValues(a) + kPresetValueCount, factoryPresetValues(b));
    };
    // Row 1 and rows 144 to 151 are exact copies of row 0.
    for (int row : {1, 144, 145, 146, 147, 148, 149, 150, 151})
        EXPECT_TRUE(equalRows(row, 0)) << "row " << row;
    // Rows 193 and 192 are CH09 and CH08; rows 257 and 255 are CU08 and CU06.
    EXPECT_TRUE(equalRows(193, 192));
    EXPECT_TRUE(equalRows(257, 255));
}

// ----- what the engine would otherwise change on the first push or block ---------------------

TEST(FactoryTableRows, FeedbackSettingsAreOnesTheEngineKeeps)
{
    // Each row is checked tap by tap, then for the rules of its feedback mode.
    for (int i = 0; i < kNumPresets; ++i) {
        int feedbackTaps = 0;
        for (int t = 0; t < 8; ++t) {
            // POST needs the tap on and at least 100 ms (0.0125 of the line) long.
            if (value(i, kAmtPostTap0 + t) == 1.0f) {
                // A POST tap that is switched off, or shorter than 0.0125 of the line, fails here.
                EXPECT_EQ(value(i, kOnOffTap0 + t), 1.0f) << "row " << i << " tap " << t + 1;
                EXPECT_GE(value(i, kDelayTimeTap0 + t), 0.0125f) << "row " << i << " tap " << t + 1;
            }
            // Counts how many taps send to feedback, for the mode-1 limit below.
            feedbackTaps += value(i, kTapToFB0 + t) == 1.0f ? 1 : 0;
        }
        // Mode 1 allows at most one tap routed to feedback, and its feedback select must be 0.
        if (value(i, kModeFB) == 1.0f) {
            EXPECT_LE(feedbackTaps, 1) << "row " << i << ": MultiTap keeps one source tap";
            EXPECT_EQ(value(i, kSelectFB), 0.0f) << "row " << i;
        }
        // Mode 2 requires the master feedback switch to be off.
        if (value(i, kModeFB) == 2.0f) {
            EXPECT_EQ(value(i, kActiveFB), 0.0f) << "row " << i << ": MultiFB holds the master module off";
        }
    }
}

// Maps a normalized note value to a divisor by counting how many bounds the value exceeds. For
// example, 0.5625 passes the bounds up to 0.501 but not 0.563, so n is 8 and the divisor is 16.
// Any value up to 0.126 gives 1.
int noteDivisor(float note)
{
    const double bounds[] = {0.063, 0.126, 0.188, 0.251, 0.313, 0.376, 0.438, 0.501,
                             0.563, 0.626, 0.688, 0.751, 0.813, 0.876, 0.938};
    const int divisors[] = {1, 1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 128, 192};
    int n = 0;
    // The n < 15 guard stops at the last divisor, so a value above 0.938, or NaN, reads 192 rather
    // than past the array.
    while (n < 15 && static_cast<double>(note) > bounds[n])
        ++n;
    return divisors[n];
}

TEST(FactoryTableRows, NoteBasedRowsHoldWholeNotesThatFitTheLine)
{
    // The check assumes a 44.1 kHz rate with an eight-second line of 352800 samples.
    constexpr double rate = 44100.0;
    constexpr double line = 8 * rate;
    for (int i = 0; i < kNumPresets; ++i) {
        // Free-timing rows have no note grid and are skipped.
        if (value(i, kTimeTempoSync) == 0.0f)
            continue;
        // For example, the init tempo of 0.28125 gives 30 + 90 = 120 BPM.
        const double bpm = 30.0 + 320.0 * value(i, kCurrentTempo);
        // At 120 BPM with divisor 16, a note is 44100·240/(16·120) = 5512.5 samples, and a bar is
        // 88200 samples.
        const double noteSamples = rate * 240.0 / (noteDivisor(value(i, kCurrentNote)) * bpm);
        const double bar = rate * 240.0 / bpm;
        // Counts the whole bars that fit the line and converts them to samples: 352800/88200 = 4
        // bars, so 352800 samples.
        const double wholeBars = std::floor(std::floor(line / bar) * bar + 0.5);
        for (int t = 0; t < 8; ++t) {
            // Taps that are switched off are ignored.
            if (value(i, kOnOffTap0 + t) != 1.0f)
                continue;
            // For example, row 2's tap delay of 0.0625 is 22050 samples, which rounds to 4 notes;
            // floor(4·5512.5) = 22050 is within one sample.
            const double samples = value(i, kDelayTimeTap0 + t) * line;
            const double notes = std::round(samples / noteSamples);
            EXPECT_NEAR(samples, std::floor(notes * noteSamples), 1.0) << "row " << i << " tap " << t + 1;
            // The one-sample margin allows for float rounding of the stored delay.
            EXPECT_LE(samples, wholeBars + 1.0) << "row " << i << " tap " << t + 1;
        }
    }
}

// ----- the six given rows -------------------------------------------------------------------

std::vector<float> initRow()
{
    // All values start at zero, so every parameter not named below is 0 in the init row.
    std::vector<float> v(kPresetValueCount, 0.0f);
    const std::map<int, float> single = {
        {kOnOff, 1},           {kInputGain, 0.5f},       {kOutputGain, 0.5f},    {kOutputMix, 0.5f},
        {kTimeTempoSync, 0.5f}, {kCurrentTempo, 0.28125f}, {kCurrentNote, 0.5625f}, {kZoomDelay, 18},
        {kFreqMod, 0.125f},    {kSpeedMod, 0.125f},      {kDampRev, 0.125f},     {kAmtRev, 0.5f},
        {kSelectFB, 1},        {kPanRFB, 1},             {kCutFilterFB, 0.5f},   {kResoBandFilterFB, 0.125f},
        {kSourceFilterFB, 0.5f}, {kDepthFilterFB, 0.5f}, {kSaturationDrvFB, 0.5f}};
    // Sets each single parameter of the init row from the map.
    for (const auto& [tag, x] : single)
        v[tag] = x;
    const std::map<int, float> perTap = {{kGainTap0, 0.5f},     {kWidthTap0, 0.875f},     {kPanTap0, 0.5f},
                                         {kCutFilter0, 0.5f},   {kResoBandFilter0, 0.125f}, {kGainFilter0, 0.5f},
                                         {kSourceFilter0, 0.5f}, {kDepthFilter0, 0.5f},    {kSaturationDrv0, 0.5f},
                                         {kDryWetRev0, 0.5f}};
    // Each per-tap value is written to all eight consecutive tap tags.
    for (const auto& [first, x] : perTap)
        for (int t = 0; t < 8; ++t)
            v[first + t] = x;
    // Only the first tap is switched on in the init row.
    v[kOnOffTap0] = 1;
    return v;
}

// Starts from the init row and overwrites only the listed tags.
std::vector<float> withChanges(const std::map<int, float>& changes)
{
    std::vector<float> v = initRow();
    for (const auto& [tag, x] : changes)
        v[tag] = x;
    return v;
}

std::vector<float> givenRow(int row)
{
    // Rows 0 and 1 fall through to the default and expect the init row unchanged.
    switch (row) {
    case 2:
        // Row 2 uses note timing with one tap at 0.0625 of the line, routed to feedback.
        return withChanges({{kTimeTempoSync, 1},       {kZoomDelay, 7},       {kDelayTimeTap0, 0.0625f},
                            {kAmtTap0, 0.37782f},      {kTypeFilter1, 0.285714f}, {kResoBandFilter0, 0.103972f},
                            {kResoBandFilter1, 0.108732f}, {kTapToFB0, 1},   {kSelectFB, 0},
                            {kGainFB, 0.125f},         {kResoBandFilterFB, 0.5f}});
    case 3:
        // Row 3 is like row 2 but with the LFO and the tap's filter switched on.
        return withChanges({{kTimeTempoSync, 1},      {kZoomDelay, 7},         {kNumMod, 0.75f},
                            {kFreqMod, 0.042481f},    {kSourceMod, 0.111111f}, {kSpeedMod, 0.438356f},
                            {kActiveMod, 1},          {kDelayTimeTap0, 0.0625f}, {kAmtTap0, 0.5f},
                            {kTypeFilter1, 0.285714f}, {kCutFilter0, 0.652055f}, {kResoBandFilter0, 0.666667f},
                            {kResoBandFilter1, 0.108732f}, {kDepthFilter0, 0}, {kActiveFilter0, 1},
                            {kTapToFB0, 1},           {kSelectFB, 0.125f},     {kResoBandFilterFB, 0.5f}});
    case 4: {
        // Row 4 switches on all eight taps, spaced evenly, with tap 4 as the single feedback
        // source for mode 1.
        std::map<int, float> changes = {
            {kTimeTempoSync, 1}, {kCurrentTempo, 0.221875f}, {kZoomDelay, 7},     {kSyncMod, 1},
            {kFreqMod, 0.126684f}, {kSourceMod, 1},          {kSpeedMod, 0.287671f}, {kWaveMod, 0.5f},
            {kActiveMod, 1},     {kDampRev, 0.914079f},      {kAmtTap3, 1},       {kModeFB, 1},
            {kTapToFB3, 1},      {kSelectFB, 0},             {kGainFB, 0.425093f}, {kPanRFB, 0},
            {kPanLFB, 1},        {kCutFilterFB, 0},          {kResoBandFilterFB, 0}, {kActiveFB, 1}};
        const float delays[] = {0.018563f, 0.037129f, 0.055692f, 0.074257f, 0.09282f, 0.111386f, 0.129949f, 0.148515f};
        for (int t = 0; t < 8; ++t) {
            changes[kDelayTimeTap0 + t] = delays[t];
            // Pans alternate 0, 1, 0, 1 across the taps, giving hard left and right in turn.
            changes[kPanTap0 + t] = static_cast<float>(t % 2);
            changes[kOnOffTap0 + t] = 1;
        }
        return withChanges(changes);
    }
    case 5: {
        // Row 5 uses free timing at zoom 0, with eight very short taps at equal level and tap 3
        // routed to feedback.
        std::map<int, float> changes = {
            {kInputGain, 0.333333f}, {kOutputGain, 0.371499f}, {kOutputMix, 1}, {kTimeTempoSync, 0},
            {kZoomDelay, 0},         {kDampRev, 0.5f},         {kAmtRev, 0.506301f}, {kTapToFB2, 1},
            {kResoBandFilterFB, 0.5f}};
        const float delays[] = {0.000249f, 0.000499f, 0.000751f, 0.001001f, 0.00125f, 0.001499f, 0.001749f, 0.002001f};
        for (int t = 0; t < 8; ++t) {
            changes[kDelayTimeTap0 + t] = delays[t];
            changes[kAmtTap0 + t] = 0.942503f;
            changes[kResoBandFilter0 + t] = 0.5f;
            changes[kOnOffTap0 + t] = 1;
        }
        return withChanges(changes);
    }
    default:
        return initRow();
    }
}

TEST(FactoryTableGivenRows, RowsZeroToFiveHoldTheGivenValues)
{
    // Every value is compared exactly, so a given value must match the table to the last float
    // bit.
    for (int row = 0; row <= 5; ++row) {
        const std::vector<float> expected = givenRow(row);
        for (int j = 0; j < kPresetValueCount; ++j)
            EXPECT_EQ(value(row, j), expected[j]) << "row " << row << " parameter " << j;
    }
}

}  // namespace
