// The product's state as the host saves and restores it: the whole bank and the current preset in
// one chunk, in either byte order, and the older chunk layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <limits>
#include <vector>

#include "blob_bytes.h"
#include "preset_effect_fixture.h"
#include "product_fixture.h"

namespace {

// A fresh product is built for each test, and chunk requests go through the host dispatcher as a
// host would send them.
class HostChunk : public ::testing::Test, protected ProductFixture {
protected:
    void SetUp() override { build(); }

    // Returns a copy of the chunk, or an empty vector for a size of zero or less or a null
    // pointer. The pointer handed out is kept in lastData so tests can check the buffer is reused.
    std::vector<uint8_t> getChunk(bool isPreset = false)
    {
        void* data = nullptr;
        // Index 1 asks for a preset chunk, 0 for the bank.
        const intptr_t size = dispatch(effGetChunk, isPreset ? 1 : 0, 0, &data);
        if (size <= 0 || !data)
            return {};
        lastData = data;
        const auto* bytes = static_cast<const uint8_t*>(data);
        return std::vector<uint8_t>(bytes, bytes + size);
    }
    // Takes the chunk by value, so its bytes live until dispatch returns. The tests below expect 0
    // when accepted and -1 when refused.
    intptr_t setChunk(std::vector<uint8_t> chunk, bool isPreset = false)
    {
        return dispatch(effSetChunk, isPreset ? 1 : 0, static_cast<intptr_t>(chunk.size()), chunk.data());
    }

    void* lastData = nullptr;
};

TEST_F(HostChunk, StartsWithItsHeaderAndTheBankAndIsHandedOutFromOneBuffer)
{
    effect->selectPreset(5);
    const std::vector<uint8_t> chunk = getChunk();
    // 8 + 41 + 259 x (168 + 32 x 216) = 49 + 259 x 7080 = 1,833,769 bytes.
    ASSERT_EQ(chunk.size(), 1833769u);
    EXPECT_EQ(std::vector<uint8_t>(chunk.begin(), chunk.begin() + 8),
              (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x02, 0x4D, 0x37, 0x76, 0x4B}));
    std::vector<uint8_t> blob = editor().writeBankBlob();
    // After the 8-byte header, the chunk holds the same bytes writeBankBlob produces.
    EXPECT_TRUE(std::equal(blob.begin(), blob.end(), chunk.begin() + 8));

    void* first = lastData;
    effect->selectPreset(6);
    const std::vector<uint8_t> again = getChunk(true);  // a preset request gets the whole bank too
    // The second request reuses the buffer handed out for the first.
    EXPECT_EQ(lastData, first);
    EXPECT_EQ(again.size(), chunk.size());
    // Byte 8 + 17 opens the bank's current-preset field, which follows the selection to 6.
    EXPECT_EQ(again[8 + 17], 6);
}

TEST_F(HostChunk, RestoresEveryPresetAndTheCurrentOneInEitherByteOrder)
{
    fillDistinct(store(), 1);
    effect->selectPreset(77);
    const std::vector<PresetRecord> saved = copyOf(store());
    const std::vector<uint8_t> chunk = getChunk();

    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "byte-reversed" : "native");
        fillDistinct(store(), 2);
        effect->selectPreset(3);
        // The reversed case also passes 1 as the preset flag. The whole bank is still restored,
        // and the answer is 0.
        EXPECT_EQ(setChunk(reversed ? byteReversedChunk(chunk) : chunk, reversed), 0);
        EXPECT_TRUE(sameStore(saved, store()));
        EXPECT_EQ(effect->getCurrentPreset(), 77);
    }
    // Only the repair text is checked: a round trip needs no repair.
    EXPECT_EQ(trace.text().find("Invalid parameter"), std::string::npos);
}

TEST_F(HostChunk, RefusedChunksLeaveTheStoreAndTheSelection)
{
    fillDistinct(store(), 1);
    effect->selectPreset(11);
    const std::vector<PresetRecord> before = copyOf(store());
    std::vector<uint8_t> chunk = getChunk();
    std::vector<uint8_t> foreign = chunk;
    // Offset 4 holds the id and offset 0 the version. A change to either is refused with -1 and
    // changes nothing.
    putInt32(foreign, 4, 0x12345678);
    std::vector<uint8_t> future = chunk;
    putInt32(future, 0, 0x03000000);
    for (std::vector<uint8_t>* refused : {&foreign, &future}) {
        EXPECT_EQ(setChunk(*refused), -1);
        EXPECT_TRUE(sameStore(before, store()));
        EXPECT_EQ(effect->getCurrentPreset(), 11);
    }
    // A null pointer with a nonzero size is refused.
    EXPECT_EQ(dispatch(effSetChunk, 0, 100, nullptr), -1);
}

