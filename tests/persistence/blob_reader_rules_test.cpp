// How the readers treat what a blob does or does not carry: order of records, missing records,
// values to repair, indices out of range, and the preset they end on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "blob_bytes.h"
#include "preset_effect_fixture.h"
#include "model/param_tag.h"
#include "special_floats.h"

namespace {

using namespace persistence;

// Negative infinity, which the bank reader repairs to zero with a line marked "(< 0.0)" instead of
// the plain NaN line.
constexpr float kMinusInf = -std::numeric_limits<float>::infinity();

// Each test starts from a store of distinct values (seed 1) and an empty selection list, so any
// selection a test checks comes from the read under test.
class BlobReaderRules : public ::testing::Test, protected PresetEffectFixture {
protected:
    BlobReaderRules()
    {
        fillDistinct(store(), 1);
        effect->selections.clear();
    }
    void readBank(const BlobBuilder& blob) { editor().readBankBlob(blob.records(), blob.header(), false); }
    void readPreset(const BlobBuilder& blob) { editor().readPresetBlob(blob.records(), blob.header(), false); }

    // Default member initialisers run before the constructor body, so this holds preset 0 as the
    // fixture built it, before fillDistinct changes it; reset presets are compared against it.
    const PresetRecord templateRecord = effect->presetStore()[0];
};

// A name record resets its preset to the template. The 0.25 written to value 10 before the name is
// therefore lost, while the 0.75 for value 11 after it stays. Resets are recorded in order: 3,
// then 4.
TEST_F(BlobReaderRules, ANameRecordResetsItsPresetSoEarlierValuesAreLost)
{
    readBank(BlobBuilder(kBlobBank).value(3, 10, 0.25f).name(3, "Three").value(3, 11, 0.75f).name(4, "Four"));

    EXPECT_EQ(nameOf(store()[3]), "Three");
    EXPECT_EQ(store()[3].values[10], templateRecord.values[10]);
    EXPECT_EQ(store()[3].values[11], 0.75f);
    // A name without values: the template's values under the new name.
    EXPECT_EQ(nameOf(store()[4]), "Four");
    EXPECT_EQ(std::memcmp(store()[4].values, templateRecord.values, sizeof templateRecord.values), 0);
    EXPECT_EQ(effect->resets, (std::vector<int32_t>{3, 4}));
}

TEST_F(BlobReaderRules, PresetsWithoutRecordsKeepWhatTheyHeld)
{
    const std::vector<PresetRecord> before = copyOf(store());
    readBank(BlobBuilder(kBlobBank).name(7, "Seven"));
    for (int p = 0; p < kNumPresets; ++p) {
        if (p != 7) {
            EXPECT_TRUE(sameRecord(store()[p], before[static_cast<size_t>(p)])) << p;
        }
    }
}

TEST_F(BlobReaderRules, ABankEndsOnItsCurrentPresetOrOnZero)
{
    // 258 is the last index a bank accepts and is kept; 259 and -1 fall back to 0. Each read makes
    // exactly one selection.
    for (const auto& [current, selected] : {std::pair{17, 17}, {258, 258}, {259, 0}, {-1, 0}}) {
        effect->selections.clear();
        readBank(BlobBuilder(kBlobBank).name(1, "One").currentPreset(current));
        EXPECT_EQ(effect->selections, std::vector<int32_t>{selected}) << current;
    }
}

TEST_F(BlobReaderRules, ANegativeRecordCountChangesNothingAndSelectsNothing)
{
    const std::vector<PresetRecord> before = copyOf(store());
    // Both readers refuse a negative count before touching anything: no reset, no selection, and
    // the store stays as it was.
    readBank(BlobBuilder(kBlobBank).name(1, "One").recordCount(-1));
    readPreset(BlobBuilder(kBlobPreset).name(0, "One").recordCount(-217));
    EXPECT_TRUE(sameStore(before, store()));
    EXPECT_TRUE(effect->selections.empty());
    EXPECT_TRUE(effect->resets.empty());
}

TEST_F(BlobReaderRules, RecordsForPresetsOutsideTheStoreAreSkipped)
{
    const std::vector<PresetRecord> before = copyOf(store());
    // Indices 259, -1 and -5 lie outside the store; their name and value records are passed over
    // without a reset.
    readBank(BlobBuilder(kBlobBank).name(259, "Beyond").name(-1, "Before").value(259, 3, 0.5f).value(-5, 3, 0.5f));
    EXPECT_TRUE(sameStore(before, store()));
}

TEST_F(BlobReaderRules, BankValuesAreRepairedWithTheirLinesThenDroppedWhenTheParameterIsUnknown)
{
    // Lines come out in record order. Parameter 300 gets its line before it is dropped as unknown.
    // The NaN for 20 and the negative infinity for 21 become 0. -0.0 is not below zero, so it
    // keeps its sign and gets no line.
    readBank(BlobBuilder(kBlobBank)
                 .name(2, "Two")
                 .value(2, 300, kNaN)
                 .value(2, 20, kNaN)
                 .value(2, 21, kMinusInf)
                 .value(2, 22, -0.0f)
                 .value(2, kModeFB, 7.0f)
                 .value(2, kInputGain, 3.0f));
    EXPECT_EQ(store()[2].values[20], 0.0f);
    EXPECT_EQ(store()[2].values[21], 0.0f);
    EXPECT_TRUE(std::signbit(store()[2].values[22]));
    // Stored without a range check; the engine clamps where it uses them.
    EXPECT_EQ(store()[2].values[kModeFB], 7.0f);
    EXPECT_EQ(store()[2].values[kInputGain], 3.0f);
    EXPECT_EQ(trace.text(),
              "Invalid parameter 300 value NaN on load of bank, preset 2 Two\n"
              "Invalid parameter 20 value NaN on load of bank, preset 2 Two\n"
              "Invalid parameter 21 value -inf (< 0.0) on load of bank, preset 2 Two\n");
}

TEST_F(BlobReaderRules, PresetValuesOfUnknownParametersAreDroppedWithoutALine)
{
    // Preset 6 is made current and named, so the test can show that the preset reader replaces the
    // name.
    effect->selectPreset(6);
    store()[6].setRecordName("Six");
    // Both records carry preset 0, yet the load lands in current preset 6. Parameter 300 is
    // dropped silently, unlike in a bank, and -2 for parameter 20 becomes 0 with a line.
    readPreset(BlobBuilder(kBlobPreset).value(0, 300, kNaN).value(0, 20, -2.0f));
    // No name record: the template's name, and then the current preset's line mentions it.
    EXPECT_EQ(nameOf(store()[6]), nameOf(templateRecord));
    EXPECT_EQ(store()[6].values[20], 0.0f);
    EXPECT_EQ(trace.text(),
              "Invalid parameter 20 value -2.000000 on load, preset: 6 " + nameOf(templateRecord) + "\n");
}

TEST_F(BlobReaderRules, PresetRecordsLoadIntoTheCurrentPresetWhateverIndexTheyCarry)
{
    effect->selectPreset(9);
    effect->selections.clear();
    // The index 7 in both records is ignored. Preset 9, the current one, takes the name and the
    // value and is selected again.
    readPreset(BlobBuilder(kBlobPreset).name(7, "Seven").value(7, 4, 0.125f));
    EXPECT_EQ(nameOf(store()[9]), "Seven");
    EXPECT_EQ(store()[9].values[4], 0.125f);
    EXPECT_EQ(effect->selections, std::vector<int32_t>{9});
}

TEST_F(BlobReaderRules, NamesWithCharactersThatLookLikeFormatsArePrintedAsTheyStand)
{
    // The name reaches the trace as data: %s, %n and %d print as they stand, and %% stays two
    // characters.
    readBank(BlobBuilder(kBlobBank).name(1, "%s%n%d%%").value(1, 0, kNaN));
    EXPECT_EQ(trace.text(), "Invalid parameter 0 value NaN on load of bank, preset 1 %s%n%d%%\n");
}

}  // namespace
