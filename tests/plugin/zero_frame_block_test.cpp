// Blocks of no frames, as hosts send them to deliver parameter changes while the transport
// stands: through the AEffect they run the block's start like any block, and touch no sample.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "effect_fixture.h"
#include "model/param_tag.h"
#include "model/tempo_mapping.h"
#include "vst/opcodes.h"

namespace {

// Guarded hands the effect real buffers filled with kGuard. NullChannels hands it arrays whose
// channel pointers are all null. NullArrays passes null in place of both arrays.
enum class Channels { Guarded, NullChannels, NullArrays };

struct EmptyBlock {
    const char* name;
    int32_t frames;
    Channels channels;
};

// Each case pairs a count of zero or below with one of the channel forms. A negative count is
// treated here as an empty block too.
const EmptyBlock kEmptyBlocks[] = {
    {"ZeroFrames", 0, Channels::Guarded},
    {"NegativeCount", -5, Channels::Guarded},
    {"ZeroFramesNullChannels", 0, Channels::NullChannels},
    {"ZeroFramesNoChannelArrays", 0, Channels::NullArrays},
    {"NegativeCountNullChannels", -5, Channels::NullChannels},
};

void PrintTo(const EmptyBlock& block, std::ostream* out)
{
    *out << block.name;
}

// kGuardFrames is both the block size set in start and the length of each guard channel. Any
// sample that differs from kGuard afterwards shows a write.
constexpr int kGuardFrames = 8;
constexpr float kGuard = 12345.0f;
constexpr float kInput = 0.3f;

// records keeps every instance start made, so TearDown can close each one even after a failed
// expectation.
class ZeroFrameBlock : public ::testing::TestWithParam<EmptyBlock>, protected EffectFixture {
protected:
    void TearDown() override
    {
        for (AEffect* record : records)
            dispatch(record, effClose);
    }

    // Returns an instance that is open, has its rate and block size set, and is switched on. It
    // uses EXPECT because gtest's ASSERT only works in functions that return void.
    AEffect* start()
    {
        AEffect* record = load();
        EXPECT_NE(record, nullptr);
        records.push_back(record);
        dispatch(record, effOpen);
        dispatch(record, effSetSampleRate, 0, 0, nullptr, 44100.0f);
        dispatch(record, effSetBlockSize, 0, kGuardFrames);
        dispatch(record, effMainsChanged, 0, 1);
        return record;
    }

    // One frame of kInput on both channels; the output frame.
    static std::array<float, 2> oneFrame(AEffect* record)
    {
        float inLeft = kInput, inRight = kInput, outLeft = 0.0f, outRight = 0.0f;
        float* in[2] = {&inLeft, &inRight};
        float* out[2] = {&outLeft, &outRight};
        record->processReplacing(record, in, out, 1);
        return {outLeft, outRight};
    }

    // The block of the case, on buffers whose every sample must stay as it was.
    void emptyBlock(AEffect* record)
    {
        const EmptyBlock& block = GetParam();
        float left = -1.0f, right = -1.0f;
        // This first read takes whatever levels earlier blocks left. That way a nonzero level
        // after the empty block can only come from that block reading input.
        effectOf(record)->readInputMeters(&left, &right);  // what earlier blocks raised
        // The vector holds four guard channels: the first two serve as inputs and the last two as
        // outputs, through pointers + 2. For NullChannels both arrays point into nulls.
        std::vector<float> guarded(4 * kGuardFrames, kGuard);
        float* channels[4] = {&guarded[0], &guarded[kGuardFrames], &guarded[2 * kGuardFrames],
                              &guarded[3 * kGuardFrames]};
        float* nulls[4] = {nullptr, nullptr, nullptr, nullptr};
        float** pointers = block.channels == Channels::Guarded ? channels : nulls;
        if (block.channels == Channels::NullArrays)
            record->processReplacing(record, nullptr, nullptr, block.frames);
        else
            record->processReplacing(record, pointers, pointers + 2, block.frames);
        EXPECT_EQ(guarded, std::vector<float>(4 * kGuardFrames, kGuard)) << "a sample was written";
        effectOf(record)->readInputMeters(&left, &right);
        EXPECT_EQ(left, 0.0f) << "an input sample was read";
        EXPECT_EQ(right, 0.0f) << "an input sample was read";
    }

    static std::string display(AEffect* record, int32_t index)
    {
        // The zeroed buffer ensures the string ends at the first null, whatever the effect writes.
        char text[64] = {};
        dispatch(record, effGetParamDisplay, index, 0, text);
        return text;
    }

    // Values and display texts, which show the engine's values.
    static void expectSameHostView(AEffect* empty, AEffect* oneFrame)
    {
        // Every parameter is compared, on both its value and its display text.
        for (int32_t index = 0; index < kNumParams; ++index) {
            EXPECT_EQ(empty->getParameter(empty, index), oneFrame->getParameter(oneFrame, index))
                << "parameter " << index;
            EXPECT_EQ(display(empty, index), display(oneFrame, index)) << "parameter " << index;
        }
    }