// A label for SCOPED_TRACE, and a function that makes the damaged chunk from a good one.
struct Damage {
    std::string what;
    std::function<std::vector<uint8_t>(const std::vector<uint8_t>& good)> make;
};

// size must not exceed good.size(); only the first size bytes are kept.
std::vector<uint8_t> cutAt(const std::vector<uint8_t>& good, size_t size)
{
    return std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
}

std::vector<uint8_t> withInt32(std::vector<uint8_t> chunk, size_t at, int32_t value)
{
    putInt32(chunk, at, value);
    return chunk;
}

// Seed 7 makes the garbage the same on every run; the bytes before kept stay valid.
std::vector<uint8_t> garbageAfter(const std::vector<uint8_t>& good, size_t kept)
{
    std::vector<uint8_t> chunk = good;
    std::mt19937 noise(7);
    for (size_t i = kept; i < chunk.size(); ++i)
        chunk[i] = static_cast<uint8_t>(noise());
    return chunk;
}

// An old chunk as a big-endian machine wrote it: its header words and every float reversed.
std::vector<uint8_t> byteReversedOldChunk(std::vector<uint8_t> chunk, size_t slotBytes)
{
    const auto reverseWord = [&chunk](size_t at) {
        std::reverse(chunk.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin() + static_cast<std::ptrdiff_t>(at + 4));
    };
    // The 32-byte old header is eight 4-byte words, and each is reversed.
    for (size_t at = 0; at < 32; at += 4)
        reverseWord(at);
    // Each whole slot skips its 24-byte name and reverses each whole 4-byte word after it. A slot
    // cut short at the end, or a part word inside a slot, is left as it is.
    for (size_t at = 32; at + slotBytes <= chunk.size(); at += slotBytes) {
        for (size_t value = at + 24; value + 4 <= at + slotBytes; value += 4)
            reverseWord(value);
    }
    return chunk;
}

// Offsets in a saved chunk: 8 bytes of chunk header, the bank's 41-byte header, then per preset a
// name record of 168 bytes and one 32-byte record per saved value.
constexpr size_t kBank = 8;
constexpr size_t kRecords = kBank + 41;
// 168 + 32 x 216 = 7080 bytes per preset.
constexpr size_t kPresetBytes = 168 + 32 * 216;

