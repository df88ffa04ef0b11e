// The effect as a whole: what a change stores into the current preset, what a preset
// selection leaves there, and when the host's view takes the engine values.
#include <gtest/gtest.h>

#include <vector>

#include "effect_fixture.h"
#include "model/param_tag.h"
#include "vst/opcodes.h"

namespace {

// Each test works through two handles on one loaded effect: `record`, whose function pointers are
// the path a host takes, and `effect`, which the tests call directly to reach its preset store and
// engine values.
class HostView : public ::testing::Test, protected EffectFixture {
protected:
    void SetUp() override
    {
        record = load();
        // Stopping in SetUp keeps every test body from running against a null record.
        ASSERT_NE(record, nullptr);
        effect = effectOf(record);
    }
    void TearDown() override { dispatch(record, effClose); }

    // Runs one 64-frame block of silence in place: the same two channel pointers are passed as
    // input and output.
    void processBlock()
    {
        std::vector<float> left(64), right(64);
        float* channels[] = {left.data(), right.data()};
        record->processReplacing(record, channels, channels, 64);
    }
    const PresetRecord& currentRecord() { return effect->presetStore()[effect->getCurrentPreset()]; }
    // Exact equality: the preset must hold each engine value as the model converted it, not the
    // value the host passed.
    void expectRecordHoldsEngineValues()
    {
        for (int32_t p = 0; p < kNumParams; ++p)
            EXPECT_EQ(currentRecord().values[p], effect->getEngineValue(p)) << p;
    }

    AEffect* record = nullptr;
    ZeqNimbar* effect = nullptr;
};

TEST_F(HostView, EveryChangeLeavesTheEngineValuesInTheCurrentPreset)
{
    record->setParameter(record, kTapToFB1, 1.0f);
    record->setParameter(record, kTapToFB4, 0.8f);
    expectRecordHoldsEngineValues();
    // Called directly rather than through the record, yet the store into the current preset must
    // still happen.
    effect->setParameter(kModeFB, 1.0f);  // MultiTap switches tap 5 off
    EXPECT_EQ(currentRecord().values[kTapToFB4], 0.0f);
    expectRecordHoldsEngineValues();
    record->setParameter(record, kOnOffTap2, 0.7f);
    // The host passed 0.7, but the preset keeps the switch's engine value 1.0.
    EXPECT_EQ(currentRecord().values[kOnOffTap2], 1.0f);
    expectRecordHoldsEngineValues();
}

TEST_F(HostView, SelectionPushesWithoutWritingBackAndTheNextChangeStoresEngineValues)
{
    // Preset 4 is filled with 0.7 everywhere and a zoom of 3.0, so any write-back after selection
    // would show as a changed value.
    PresetRecord& target = effect->presetStore()[4];
    for (int32_t p = 0; p < kNumParams; ++p)
        target.values[p] = 0.7f;
    target.values[kModeFB] = 0.0f;
    target.values[kZoomDelay] = 3.0f;
    const PresetRecord before = target;
    effect->selectPreset(4);
    for (int32_t p = 0; p < kNumParams; ++p)
        EXPECT_EQ(target.values[p], before.values[p]) << p;

    // The first change after the selection stores engine values for every parameter, so the switch
    // left at 0.7 becomes 1.0.
    effect->setParameter(kGainTap0, 0.2f);
    EXPECT_EQ(target.values[kOnOffTap0], 1.0f);
    EXPECT_EQ(target.values[kGainTap0], 0.2f);
    expectRecordHoldsEngineValues();
}

TEST_F(HostView, HostReadsTheEngineValuesAfterTheNextBlock)
{
    record->setParameter(record, kOnOffTap4, 0.7f);
    record->setParameter(record, kTimeTempoSync, 0.3f);
    // Until a block runs, the host reads back the values exactly as it passed them.
    EXPECT_FLOAT_EQ(record->getParameter(record, kOnOffTap4), 0.7f);
    EXPECT_FLOAT_EQ(record->getParameter(record, kTimeTempoSync), 0.3f);
    processBlock();
    // The block copied the engine values into the host view and cleared the dirty flag.
    EXPECT_FALSE(effect->parameterModel().paramsDirty());
    EXPECT_EQ(record->getParameter(record, kOnOffTap4), 1.0f);
    EXPECT_EQ(record->getParameter(record, kTimeTempoSync), 0.5f);
    for (int32_t p = 0; p < kNumParams; ++p) {
        const float engineValue = effect->getEngineValue(p);
        EXPECT_EQ(effect->getParameter(p), engineValue) << p;
    }
}

TEST_F(HostView, HostReadsTheConvertedZoomCodeAtOnce)
{
    record->setParameter(record, kTimeTempoSync, 0.0f);
    // Tempo knob value for 120 BPM, using the fixture's mapping (bpm - 30) / 320.
    record->setParameter(record, kCurrentTempo, (120.0f - 30.0f) / 320.0f);
    record->setParameter(record, kZoomDelay, 3.0f / 18.0f);
    record->setParameter(record, kTimeTempoSync, 0.5f);  // 2000 ms becomes one bar
    // The converted zoom code reaches the host view without a processed block.
    EXPECT_FLOAT_EQ(record->getParameter(record, kZoomDelay), 7.0f / 18.0f);
}

}  // namespace