    std::vector<AEffect*> records;
};

TEST_P(ZeroFrameBlock, RefreshesTheHostViewAsAOneFrameBlockDoes)
{
    // Both instances get the same settings. The reference then gets an ordinary one-frame block,
    // so any difference between them comes from the empty block.
    AEffect* empty = start();
    AEffect* reference = start();
    for (AEffect* record : {empty, reference})
        record->setParameter(record, kTimeTempoSync, 0.3f);
    emptyBlock(empty);
    oneFrame(reference);
    // A block's start makes the view show the engine's value, which for 0.3 is a different number.
    // A view still at 0.3 therefore means the block's start never ran.
    EXPECT_NE(empty->getParameter(empty, kTimeTempoSync), 0.3f) << "the view was not refreshed";
    expectSameHostView(empty, reference);
}

TEST_P(ZeroFrameBlock, TakesTheHostTempoInSyncMode)
{
    AEffect* empty = start();
    AEffect* reference = start();
    // A value of 1.0 turns sync on. Each instance runs one frame so that both hold the starting
    // tempo before the host's tempo changes.
    for (AEffect* record : {empty, reference}) {
        record->setParameter(record, kTimeTempoSync, 1.0f);
        oneFrame(record);
    }
    const std::string before = display(empty, kCurrentTempo);
    // Both instances were loaded from the same host, so the reference sees 100 bpm as well.
    host.timeInfo.tempo = 100.0;
    emptyBlock(empty);
    oneFrame(reference);
    EXPECT_EQ(effectOf(empty)->getEngineValue(kCurrentTempo), tempoValueFromBpm(100.0f));
    EXPECT_NE(display(empty, kCurrentTempo), before);
    expectSameHostView(empty, reference);
}

TEST_P(ZeroFrameBlock, EndsAPanicSoTheNextBlockProcesses)
{
    AEffect* record = start();
    oneFrame(record);
    // PanicBlock below shows the block after a panic passes its input through. Processed output
    // here proves the empty block ended the panic.
    effectOf(record)->setPanic(true);
    emptyBlock(record);
    const std::array<float, 2> processed = oneFrame(record);
    EXPECT_NE(processed[0], kInput) << "passed through";
    EXPECT_NE(processed[1], kInput) << "passed through";
}

INSTANTIATE_TEST_SUITE_P(Cases, ZeroFrameBlock, ::testing::ValuesIn(kEmptyBlocks),
                         [](const ::testing::TestParamInfo<EmptyBlock>& info) { return info.param.name; });

// What the panic test leans on: without an empty block between, the block after a panic passes
// its input through unchanged.
TEST(PanicBlock, TheBlockAfterAPanicPassesThrough)
{
    EffectFixture fixture;
    AEffect* record = fixture.load();
    ASSERT_NE(record, nullptr);
    EffectFixture::dispatch(record, effSetSampleRate, 0, 0, nullptr, 44100.0f);
    EffectFixture::dispatch(record, effMainsChanged, 0, 1);
    float in[2] = {kInput, kInput}, out[2] = {};
    float* inputs[2] = {&in[0], &in[1]};
    float* outputs[2] = {&out[0], &out[1]};
    // This first block shows that processing changes kInput, which gives the later pass-through
    // check its meaning.
    record->processReplacing(record, inputs, outputs, 1);
    EXPECT_NE(out[0], kInput);
    EffectFixture::effectOf(record)->setPanic(true);
    record->processReplacing(record, inputs, outputs, 1);
    EXPECT_EQ(out[0], kInput);
    EXPECT_EQ(out[1], kInput);
    EffectFixture::dispatch(record, effClose);
}

// A block with frames but without its channels is refused: nothing is read or written.
TEST(MissingChannels, ABlockWithFramesIsRefused)
{
    EffectFixture fixture;
    AEffect* record = fixture.load();
    ASSERT_NE(record, nullptr);
    EffectFixture::dispatch(record, effSetSampleRate, 0, 0, nullptr, 44100.0f);
    EffectFixture::dispatch(record, effMainsChanged, 0, 1);
    float left[4] = {kGuard, kGuard, kGuard, kGuard}, right[4] = {kGuard, kGuard, kGuard, kGuard};
    float* stereo[2] = {left, right};
    float* leftOnly[2] = {left, nullptr};
    // Each call leaves out one array or one channel, in turn on the input side and the output
    // side.
    record->processReplacing(record, nullptr, stereo, 4);
    record->processReplacing(record, stereo, nullptr, 4);
    record->processReplacing(record, leftOnly, stereo, 4);
    record->processReplacing(record, stereo, leftOnly, 4);
    for (float sample : left)
        EXPECT_EQ(sample, kGuard);
    for (float sample : right)
        EXPECT_EQ(sample, kGuard);
    EffectFixture::dispatch(record, effClose);
}

}  // namespace