std::vector<Damage> damagedChunks()
{
    std::vector<Damage> damages;
    // Every cut from 0 to 49 bytes, 50 in all, ends inside or right at the end of the header.
    for (size_t size = 0; size <= kRecords; ++size)
        damages.push_back({"cut to " + std::to_string(size) + " bytes", [size](const auto& good) { return cutAt(good, size); }});
    // 49 + 259 x 7080 = 1,833,769, the size getChunk returns.
    const size_t full = kRecords + 259 * kPresetBytes;
    // Cuts on record boundaries (after the first name, after the first preset, after preset 129's
    // name and 9 values, one record short) and cuts inside records. Each must be refused whole,
    // not loaded up to the cut.
    for (size_t size : {kRecords + 168, kRecords + kPresetBytes, kRecords + 129 * kPresetBytes + 168 + 9 * 32,
                        full - 32, kRecords + 100, kRecords + 129 * kPresetBytes + 7, full - 100, full - 1})
        damages.push_back({"cut to " + std::to_string(size) + " bytes", [size](const auto& good) { return cutAt(good, size); }});
    // Every listed value is written at its field's offset in turn. 259 x 217 + 1 = 56,204 is one
    // record more than 259 names with 216 values each. full - kRecords - 1 is one byte fewer than
    // the records take.
    const struct {
        const char* field;
        size_t at;
        std::vector<int32_t> values;
    } fields[] = {
        {"record count", kBank + 13, {INT_MIN, -1, 0, 259 * 217 + 1, INT_MAX}},
        {"current preset", kBank + 17, {INT_MIN, -1, 259, INT_MAX}},
        {"record bytes", kBank + 21, {INT_MIN, -1, 0, static_cast<int32_t>(full - kRecords - 1), INT_MAX}},
        {"first record's payload size", kRecords + 4, {INT_MIN, -1, 0, 155, INT_MAX}},
        {"first record's preset", kRecords + 8, {INT_MIN, -1, 259, INT_MAX}},
        {"last record's payload size", full - 32 + 4, {INT_MIN, -1, 12, 21, INT_MAX}},
        {"last record's preset", full - 32 + 8, {INT_MIN, -1, 259, INT_MAX}},
    };
    for (const auto& field : fields) {
        for (int32_t value : field.values) {
            const size_t at = field.at;
            damages.push_back({std::string(field.field) + " " + std::to_string(value),
                               [at, value](const auto& good) { return withInt32(good, at, value); }});
        }
    }
    // The bank's kind byte at kBank + 4 is overwritten.
    damages.push_back({"the bank's kind byte", [](const auto& good) {
                           std::vector<uint8_t> chunk = good;
                           chunk[kBank + 4] = '"';
                           return chunk;
                       }});
    damages.push_back({"a valid 8-byte prefix and garbage", [](const auto& good) { return garbageAfter(good, kBank); }});
    damages.push_back({"a valid header and garbage", [](const auto& good) { return garbageAfter(good, kRecords); }});
    // Reversal alone loads, as the earlier test shows, so this refusal comes from current preset
    // 259 lying outside the store.
    damages.push_back({"byte-reversed with preset 259 current",
                       [](const auto& good) { return byteReversedChunk(withInt32(good, kBank + 17, 259)); }});
    damages.push_back({"old chunk without presets", [](const auto&) { return oldChunk(0, 0, 888); }});
    damages.push_back({"old chunk with a negative count", [](const auto&) { return cutAt(oldChunk(-3, 0, 0), 32); }});
    damages.push_back({"old chunk of slots smaller than a name", [](const auto&) { return oldChunk(259, 12, 20); }});
    // Offset 8 holds an old chunk's count, here raised to 2^31-1 over two slots.
    damages.push_back({"old chunk of 2^31-1 presets", [](const auto&) { return withInt32(oldChunk(2, 1, 888), 8, INT_MAX); }});
    damages.push_back({"old chunk whose current preset is 300", [](const auto&) { return oldChunk(2, 300, 888); }});
    damages.push_back({"old chunk whose current preset is -1", [](const auto&) { return oldChunk(2, -1, 888); }});
    damages.push_back({"old chunk cut inside its header", [](const auto&) { return cutAt(oldChunk(2, 1, 888), 31); }});
    // A whole old bank is 32 + 259 x 888 bytes; its slots must fill what follows the header exactly.
    const size_t oldFull = 32 + 259 * 888;
    // Cuts to 230,023, 229,924, 229,136 and 115,012 bytes; none leaves whole slots filling what
    // follows the header.
    for (const size_t size : {oldFull - 1, oldFull - 100, oldFull - 888, oldFull / 2})
        damages.push_back({"old chunk cut to " + std::to_string(size) + " bytes",
                           [size](const auto&) { return cutAt(oldChunk(259, 4, 888), size); }});
    damages.push_back({"byte-reversed old chunk cut by 1 byte", [oldFull](const auto&) {
                           return cutAt(byteReversedOldChunk(oldChunk(259, 4, 888), 888), oldFull - 1);
                       }});
    // The announced count disagrees with the 259 slots present, whether it is higher or lower.
    for (const int32_t count : {300, 258, 260})
        damages.push_back({"old chunk of 259 slots announcing " + std::to_string(count),
                           [count](const auto&) { return withInt32(oldChunk(259, 4, 888), 8, count); }});
    damages.push_back({"old chunk with 3 bytes after its one slot", [](const auto&) { return oldChunk(1, 0, 888, 3); }});
    damages.push_back({"old chunk with 9 bytes after its three name slots", [](const auto&) { return oldChunk(3, 2, 24, 9); }});
    // 890 - 24 = 866 bytes, which is 216.5 floats.
    damages.push_back({"old chunk whose slots hold part of a float", [](const auto&) { return oldChunk(2, 1, 890); }});
    return damages;
}

