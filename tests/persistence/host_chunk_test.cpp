// The product's state as the host saves and restores it: the whole bank and the current preset in
// one chunk, in either byte order, and the older chunk layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "blob_bytes.h"
#include "preset_effect_fixture.h"
#include "product_fixture.h"

namespace {

class HostChunk : public ::testing::Test, protected ProductFixture {
protected:
    void SetUp() override { build(); }

    std::vector<uint8_t> getChunk(bool isPreset = false)
    {
        void* data = nullptr;
        const intptr_t size = dispatch(effGetChunk, isPreset ? 1 : 0, 0, &data);
        if (size <= 0 || !data)
            return {};
        lastData = data;
        const auto* bytes = static_cast<const uint8_t*>(data);
        return std::vector<uint8_t>(bytes, bytes + size);
    }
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
    ASSERT_EQ(chunk.size(), 1833769u);
    EXPECT_EQ(std::vector<uint8_t>(chunk.begin(), chunk.begin() + 8),
              (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x02, 0x4D, 0x37, 0x76, 0x4B}));
    std::vector<uint8_t> blob = editor().writeBankBlob();
    EXPECT_TRUE(std::equal(blob.begin(), blob.end(), chunk.begin() + 8));

    void* first = lastData;
    effect->selectPreset(6);
    const std::vector<uint8_t> again = getChunk(true);  // a preset request gets the whole bank too
    EXPECT_EQ(lastData, first);
    EXPECT_EQ(again.size(), chunk.size());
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
        EXPECT_EQ(setChunk(reversed ? byteReversedChunk(chunk) : chunk, reversed), 0);
        EXPECT_TRUE(sameStore(saved, store()));
        EXPECT_EQ(effect->getCurrentPreset(), 77);
    }
    EXPECT_EQ(trace.text().find("Invalid parameter"), std::string::npos);
}

TEST_F(HostChunk, RefusedChunksLeaveTheStoreAndTheSelection)
{
    fillDistinct(store(), 1);
    effect->selectPreset(11);
    const std::vector<PresetRecord> before = copyOf(store());
    std::vector<uint8_t> chunk = getChunk();
    std::vector<uint8_t> foreign = chunk;
    putInt32(foreign, 4, 0x12345678);
    std::vector<uint8_t> future = chunk;
    putInt32(future, 0, 0x03000000);
    for (std::vector<uint8_t>* refused : {&foreign, &future}) {
        EXPECT_EQ(setChunk(*refused), -1);
        EXPECT_TRUE(sameStore(before, store()));
        EXPECT_EQ(effect->getCurrentPreset(), 11);
    }
    EXPECT_EQ(dispatch(effSetChunk, 0, 100, nullptr), -1);
}

TEST_F(HostChunk, OldChunksLoadTheirSlotsAndSelectTheirCurrentPreset)
{
    struct Case {
        int32_t count;
        int32_t current;
        size_t slotBytes;
        size_t trailing;  // makes (L - 32) / count larger than the slot
        int valuesTaken;
        int32_t selected;
    };
    const PresetRecord factoryZero = store()[0];
    for (const Case& c : {Case{259, 4, 888, 0, 216, 4}, Case{259, 258, 120, 0, 24, 258}, Case{2, 300, 888, 0, 216, 0},
                          Case{1, 1, 888, 3, 216, 1}, Case{3, 2, 24, 9, 0, 2}, Case{2, 1, 1000, 0, 216, 1}}) {
        SCOPED_TRACE(testing::Message() << c.count << " slots of " << c.slotBytes);
        build();
        const std::vector<uint8_t> chunk = oldChunk(c.count, c.current, c.slotBytes, c.trailing);
        EXPECT_EQ(setChunk(chunk), 0);
        EXPECT_EQ(effect->getCurrentPreset(), c.selected);
        const int last = c.count - 1;
        EXPECT_EQ(nameOf(store()[last]), "old " + std::to_string(last));
        for (int j : {0, 23, 24, 215}) {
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
    std::memcpy(&chunk[32 + 888 + 24 + 4 * 7], &nan, 4);
    std::memcpy(&chunk[32 + 888 + 24 + 4 * 8], &negative, 4);
    for (size_t at = 0; at < 32; at += 4)
        std::reverse(chunk.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin() + static_cast<std::ptrdiff_t>(at + 4));
    for (size_t at = 32; at < chunk.size(); at += 888) {
        for (size_t value = at + 24; value < at + 888; value += 4)
            std::reverse(chunk.begin() + static_cast<std::ptrdiff_t>(value),
                         chunk.begin() + static_cast<std::ptrdiff_t>(value + 4));
    }
    EXPECT_EQ(setChunk(chunk), 0);
    EXPECT_EQ(effect->getCurrentPreset(), 1);
    EXPECT_EQ(store()[1].values[6], 2.0f / 1000.0f + 6.0f / 1e6f);
    EXPECT_EQ(store()[1].values[7], 0.0f);
    EXPECT_EQ(store()[1].values[8], 0.0f);
    EXPECT_NE(trace.text().find("on set of old chunk\nInvalid parameter 8 value -0.250000 on set of old chunk\n"),
              std::string::npos);
    EXPECT_NE(trace.text().find("Invalid parameter NaN value "), std::string::npos);
}

}  // namespace
