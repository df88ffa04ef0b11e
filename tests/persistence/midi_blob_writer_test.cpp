// The MIDI blob: a header and one record per saved parameter with the effect's value of tag
// 216 + parameter and the MIDI channel, both kept inside 0..1.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "blob_bytes.h"
#include "model/param_tag.h"
#include "persistence/byte_order.h"
#include "preset_effect_fixture.h"
#include "product_fixture.h"
#include "special_floats.h"

namespace {

using persistence::loadFloat;
using persistence::loadInt32;


// Answers the tags it was given, 0 for every other.
class ScriptedParameterEffect : public TestPresetEffect {
public:
    // The writer queries values through this override, which lets a test feed NaN, infinities or
    // values outside 0..1 for chosen tags.
    float getParameter(int32_t tag) override
    {
        const auto answer = answers.find(tag);
        return answer == answers.end() ? 0.0f : answer->second;
    }
    std::map<int32_t, float> answers;
};

const std::vector<uint8_t> kMidiHeader = {0x4D, 0x37, 0x76, 0x4B, 0x0D, 0x00, 0x00, 0x00, 0x02, 0xD8, 0x00,
                                          0x00, 0x00, 0xD8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                          0x1B, 0x00, 0x00, 0x0D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// The blob a writer must make for these record values and this channel.
std::vector<uint8_t> expectedMidiBlob(const std::vector<float>& values, float channel)
{
    // Each record is eight 32-bit words, 32 bytes: 2, 20, 0, the record index, 0, 0, the value and
    // the channel; 216 records after the 41-byte header make 6953 bytes.
    std::vector<uint8_t> blob = kMidiHeader;
    for (int32_t i = 0; i < static_cast<int32_t>(values.size()); ++i) {
        appendInt32(blob, 2);
        appendInt32(blob, 20);
        appendInt32(blob, 0);
        appendInt32(blob, i);
        appendInt32(blob, 0);
        appendInt32(blob, 0);
        appendFloat(blob, values[static_cast<size_t>(i)]);
        appendFloat(blob, channel);
    }
    return blob;
}

class MidiBlobWriter : public ::testing::Test, protected PresetEffectFixture {
protected:
    std::unique_ptr<ScriptedParameterEffect> scripted = std::make_unique<ScriptedParameterEffect>();
    CPresetSystemEditor& scriptedEditor() { return scripted->presetEditor(); }
};

TEST_F(MidiBlobWriter, KeepsValuesInsideZeroToOneAndWritesOneInPlaceOfTheOthersWithTheirLines)
{
    // Each row gives the value the effect answers for a record and the value that record must
    // hold: values in 0..1 stay, -0.0 included, and anything else becomes 1.0, even -0.5.
    const struct {
        int32_t parameter;
        float given;
        float written;
    } values[] = {{0, 0.25f, 0.25f}, {1, kNaN, 1.0f},     {2, -0.5f, 1.0f}, {3, 1.5f, 1.0f},
                  {4, kInf, 1.0f},   {5, 1.0f, 1.0f},     {6, -0.0f, -0.0f}, {7, -kInf, 1.0f},
                  {8, 1e30f, 1.0f},  {215, 0.75f, 0.75f}};
    // Records missing from the table answer 0 and are expected as 0.
    std::vector<float> written(216, 0.0f);
    for (const auto& value : values) {
        // The writer reads record i from tag kNumParams + i.
        scripted->answers[kNumParams + value.parameter] = value.given;
        written[static_cast<size_t>(value.parameter)] = value.written;
    }
    scripted->answers[kMIDIChannel] = 0.5f;

    const std::vector<uint8_t> blob = scriptedEditor().writeMidiBlob();
    // The size is 41 + 216 * 32 = 6953.
    ASSERT_EQ(blob.size(), 6953u);
    EXPECT_EQ(blob, expectedMidiBlob(written, 0.5f));
    // Offset 41 + 6 * 32 + 24 = 257 is record 6's value field; the -0.0 must keep its sign bit.
    EXPECT_TRUE(std::signbit(loadFloat(blob.data() + 41 + 6 * 32 + 24, false)));
    // The NaN line shows the value as the C library prints a NaN.
    const std::string lines = trace.text();
    // The NaN line comes first, and its value text depends on how the C library prints a NaN, so
    // only its start and end are fixed.
    const std::string nanLine = lines.substr(0, lines.find('\n') + 1);
    EXPECT_EQ(nanLine.rfind("Invalid parameter NaN value ", 0), 0u) << lines;
    EXPECT_TRUE(nanLine.ends_with(" on save of MIDI\n")) << lines;
    // The other lines follow in parameter order, one per replaced value; 0.25, 1.0, -0.0, 0.75 and
    // the channel give none. %f prints 1e30f as its exact float value.
    EXPECT_EQ(lines.substr(nanLine.size()),
              "Invalid parameter 2 value -0.500000 on save of MIDI\n"
              "Invalid parameter 3 value 1.500000 on save of MIDI\n"
              "Invalid parameter 4 value inf on save of MIDI\n"
              "Invalid parameter 7 value -inf on save of MIDI\n"
              "Invalid parameter 8 value 1000000015047466219876688855040.000000 on save of MIDI\n");
}

TEST_F(MidiBlobWriter, TheChannelIsOneInPlaceOfNanOrNegativeAndAtMostOne)
{
    const struct {
        float given;
        float written;
    } channels[] = {{kNaN, 1.0f}, {-0.25f, 1.0f}, {-kInf, 1.0f}, {0.0f, 0.0f},
                    {0.4f, 0.4f}, {1.0f, 1.0f},   {3.0f, 1.0f},  {kInf, 1.0f}};
    for (const auto& channel : channels) {
        // A failure message shows which channel value was being written.
        SCOPED_TRACE(channel.given);
        scripted->answers[kMIDIChannel] = channel.given;
        // Every record holds 0, so only the channel field differs between rows.
        EXPECT_EQ(scriptedEditor().writeMidiBlob(), expectedMidiBlob(std::vector<float>(216, 0.0f), channel.written));
    }
    // The channel is no parameter of a record: it is repaired without a line.
    EXPECT_EQ(trace.text(), "");
}

// The product's effect answers the tags above 215 with its read-outs or 0, its MIDI channel with 0.
TEST(MidiBlobOfTheProduct, HoldsOneRecordPerParameterOnChannelZero)
{
    ProductFixture product;
    product.build();
    const std::vector<uint8_t> blob = product.editor().writeMidiBlob();
    ASSERT_EQ(blob.size(), 6953u);
    EXPECT_EQ(std::vector<uint8_t>(blob.begin(), blob.begin() + 41), kMidiHeader);
    for (size_t i = 0; i < 216; ++i) {
        const uint8_t* record = blob.data() + 41 + 32 * i;
        EXPECT_EQ(loadInt32(record, false), 2);
        EXPECT_EQ(loadInt32(record + 12, false), static_cast<int32_t>(i));
        const float value = loadFloat(record + 24, false);
        // Only the range is checked, not exact values.
        EXPECT_TRUE(value >= 0.0f && value <= 1.0f) << i;
        // Offset 28 in the record is the channel field.
        EXPECT_EQ(loadFloat(record + 28, false), 0.0f);
    }
}

}  // namespace