TEST_F(HostChunk, ADamagedChunkIsRefusedWholeAndTheStateStaysAsItWas)
{
    fillDistinct(store(), 1);
    effect->selectPreset(129);
    // The good chunk is saved with preset 129 current.
    const std::vector<uint8_t> good = getChunk();
    ASSERT_EQ(good.size(), kRecords + 259 * kPresetBytes);
    fillDistinct(store(), 2);
    effect->selectPreset(258);
    effect->setParameter(3, 0.37f);  // an unsaved edit of the current preset
    // This chunk includes the unsaved edit, so a partial load or a lost edit shows as a difference
    // below.
    const std::vector<uint8_t> before = getChunk();

    for (const Damage& damage : damagedChunks()) {
        SCOPED_TRACE(damage.what);
        trace.clear();
        EXPECT_EQ(setChunk(damage.make(good)), -1);
        EXPECT_EQ(effect->getCurrentPreset(), 258);
        EXPECT_EQ(effect->getParameter(3), 0.37f);
        // The whole chunk is compared, so any change to any preset fails.
        EXPECT_TRUE(getChunk() == before);
        // Each refusal writes a refusal line to the trace.
        EXPECT_NE(trace.text().find("Zeq Nimbar Polyrepeat::setChunk refused: "), std::string::npos) << trace.text();
    }
    // The good chunk still loads afterwards and brings back preset 129.
    EXPECT_EQ(setChunk(good), 0);
    EXPECT_EQ(effect->getCurrentPreset(), 129);
}

TEST_F(HostChunk, OldChunksLoadTheirSlotsAndSelectTheirCurrentPreset)
{
    struct Case {
        int32_t count;
        int32_t current;
        size_t slotBytes;
        int valuesTaken;
        int32_t selected;
    };
    const PresetRecord factoryZero = store()[0];
    // The values taken are (slotBytes - 24) / 4, capped at 216. So 888 gives 216, 120 gives 24, 24
    // gives 0, and 1000 gives 244 capped to 216. With 300 slots only the first 259 load, and
    // current 7 is selected.
    for (const Case& c : {Case{259, 4, 888, 216, 4}, Case{259, 258, 120, 24, 258}, Case{1, 1, 888, 216, 1},
                          Case{3, 2, 24, 0, 2}, Case{2, 1, 1000, 216, 1}, Case{300, 7, 888, 216, 7}}) {
        SCOPED_TRACE(testing::Message() << c.count << " slots of " << c.slotBytes);
        // Each case rebuilds the product, so the factory values hold wherever a slot stops.
        build();
        const std::vector<uint8_t> chunk = oldChunk(c.count, c.current, c.slotBytes);
        EXPECT_EQ(setChunk(chunk), 0);
        EXPECT_EQ(effect->getCurrentPreset(), c.selected);
        // The last slot loaded: 258 for 259 or 300 slots, 0 for one slot, 1 for two and 2 for
        // three.
        const int last = std::min(c.count, 259) - 1;
        EXPECT_EQ(nameOf(store()[last]), "old " + std::to_string(last));
        for (int j : {0, 23, 24, 215}) {
            // For example, with 259 slots of 120 bytes: last is 258, j = 0 gives 0.259, j = 23
            // gives 0.259023, and j = 24 and j = 215 keep the factory values.
            const float expected = j < c.valuesTaken ? static_cast<float>(last + 1) / 1000.0f + static_cast<float>(j) / 1e6f
                                                     : factoryZero.values[j];
            EXPECT_EQ(store()[last].values[j], expected) << j;
        }
    }
}

TEST_F(HostChunk, OldChunksInTheOtherByteOrderAndWithBadValues)
{
    std::vector<uint8_t> chunk = oldChunk(2, 1, 888);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float negative = -0.25f;
    // The offset passes the 32-byte header, the first 888-byte slot and the 24-byte name of slot
    // 1, then 4 bytes per value, reaching values 7 and 8 of preset 1.
    std::memcpy(&chunk[32 + 888 + 24 + 4 * 7], &nan, 4);
    std::memcpy(&chunk[32 + 888 + 24 + 4 * 8], &negative, 4);
    // The header words and each float are reversed, and the loader has to read it back in the
    // other order.
    EXPECT_EQ(setChunk(byteReversedOldChunk(chunk, 888)), 0);
    EXPECT_EQ(effect->getCurrentPreset(), 1);
    // Value 6 coming out as 0.002 + 0.000006 shows the byte order was detected.
    EXPECT_EQ(store()[1].values[6], 2.0f / 1000.0f + 6.0f / 1e6f);
    // The NaN and the -0.25 are both repaired to 0, each with its line.
    EXPECT_EQ(store()[1].values[7], 0.0f);
    EXPECT_EQ(store()[1].values[8], 0.0f);
    EXPECT_NE(trace.text().find("on set of old chunk\nInvalid parameter 8 value -0.250000 on set of old chunk\n"),
              std::string::npos);
    EXPECT_NE(trace.text().find("Invalid parameter NaN value "), std::string::npos);
}

}  // namespace
