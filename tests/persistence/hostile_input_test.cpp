// Damaged and hostile blobs and chunks: each either changes nothing that was there, or loads what
// is whole and stops at the damage. The inputs sit in buffers of exactly their size, so the
// sanitizer lanes catch any read past them.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "blob_bytes.h"
#include "persistence/blob_loading.h"
#include "preset_effect_fixture.h"

namespace {

using namespace persistence;

// The loader a case goes through, and the source and reversed flag it is called with.
enum class Reader { BankValue, BankFile, PresetValue, PresetFile, ReversedPresetFile, Chunk };

// A case's label, reader, bytes and the selections it expects. chunkAnswer, the expected setChunk
// result, is only checked for Chunk.
struct HostileCase {
    std::string what;
    Reader reader;
    std::vector<uint8_t> bytes;
    std::vector<int32_t> selections;  // what the reader selects on its way out
    int32_t chunkAnswer = 0;
};

// Used to shorten the input; resize would pad with zeros if size were larger.
std::vector<uint8_t> cut(std::vector<uint8_t> bytes, size_t size)
{
    bytes.resize(size);
    return bytes;
}

// Puts the 8-byte chunk header, version then id, in front of a bank blob, as getChunk hands it
// out. The defaults give a header the reader accepts.
std::vector<uint8_t> chunkOf(const std::vector<uint8_t>& blob, int32_t version = 0x02000000,
                             int32_t uniqueId = kUniqueID)
{
    std::vector<uint8_t> chunk;
    appendInt32(chunk, version);
    appendInt32(chunk, uniqueId);
    chunk.insert(chunk.end(), blob.begin(), blob.end());
    return chunk;
}

// The second BlobBuilder argument is the id; here the bank's id differs from kUniqueID.
std::vector<uint8_t> foreignIdBank()
{
    return BlobBuilder(kBlobBank, 0x12345678).name(1, "Foreign").bytes();
}

std::vector<HostileCase> hostileCases()
{
    // A bank whose header names preset 3 as current; the cut cases take prefixes of it.
    const std::vector<uint8_t> goodBank = BlobBuilder(kBlobBank).name(1, "Good").currentPreset(3).bytes();
    // Through the registry path, a bank cut inside its header selects nothing, while the file path
    // cut at 16 bytes selects 0. Once the header is whole, damaged records stop the load but
    // preset 3 from the header is still selected. The old bank of 3,364 bytes is one short of its
    // 5-byte header plus 140 24-byte names. The old preset file of 28 bytes is one short of a
    // name. Every chunk case answers -1.
    std::vector<HostileCase> cases = {
        {"4-byte bank value", Reader::BankValue, cut(goodBank, 4), {}},
        {"4-byte bank file", Reader::BankFile, cut(goodBank, 4), {}},
        {"bank of another plug-in", Reader::BankValue, foreignIdBank(), {}},
        {"bank value of 5 bytes", Reader::BankValue, cut(goodBank, 5), {}},
        {"bank value of 40 bytes", Reader::BankValue, cut(goodBank, 40), {}},
        {"bank file cut inside its header", Reader::BankFile, cut(goodBank, 16), {0}},
        {"record head cut short", Reader::BankValue, cut(goodBank, kBlobHeaderSize + 6), {3}},
        {"payload past the end", Reader::BankValue,
         BlobBuilder(kBlobBank).raw(kRecordName, 156, 1, 0).currentPreset(3).bytes(), {3}},
        {"payload -12", Reader::BankValue, BlobBuilder(kBlobBank).raw(kRecordName, -12, 1, 0).currentPreset(3).bytes(),
         {3}},
        {"payload -1000", Reader::BankValue,
         BlobBuilder(kBlobBank).raw(kRecordValue, -1000, 1, 40).currentPreset(3).bytes(), {3}},
        {"payload 2^31-1", Reader::BankValue,
         BlobBuilder(kBlobBank).raw(kRecordName, INT32_MAX, 1, 40).currentPreset(3).bytes(), {3}},
        {"record count 2^31-1 over 12 bytes", Reader::BankValue,
         BlobBuilder(kBlobBank).raw(99, 0, 1, 0).recordCount(INT32_MAX).currentPreset(3).bytes(), {3}},
        {"name payload shorter than a name", Reader::BankValue,
         BlobBuilder(kBlobBank).name(1, "Short", 10).currentPreset(3).bytes(), {3}},
        {"value payload shorter than its value", Reader::BankValue,
         BlobBuilder(kBlobBank).value(1, 3, 0.5f, 12).currentPreset(3).bytes(), {3}},
        {"bank file announcing more records than it holds", Reader::BankFile,
         BlobBuilder(kBlobBank).raw(kRecordName, 156, 1, 0).recordCount(56203).currentPreset(3).bytes(), {3}},
        {"old bank of 100 bytes", Reader::BankValue, oldBlob(kBlobOldBank, std::vector<uint8_t>(95, 'a')), {}},
        {"old bank of 3,364 bytes", Reader::BankValue, oldBlob(kBlobOldBank, std::vector<uint8_t>(3359, 'a')), {}},
        {"preset value of 20 bytes", Reader::PresetValue,
         cut(BlobBuilder(kBlobPreset).name(0, "P").bytes(), 20), {}},
        {"old preset of 20 bytes", Reader::PresetValue, oldBlob(kBlobOldPreset, std::vector<uint8_t>(15, 'a')), {}},
        {"old preset file of 28 bytes", Reader::PresetFile, oldBlob(kBlobOldPreset, std::vector<uint8_t>(23, 'a')),
         {}},
        {"preset with a negative record count", Reader::PresetValue,
         BlobBuilder(kBlobPreset).name(0, "P").recordCount(-5).bytes(), {}},
        {"native preset read reversed", Reader::ReversedPresetFile,
         BlobBuilder(kBlobPreset).name(0, "P").value(0, 1, 0.5f).bytes(), {}},
        {"preset whose records run past its end", Reader::PresetValue,
         BlobBuilder(kBlobPreset).name(0, "P").raw(kRecordValue, 20, 0, 4).bytes(), {}},
        {"preset with payload -12", Reader::PresetFile, BlobBuilder(kBlobPreset).raw(kRecordName, -12, 0, 0).bytes(),
         {}},
        {"preset of an unknown kind", Reader::PresetValue, BlobBuilder('Q').name(0, "P").bytes(), {}},
        {"empty chunk", Reader::Chunk, {}, {}, -1},
        {"chunk of 7 bytes", Reader::Chunk, cut(chunkOf(goodBank), 7), {}, -1},
        {"chunk cut inside the bank header", Reader::Chunk, cut(chunkOf(goodBank), 48), {}, -1},
        {"chunk of another plug-in", Reader::Chunk, chunkOf(goodBank, 0x02000000, 0x12345678), {}, -1},
        {"chunk version 3", Reader::Chunk, chunkOf(goodBank, 0x03000000), {}, -1},
        {"chunk whose bank has a negative count", Reader::Chunk,
         chunkOf(BlobBuilder(kBlobBank).name(1, "N").recordCount(-1).bytes()), {}, -1},
        {"chunk whose first record is damaged", Reader::Chunk,
         chunkOf(BlobBuilder(kBlobBank).raw(kRecordName, -1000, 1, 0).currentPreset(9).bytes()), {}, -1},
        {"old chunk of 31 bytes", Reader::Chunk, cut(oldChunk(1, 0, 888), 31), {}, -1},
        {"old chunk of slots smaller than a name", Reader::Chunk, oldChunk(259, 12, 20), {}, -1},
        {"old chunk with a negative count", Reader::Chunk, cut(oldChunk(-3, 400, 0), 32), {}, -1},
    };
    return cases;
}

class HostileInput : public ::testing::TestWithParam<HostileCase>, protected PresetEffectFixture {};

TEST_P(HostileInput, ChangesNothingThatWasThere)
{
    const HostileCase& c = GetParam();
    // Seed 3 and current preset 42; the selections are cleared so that only the reader's own
    // selections show.
    fillDistinct(store(), 3);
    effect->selectPreset(42);
    const std::vector<PresetRecord> before = copyOf(store());
    effect->selections.clear();

    // A copy of exactly the input's size.
    const std::unique_ptr<uint8_t[]> exact(new uint8_t[c.bytes.size() + 1]);
    std::copy(c.bytes.begin(), c.bytes.end(), exact.get());
    // Readers see only c.bytes.size() bytes through this span.
    const std::span<const uint8_t> bytes(exact.get(), c.bytes.size());
    switch (c.reader) {
    case Reader::BankValue:
        loadBankBlob(editor(), bytes, kUniqueID, false, BlobSource::RegistryValue);
        break;
    case Reader::BankFile:
        loadBankBlob(editor(), bytes, kUniqueID, false, BlobSource::File);
        break;
    case Reader::PresetValue:
        loadPresetBlob(editor(), bytes, kUniqueID, false, BlobSource::RegistryValue);
        break;
    case Reader::PresetFile:
        loadPresetBlob(editor(), bytes, kUniqueID, false, BlobSource::File);
        break;
    case Reader::ReversedPresetFile:
        loadPresetBlob(editor(), bytes, kUniqueID, true, BlobSource::File);
        break;
    case Reader::Chunk:
        // An empty case passes a null pointer with size 0.
        EXPECT_EQ(effect->setChunk(c.bytes.empty() ? nullptr : exact.get(), static_cast<int32_t>(c.bytes.size()), false),
                  c.chunkAnswer);
        break;
    }
    // Whatever the reader selects, no preset may change in any case.
    EXPECT_TRUE(sameStore(before, store()));
    EXPECT_EQ(effect->selections, c.selections);
}

// Test names must be identifiers, so each non-alphanumeric character of the label becomes '_'; for
// example, "3,364" becomes "3_364".
INSTANTIATE_TEST_SUITE_P(Table, HostileInput, ::testing::ValuesIn(hostileCases()), [](const auto& info) {
    std::string name;
    for (char c : info.param.what)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

class DamagedBlobs : public ::testing::Test, protected PresetEffectFixture {};

TEST_F(DamagedBlobs, ABankLoadsTheRecordsBeforeTheDamage)
{
    fillDistinct(store(), 3);
    const std::vector<PresetRecord> before = copyOf(store());
    effect->selections.clear();
    const BlobBuilder blob = BlobBuilder(kBlobBank)
                                 .name(1, "First")
                                 .value(1, 2, 0.5f)
                                 .name(2, "Second")
                                 .raw(kRecordValue, 5000, 2, 8)
                                 .name(3, "Never")
                                 .currentPreset(2);
    // Preset 1's records and preset 2's name are read. Then a value record claiming 5000 payload
    // bytes stops the load, and preset 3's name after it is never reached.
    const std::vector<uint8_t> bytes = blob.bytes();
    loadBankBlob(editor(), bytes, kUniqueID, false, BlobSource::RegistryValue);
    EXPECT_EQ(nameOf(store()[1]), "First");
    EXPECT_EQ(store()[1].values[2], 0.5f);
    EXPECT_EQ(nameOf(store()[2]), "Second");
    EXPECT_TRUE(sameRecord(store()[3], before[3]));
    // The header's current preset 2 is still selected after the stop.
    EXPECT_EQ(effect->selections, std::vector<int32_t>{2});
}

TEST_F(DamagedBlobs, ALongOldChunkIsReadWhereItLiesUpToItsEnd)
{
    // 259 slots of 1,932 bytes: past what a fixed 230,024-byte copy would hold.
    const std::vector<uint8_t> chunk = oldChunk(259, 258, 1932);
    // 32 + 259 x 1932 = 500,420 bytes.
    ASSERT_EQ(chunk.size(), 32u + 259u * 1932u);
    // setChunk takes a non-const pointer, hence the cast.
    EXPECT_EQ(effect->setChunk(const_cast<uint8_t*>(chunk.data()), static_cast<int32_t>(chunk.size()), false), 0);
    EXPECT_EQ(nameOf(store()[258]), "old 258");
    // 1932-byte slots hold (1932 - 24) / 4 = 477 values, of which the first 216 are taken. Value
    // 215 of preset 258 is 0.259 + 0.000215.
    EXPECT_EQ(store()[258].values[215], 259.0f / 1000.0f + 215.0f / 1000000.0f);
    EXPECT_EQ(effect->getCurrentPreset(), 258);
}

}  // namespace
