// The ranges the audio code relies on: every index, code, reference and delay, and the
// targets it multiplies by. Answers the first field outside its range, or an empty text.
#pragma once

#include <cmath>
#include <sstream>
#include <string>

#include "engine/engine_params.h"

namespace engine_ranges {

class Checker {
public:
    template <typename T>
    void within(T x, T low, T high, const char* what, int lane = -1)
    {
        if (!failure.empty() || (x >= low && x <= high))
            return;
        std::ostringstream text;
        text << what;
        if (lane >= 0)
            text << "[" << lane << "]";
        text << " = " << x;
        failure = text.str();
    }
    void finite(float x, const char* what, int lane = -1)
    {
        within(std::isfinite(x) ? 0 : 1, 0, 0, what, lane);
    }
    std::string failure;
};

}  // namespace engine_ranges

inline std::string firstValueOutOfRange(const EngineParams& p)
{
    engine_ranges::Checker c;
    const int32_t lineLength = p.lineLength.load();
    for (int t = 0; t < kTapCount; ++t) {
        c.within(p.tapDelaySamples.load(t), 0, lineLength, "tapDelaySamples", t);
        c.within(p.tapDelayNotes.load(t), 0, lineLength, "tapDelayNotes", t);
        c.within(p.tapDelayMs.load(t), 0, 8000, "tapDelayMs", t);
        c.within(p.tapDelayShown.load(t), 0.0f, 1.0f, "tapDelayShown", t);
        c.within(p.tapFilterCode.load(t), int32_t{kFilterLowpass}, int32_t{kFilterHighShelfCut}, "tapFilterCode", t);
        c.within(p.tapLfoSource.load(t), int32_t{kLfoOut1}, int32_t{kLfoOut2}, "tapLfoSource", t);
        c.within(p.tapFeedbackSource.load(t), int32_t{kFeedbackSilent}, int32_t{kFeedbackPost}, "tapFeedbackSource", t);
        c.within(p.multiTapSource.load(t), int32_t{kFeedbackSilent}, int32_t{kFeedbackPost}, "multiTapSource", t);
        c.within(p.tapCutoff.load(t), 0.0f, 20000.01f, "tapCutoff", t);
        c.within(p.tapGains.load(t), 0.0f, 4.0f, "tapGains", t);
        c.within(p.tapFeedbackGains.load(t), 0.0f, 1.0f, "tapFeedbackGains", t);
        c.within(p.tapSendGains.load(t), 0.0f, 1.0f, "tapSendGains", t);
        c.within(p.tapKeepGains.load(t), 0.0f, 1.0f, "tapKeepGains", t);
        c.within(p.tapBalanceTargetLeft.load(t), 0.0f, 0.5f, "tapBalanceTargetLeft", t);
        c.within(p.tapBalanceTargetRight.load(t), 0.0f, 0.5f, "tapBalanceTargetRight", t);
        c.within(p.tapDriveCurve.load(t), 0.0f, 100.001f, "tapDriveCurve", t);
        c.within(p.tapLfoDepth.load(t), -1.0f, 1.0f, "tapLfoDepth", t);
        c.within(p.tapEnvDepth.load(t), -1.0f, 1.0f, "tapEnvDepth", t);
        c.finite(p.tapFilterQ.load(t), "tapFilterQ", t);
        c.finite(p.tapFilterGain.load(t), "tapFilterGain", t);
        c.finite(p.tapFilterRootGain.load(t), "tapFilterRootGain", t);
        c.finite(p.tapWidthDirect.load(t), "tapWidthDirect", t);
        c.finite(p.tapWidthCross.load(t), "tapWidthCross", t);
    }
    c.within(p.lfoWave.load(), int32_t{kWaveSine}, int32_t{kWaveOff}, "lfoWave");
    c.within(p.lfoWaveChosen.load(), int32_t{kWaveSine}, int32_t{kWaveOff}, "lfoWaveChosen");
    c.within(p.lfoNumeratorIndex.load(), 0, 4, "lfoNumeratorIndex");
    c.within(p.lfoDenominatorIndex.load(), 0, 12, "lfoDenominatorIndex");
    c.within(p.envelopeSource.load(), kEnvelopeFromInput, kEnvelopeFromOutput, "envelopeSource");
    c.within(p.feedbackSvfOutput.load(), int32_t{kSvfLow}, int32_t{kSvfHigh}, "feedbackSvfOutput");
    c.within(p.feedbackSourceTap.load(), 0, kTapCount - 1, "feedbackSourceTap");
    c.within(p.firstFeedbackTap.load(), 0, kTapCount, "firstFeedbackTap");
    c.within(p.masterFeedbackSource.load(), int32_t{kMasterFromMultiTapSum}, int32_t{kMasterFromSelectedTap},
             "masterFeedbackSource");
    const int32_t feedbackType = p.feedbackFilterType.load();
    if (feedbackType != kNoFilterTypeApplied)
        c.within(feedbackType, int32_t{kFbSVFLP}, int32_t{kFbBiquadHP}, "feedbackFilterType");
    c.within(p.feedbackCutoff.load(), 0.0f, 20000.01f, "feedbackCutoff");
    c.within(p.lfoFrequency.load(), 0.01f, 15.0f, "lfoFrequency");
    c.within(p.lfoPhaseOffset.load(), -1.5708f, 1.5708f, "lfoPhaseOffset");
    c.within(p.tempoBpm.load(), 30.0f, 350.0f, "tempoBpm");
    c.within(p.barsInLine.load(), 0, lineLength, "barsInLine");
    c.within(p.wholeBarsSamples.load(), 0, lineLength, "wholeBarsSamples");
    for (int lane = 0; lane < 4; ++lane) {
        c.within(p.masterTargets.load(lane), 0.0f, 4.0f, "masterTargets", lane);
        c.within(p.feedbackGains.load(lane), 0.0f, 1.0f, "feedbackGains", lane);
        c.within(p.feedbackPanMatrix.load(lane), 0.0f, 1.0f, "feedbackPanMatrix", lane);
        c.finite(p.feedbackFilterQ.load(lane), "feedbackFilterQ", lane);
        c.finite(p.feedbackDriveCurve.load(lane), "feedbackDriveCurve", lane);
    }
    c.finite(p.lfoPhaseStep.load(), "lfoPhaseStep");
    c.finite(p.envelopeFastCoef.load(), "envelopeFastCoef");
    c.finite(p.envelopeSlowCoef.load(), "envelopeSlowCoef");
    c.finite(p.noteSamples.load(), "noteSamples");
    c.finite(p.barSamples.load(), "barSamples");
    return c.failure;
}
