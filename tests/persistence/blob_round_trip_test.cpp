// What the writers make, the readers take back: in the machine's order and fully byte-reversed
// as a big-endian machine writes it, and the older record-less kinds.
#include <gtest/gtest.h>

#include <vector>

#include "blob_bytes.h"
#include "persistence/blob_loading.h"
#include "preset_effect_fixture.h"

namespace {

using namespace persistence;

// The byte order a blob is fed back in: as written, or with every field reversed.
enum class Order { Native, Reversed };

std::vector<uint8_t> inOrder(const std::vector<uint8_t>& blob, Order order)
{
    return order == Order::Native ? blob : byteReversedBlob(blob);
}

// Each test runs once per Order, so the readers must detect the reversed layout themselves.
class BlobRoundTrip : public ::testing::TestWithParam<Order>, protected PresetEffectFixture {};

TEST_P(BlobRoundTrip, ABankRestoresEveryNameAndValueAndItsCurrentPreset)
{
    fillDistinct(store(), 1);
    effect->selectPreset(5);
    const std::vector<PresetRecord> written = copyOf(store());
    const std::vector<uint8_t> blob = inOrder(editor().writeBankBlob(), GetParam());

    // Every preset is overwritten with other values (seed 2) and preset 100 is selected. A passing
    // check then proves the bank put back both the values and the selection.
    fillDistinct(store(), 2);
    effect->selectPreset(100);
    effect->selections.clear();
    // Read through the file path; the bank's own current preset 5 is selected once.
    EXPECT_EQ(loadBankBlob(editor(), blob, kUniqueID, false, BlobSource::File), BlobLoad::Recognised);

    EXPECT_TRUE(sameStore(written, store()));
    EXPECT_EQ(nameOf(store()[0]).size(), 24u);  // a full name field, no terminator
    EXPECT_EQ(effect->selections, std::vector<int32_t>{5});
    EXPECT_EQ(effect->getCurrentPreset(), 5);
    // A bank load marks the preset strip stale.
    EXPECT_TRUE(editor().takePresetStripStale());
    // Nothing needed repair, so no line is logged.
    EXPECT_EQ(trace.text(), "");
}

TEST_P(BlobRoundTrip, APresetLoadsIntoTheCurrentPresetKeeping23NameCharacters)
{
    fillDistinct(store(), 1);
    effect->selectPreset(8);
    const PresetRecord written = store()[8];
    // The written preset 8 has a full 24-character name, so the 23-character limit on reading
    // shows.
    ASSERT_EQ(nameOf(written).size(), 24u);
    const std::vector<uint8_t> blob = inOrder(editor().writePresetBlob(), GetParam());

    // The load happens with preset 12 current. The blob lands there, not in preset 8 where it was
    // written.
    effect->selectPreset(12);
    const std::vector<PresetRecord> before = copyOf(store());
    effect->selections.clear();
    EXPECT_EQ(loadPresetBlob(editor(), blob, kUniqueID, false, BlobSource::RegistryValue), BlobLoad::Recognised);

    // The 24th character is lost and 23 are kept.
    EXPECT_EQ(nameOf(store()[12]), nameOf(written).substr(0, 23));
    EXPECT_EQ(std::memcmp(store()[12].values, written.values, sizeof written.values), 0);
    // Every other preset must match its state before the load.
    for (int p = 0; p < kNumPresets; ++p) {
        if (p != 12) {
            EXPECT_TRUE(sameRecord(store()[p], before[static_cast<size_t>(p)])) << p;
        }
    }
    EXPECT_EQ(effect->selections, std::vector<int32_t>{12});
}

TEST_P(BlobRoundTrip, AReadInTheOppositeOrderOfItsIdChangesNothing)
{
    fillDistinct(store(), 1);
    effect->selectPreset(8);
    const std::vector<uint8_t> blob = inOrder(editor().writePresetBlob(), GetParam());
    const std::vector<PresetRecord> before = copyOf(store());
    effect->selections.clear();
    // The record count read backwards is negative: the blob is refused before anything is reset.
    loadPresetBlob(editor(), blob, kUniqueID, true, BlobSource::File);
    EXPECT_TRUE(sameStore(before, store()));
    EXPECT_TRUE(effect->selections.empty());
}

// Names the two instantiations Native and Reversed instead of numbering them.
INSTANTIATE_TEST_SUITE_P(Orders, BlobRoundTrip, ::testing::Values(Order::Native, Order::Reversed),
                         [](const auto& info) { return info.param == Order::Native ? "Native" : "Reversed"; });

// 140 slots of a name and `values` floats: "ob p", then (p + 1) / 1000 + j / 1e6, in the given order.
std::vector<uint8_t> oldBankBody(size_t values, bool swapped)
{
    std::vector<uint8_t> body;
    for (int p = 0; p < kOldBankPresetCount; ++p) {
        // Each slot opens with a zero-padded name field of kPresetNameSize bytes; "ob 139" fills
        // six of them.
        std::vector<uint8_t> name(kPresetNameSize, 0);
        const std::string text = "ob " + std::to_string(p);
        std::copy(text.begin(), text.end(), name.begin());
        body.insert(body.end(), name.begin(), name.end());
        for (size_t j = 0; j < values; ++j) {
            // For preset 0, value 0 is 0.001 and value 215 is 0.001215; preset 139 starts at 0.14.
            appendFloat(body, static_cast<float>(p + 1) / 1000.0f + static_cast<float>(j) / 1e6f);
            // A swapped body reverses each float's four bytes just after appending them, as a
            // big-endian writer would.
            if (swapped)
                std::reverse(body.end() - 4, body.end());
        }
    }
    return body;
}

class OldBlobs : public ::testing::Test, protected PresetEffectFixture {};

TEST_F(OldBlobs, BanksTakeTheirSlotSizeFromTheLengthAndAtMost216Values)
{
    struct Case {
        size_t values;
        size_t expectedSize;
    };
    // Captured before any rebuild. A slot that carries too few values leaves those values at this
    // factory state.
    const PresetRecord factoryZero = store()[0];
    // Size is 5 header bytes plus 140 slots. Names alone give 5 + 140 x 24 = 3365, and 216 values
    // give 5 + 140 x 888 = 124325. With 217 values the slots are 892 bytes, of which only 216
    // values are read.
    for (const Case& c : {Case{0, 3365}, Case{216, 124325}, Case{217, 5 + 140 * 892}}) {
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.values << " values, swapped " << swapped);
            // A fresh effect per case, so one case's load cannot leak into the next.
            rebuild();
            effect->selectPreset(200);
            // Old banks hold 140 presets, so preset 140 must stay as it was.
            const PresetRecord untouched = store()[140];
            std::vector<uint8_t> blob = oldBlob(kBlobOldBank, oldBankBody(c.values, swapped));
            ASSERT_EQ(blob.size(), c.expectedSize);
            // In the swapped case the blob's first four bytes are reversed too.
            if (swapped)
                std::reverse(blob.begin(), blob.begin() + 4);
            effect->selections.clear();
            loadBankBlob(editor(), blob, kUniqueID, false, BlobSource::RegistryValue);

            for (int p : {0, 77, 139}) {
                EXPECT_EQ(nameOf(store()[p]), "ob " + std::to_string(p));
                for (int j : {0, 100, 215}) {
                    // A value the blob does not carry, such as any value with 0 values per slot,
                    // shows factory preset 0's value.
                    const float expected = static_cast<size_t>(j) < c.values
                                               ? static_cast<float>(p + 1) / 1000.0f + static_cast<float>(j) / 1e6f
                                               : factoryZero.values[j];
                    EXPECT_EQ(store()[p].values[j], expected) << "preset " << p << " value " << j;
                }
            }
            EXPECT_TRUE(sameRecord(store()[140], untouched));
            // An old bank ends on preset 0, whatever was current before (200).
            EXPECT_EQ(effect->selections, std::vector<int32_t>{0});
        }
    }
}

TEST_F(OldBlobs, PresetsLoadTheirNameAndValuesIntoTheCurrentPreset)
{
    effect->selectPreset(30);
    std::vector<uint8_t> body(kPresetNameSize, 0);
    // A 24-character name with no terminator, so the 23-character limit shows.
    std::string name(kPresetNameSize, 'n');  // 24 characters, no terminator
    std::copy(name.begin(), name.end(), body.begin());
    // 220 floats, more than the 216 the store takes; value 5 is -1.
    for (int j = 0; j < 220; ++j)
        appendFloat(body, j == 5 ? -1.0f : static_cast<float>(j) / 1000.0f);
    effect->selections.clear();
    loadPresetBlob(editor(), oldBlob(kBlobOldPreset, body), kUniqueID, false, BlobSource::File);

    EXPECT_EQ(nameOf(store()[30]), name.substr(0, 23));
    EXPECT_EQ(store()[30].values[5], 0.0f);  // repaired without a line
    // 0.215 = 215 / 1000, from value 215, the last one taken.
    EXPECT_EQ(store()[30].values[215], 0.215f);
    EXPECT_EQ(effect->selections, std::vector<int32_t>{30});
    EXPECT_EQ(trace.text(), "");
}

}  // namespace
