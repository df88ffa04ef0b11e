// Values a host, a preset or a blob may carry that no control sends: every index, code and
// delay made of them stays in range, and a value kept as passed reads back unchanged.
#include <cmath>
#include <limits>
#include <vector>

#include "engine_value_ranges.h"
#include "model_fixture.h"
#include "model/param_tag.h"
#include "special_floats.h"

namespace {


// Parameters whose engine value is the value as passed.
bool keptAsPassed(int32_t tag)
{
    static const int32_t kSingles[] = {kInputGain, kOutputGain, kOutputMix, kCurrentTempo, kCurrentNote, kZoomDelay,
                                       kFreqMod,   kPhaseMod,   kSpeedMod,  kWaveMod,      kDampRev,     kAmtRev,
                                       kGainFB,    kPanRFB,     kPanLFB,    kLinkPanFB,    kTypeFilterFB, kCutFilterFB,
                                       kResoBandFilterFB, kSourceFilterFB, kDepthFilterFB, kSaturationDrvFB};
    static const int32_t kFamilies[] = {kDelayTimeTap0, kAmtTap0,       kGainTap0,      kWidthTap0,
                                        kPanTap0,       kTypeFilter0,   kCutFilter0,    kResoBandFilter0,
                                        kGainFilter0,   kSourceFilter0, kDepthFilter0,  kSaturationDrv0,
                                        kDryWetRev0};
    for (int32_t single : kSingles) {
        if (tag == single)
            return true;
    }
    for (int32_t first : kFamilies) {
        if (tag >= first && tag < first + kTapCount)
            return true;
    }
    return false;
}

std::vector<int32_t> everyAppliedTag()
{
    std::vector<int32_t> tags;
    for (int32_t tag = 0; tag < kNumParams; ++tag)
        tags.push_back(tag);
    for (int32_t tag = kDelayTimeTap0Down; tag <= kDelayTimeTap7Up; ++tag)
        tags.push_back(tag);
    for (int32_t tag = kAmtPostTap0Ghost; tag <= kActiveFBGhost; ++tag)
        tags.push_back(tag);
    return tags;
}

class OutOfRangeValues : public ModelFixture, public ::testing::WithParamInterface<float> {};

TEST_P(OutOfRangeValues, EveryParameterKeepsEveryIndexCodeAndDelayInRange)
{
    const float v = GetParam();
    const float expectedKept = std::isnan(v) ? 0.0f : v;
    const float rates[] = {44100.0f, 44100.9f, 192000.0f};
    for (float rate : rates) {
        SCOPED_TRACE(testing::Message() << "rate " << rate);
        setSampleRate(rate);
        // Three passes: the first value of each tag lands on another tag's in-range state,
        // the later ones on a state this value already bent.
        for (float mode : {0.5f, 0.0f, 1.0f}) {
            apply(kTimeTempoSync, mode);
            for (int32_t tag : everyAppliedTag()) {
                SCOPED_TRACE(testing::Message() << "tag " << tag);
                apply(tag, v);
                if (keptAsPassed(tag)) {
                    EXPECT_EQ(engineValue(tag), expectedKept);
                }
                const std::string outOfRange = firstValueOutOfRange(engine);
                ASSERT_EQ(outOfRange, "");
                if (tag == kTimeTempoSync)
                    apply(kTimeTempoSync, mode);  // the rest of the pass runs in the pass's mode
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HostPresetAndBlobValues, OutOfRangeValues,
                         ::testing::Values(-1.0f, 1.5f, 1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN(),
                                           kInf, -kInf, std::numeric_limits<float>::denorm_min()));

}  // namespace
