// The byte layout of what the writers produce, and the byte-order helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "blob_bytes.h"
#include "persistence/byte_order.h"
#include "preset_effect_fixture.h"

namespace {

using namespace persistence;

// Checks the blob writers' output byte for byte, and the helpers that decide and fix its byte
// order. A blob opens with a BlobHeader whose unique id alone tells a reader whether the words are
// native, swapped or foreign. swapBlobHeader reverses the nine numeric header words and leaves the
// id and kind as they are. The writer tests read the header and step through the records that
// follow it. NaN and negative values are written as 0 and logged to the trace, while -0.0 keeps
// its sign.
TEST(BlobByteOrder, SwapReversesEachHeaderWordAndLeavesIdentityAlone)
{
    uint32_t word = 0x11223344u;
    swapBytes32(word);
    EXPECT_EQ(word, 0x44332211u);
    swapBytes32(word);
    EXPECT_EQ(word, 0x11223344u);

    BlobHeader header;
    header.uniqueId = kUniqueID;
    header.kind = kBlobBank;
    // Each of the nine words gets a different pattern, so a word that is skipped or confused with
    // a neighbour fails the check.
    int32_t* words[] = {&header.version,       &header.parameterCount, &header.recordCount,
                        &header.currentPreset, &header.recordBytes,    &header.reserved[0],
                        &header.reserved[1],   &header.reserved[2],    &header.reserved[3]};
    for (int i = 0; i < 9; ++i)
        *words[i] = 0x01020300 + i;
    const BlobHeader original = header;
    swapBlobHeader(header);
    EXPECT_EQ(header.uniqueId, kUniqueID);
    EXPECT_EQ(header.kind, kBlobBank);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(static_cast<uint32_t>(*words[i]), byteReversed(0x01020300u + static_cast<uint32_t>(i))) << i;
    swapBlobHeader(header);
    EXPECT_EQ(std::memcmp(&header, &original, sizeof header), 0);
}

TEST(BlobByteOrder, TheUniqueIdAloneDecidesTheOrder)
{
    std::vector<uint8_t> id;
    // The id written by appendInt32 reads back as Native, the same bytes reversed read as Swapped,
    // and a different last byte reads as Foreign.
    appendInt32(id, kUniqueID);
    EXPECT_EQ(blobOrder(id.data(), kUniqueID), BlobOrder::Native);
    EXPECT_EQ(std::vector<uint8_t>(id.begin(), id.end()), (std::vector<uint8_t>{0x4D, 0x37, 0x76, 0x4B}));
    const uint8_t bigEndian[] = {'K', 'v', '7', 'M'};
    EXPECT_EQ(blobOrder(bigEndian, kUniqueID), BlobOrder::Swapped);
    const uint8_t other[] = {'K', 'v', '7', 'N'};
    EXPECT_EQ(blobOrder(other, kUniqueID), BlobOrder::Foreign);
}

class WrittenBlobs : public ::testing::Test, protected PresetEffectFixture {};

TEST_F(WrittenBlobs, ABankStartsWithTheReferenceHeader)
{
    effect->selectPreset(5);
    const std::vector<uint8_t> blob = editor().writeBankBlob();
    // With preset 5 selected, the bank must match a fixed size and a fixed 41-byte header.
    ASSERT_EQ(blob.size(), 1833761u);
    const std::vector<uint8_t> reference = {0x4D, 0x37, 0x76, 0x4B, 0x38, 0x00, 0x00, 0x00, 0x02, 0xD8, 0x00,
                                            0x00, 0x00, 0x8B, 0xDB, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0xF8,
                                            0xFA, 0x1B, 0x00, 0x0D, 0x00, 0x00, 0x00, 0,    0,    0,    0,
                                            0,    0,    0,    0,    0,    0,    0,    0};
    EXPECT_EQ(std::vector<uint8_t>(blob.begin(), blob.begin() + 41), reference);
    // The last record: preset 258's value of parameter 215.
    const size_t last = blob.size() - kValueRecordSize;
    EXPECT_EQ(loadInt32(blob.data() + last, false), kRecordValue);
    EXPECT_EQ(loadInt32(blob.data() + last + 8, false), 258);
    EXPECT_EQ(loadInt32(blob.data() + last + 12, false), 215);
}

TEST_F(WrittenBlobs, APresetBlobCarriesTheCurrentPresetAsPresetZero)
{
    fillDistinct(store(), 1);
    effect->selectPreset(9);
    const std::vector<uint8_t> blob = editor().writePresetBlob();
    ASSERT_EQ(blob.size(), 7121u);
    const BlobHeader header = readBlobHeader(blob.data());
    EXPECT_EQ(header.kind, kBlobPreset);
    // 217 records means one name record plus 216 value records: 7080 bytes after the 41-byte
    // header, 7121 in all.
    EXPECT_EQ(header.recordCount, 217);
    EXPECT_EQ(header.currentPreset, 0);
    EXPECT_EQ(header.recordBytes, 7080);
    EXPECT_EQ(std::memcmp(blob.data() + kBlobHeaderSize + kRecordHeadSize, store()[9].name, kPresetNameSize), 0);
    // The loop steps over each record by its 12-byte head plus the size at offset 4. Every preset
    // field must be 0 even though preset 9 was written.
    for (size_t at = kBlobHeaderSize; at < blob.size(); at += 12 + static_cast<size_t>(loadInt32(&blob[at + 4], false)))
        ASSERT_EQ(loadInt32(&blob[at + 8], false), 0) << "record at " << at;
}

TEST_F(WrittenBlobs, NanAndNegativeValuesAreWrittenAsZeroWithTheirLines)
{
    effect->selectPreset(4);
    store()[4].setRecordName("Four");
    store()[4].values[10] = std::numeric_limits<float>::quiet_NaN();
    store()[4].values[11] = -0.5f;
    store()[4].values[12] = -0.0f;

    const std::vector<uint8_t> preset = editor().writePresetBlob();
    // Value records follow the preset's name record, with the float at offset 24.
    auto valueAt = [](const std::vector<uint8_t>& blob, size_t recordIndexInPreset, size_t presetStart) {
        return loadFloat(blob.data() + presetStart + kNameRecordSize + recordIndexInPreset * kValueRecordSize + 24,
                         false);
    };
    EXPECT_EQ(valueAt(preset, 10, kBlobHeaderSize), 0.0f);
    EXPECT_EQ(valueAt(preset, 11, kBlobHeaderSize), 0.0f);
    // -0.0 is written unchanged, sign bit included, and does not appear in the trace.
    EXPECT_TRUE(std::signbit(valueAt(preset, 12, kBlobHeaderSize)));
    EXPECT_EQ(trace.text(),
              "Invalid parameter 10 value NaN on save, preset: 4 Four\n"
              "Invalid parameter 11 value -0.500000 on save, preset: 4 Four\n");

    const std::vector<uint8_t> bank = editor().writeBankBlob();
    // Preset 4's records in the bank start after three earlier presets' record areas and preset
    // 4's own, each sized for 216 values; the bank's trace wording differs from the preset
    // writer's.
    EXPECT_EQ(valueAt(bank, 11, kBlobHeaderSize + 4 * presetRecordAreaBytes(216)), 0.0f);
    EXPECT_NE(trace.text().find("Invalid parameter 10 value NaN on save of bank, preset 4 Four\n"
                                "Invalid parameter 11 value -0.500000 (< 0.0) on save of bank, preset 4 Four\n"),
              std::string::npos);
}

}  // namespace
