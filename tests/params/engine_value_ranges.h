// The ranges the audio code relies on: every index, code, reference and delay, and the
// targets it multiplies by. Answers the first field outside its range, or an empty text.
#pragma once

#include <cmath>
#include <sstream>
#include <string>

#include "engine/engine_params.h"

namespace engine_ranges {

// Keeps at most one failure. Once a field is out of range, later calls return without checking, so
// the report names the earliest failing field in firstValueOutOfRange's order.
class Checker {
public:
    // Bounds are inclusive. All three arguments share T, so callers write int32_t{...} or float
    // literals to match the loaded type. NaN fails both comparisons and is reported.
    template <typename T>
    void within(T x, T low, T high, const char* what, int lane = -1)
    {
        if (!failure.empty() || (x >= low && x <= high))
            return;
        std::ostringstream text;
        text << what;
        // A lane of -1 marks a single field; otherwise the index is shown, as in "tapGains[3] =
        // 5".
        if (lane >= 0)
            text << "[" << lane << "]";
        text << " = " << x;
        failure = text.str();
    }
    void finite(float x, const char* what, int lane = -1)
    {
        // Maps finiteness onto within with the range 0..0, so infinity or NaN is reported as "= 1"
        // rather than as the value itself.
        within(std::isfinite(x) ? 0 : 1, 0, 0, what, lane);
    }
    // Empty while every checked value is in range.
    std::string failure;
};

}  // namespace engine_ranges

inline std::string firstValueOutOfRange(const EngineParams& p)
{
    engine_ranges::Checker c;
    // Loaded once so every delay bound compares against the same line length.
    const int32_t lineLength = p.frame.lineLength.load();
    for (int t = 0; t < kTapCount; ++t) {
        // Sample and note delays may equal the full line length.
        c.within(p.timing.tapDelaySamples.load(t), 0, lineLength, "tapDelaySamples", t);
        c.within(p.timing.tapDelayNotes.load(t), 0, lineLength, "tapDelayNotes", t);
        c.within(p.timing.tapDelayMs.load(t), 0, 8000, "tapDelayMs", t);
        c.within(p.timing.tapDelayShown.load(t), 0.0f, 1.0f, "tapDelayShown", t);
        // The enum bounds are converted to int32_t, so the accepted range follows the enumerator
        // order from kFilterLowpass to kFilterHighShelfCut.
        c.within(p.tapFilter.tapFilterCode.load(t), int32_t{kFilterLowpass}, int32_t{kFilterHighShelfCut},
                 "tapFilterCode", t);
        c.within(p.tapFilter.tapLfoSource.load(t), int32_t{kLfoOut1}, int32_t{kLfoOut2}, "tapLfoSource", t);
        c.within(p.routing.tapFeedbackSource.load(t), int32_t{kFeedbackSilent}, int32_t{kFeedbackPost},
                 "tapFeedbackSource", t);
        c.within(p.routing.multiTapSource.load(t), int32_t{kFeedbackSilent}, int32_t{kFeedbackPost}, "multiTapSource",
                 t);
        c.within(p.tapFilter.tapCutoff.load(t), 0.0f, 20000.01f, "tapCutoff", t);
        c.within(p.tapChain.tapGains.load(t), 0.0f, 4.0f, "tapGains", t);
        c.within(p.routing.tapFeedbackGains.load(t), 0.0f, 1.0f, "tapFeedbackGains", t);
        c.within(p.reverb.tapSendGains.load(t), 0.0f, 1.0f, "tapSendGains", t);
        c.within(p.reverb.tapKeepGains.load(t), 0.0f, 1.0f, "tapKeepGains", t);
        c.within(p.tapChain.tapBalanceTargetLeft.load(t), 0.0f, 0.5f, "tapBalanceTargetLeft", t);
        c.within(p.tapChain.tapBalanceTargetRight.load(t), 0.0f, 0.5f, "tapBalanceTargetRight", t);
        c.within(p.tapDrive.tapDriveCurve.load(t), 0.0f, 100.001f, "tapDriveCurve", t);
        c.within(p.tapFilter.tapLfoDepth.load(t), -1.0f, 1.0f, "tapLfoDepth", t);
        c.within(p.tapFilter.tapEnvDepth.load(t), -1.0f, 1.0f, "tapEnvDepth", t);
        c.finite(p.tapFilter.tapFilterQ.load(t), "tapFilterQ", t);
        c.finite(p.tapFilter.tapFilterGain.load(t), "tapFilterGain", t);
        c.finite(p.tapFilter.tapFilterRootGain.load(t), "tapFilterRootGain", t);
        c.finite(p.tapChain.tapWidthDirect.load(t), "tapWidthDirect", t);
        c.finite(p.tapChain.tapWidthCross.load(t), "tapWidthCross", t);
    }
    c.within(p.lfo.lfoWave.load(), int32_t{kWaveSine}, int32_t{kWaveOff}, "lfoWave");
    c.within(p.lfo.lfoWaveChosen.load(), int32_t{kWaveSine}, int32_t{kWaveOff}, "lfoWaveChosen");
    c.within(p.lfo.lfoNumeratorIndex.load(), 0, 4, "lfoNumeratorIndex");
    c.within(p.lfo.lfoDenominatorIndex.load(), 0, 12, "lfoDenominatorIndex");
    c.within(p.envelope.envelopeSource.load(), kEnvelopeFromInput, kEnvelopeFromOutput, "envelopeSource");
    c.within(p.feedbackModule.feedbackSvfOutput.load(), int32_t{kSvfLow}, int32_t{kSvfHigh}, "feedbackSvfOutput");
    c.within(p.routing.feedbackSourceTap.load(), 0, kTapCount - 1, "feedbackSourceTap");
    // firstFeedbackTap may equal kTapCount, one past the last tap, while feedbackSourceTap must
    // name a real tap.
    c.within(p.routing.firstFeedbackTap.load(), 0, kTapCount, "firstFeedbackTap");
    c.within(p.routing.masterFeedbackSource.load(), int32_t{kMasterFromMultiTapSum}, int32_t{kMasterFromSelectedTap},
             "masterFeedbackSource");
    const int32_t feedbackType = p.feedbackModule.feedbackFilterType.load();
    // kNoFilterTypeApplied is accepted as it is; only other values must fall between kFbSVFLP and
    // kFbBiquadHP.
    if (feedbackType != kNoFilterTypeApplied)
        c.within(feedbackType, int32_t{kFbSVFLP}, int32_t{kFbBiquadHP}, "feedbackFilterType");
    c.within(p.feedbackModule.feedbackCutoff.load(), 0.0f, 20000.01f, "feedbackCutoff");
    c.within(p.lfo.lfoFrequency.load(), 0.01f, 15.0f, "lfoFrequency");
    c.within(p.lfo.lfoPhaseOffset.load(), -1.5708f, 1.5708f, "lfoPhaseOffset");
    c.within(p.timing.tempoBpm.load(), 30.0f, 350.0f, "tempoBpm");
    c.within(p.timing.barsInLine.load(), 0, lineLength, "barsInLine");
    c.within(p.timing.wholeBarsSamples.load(), 0, lineLength, "wholeBarsSamples");
    // The master and feedback-module arrays are checked over four lanes.
    for (int lane = 0; lane < 4; ++lane) {
        c.within(p.master.masterTargets.load(lane), 0.0f, 4.0f, "masterTargets", lane);
        c.within(p.feedbackModule.feedbackGains.load(lane), 0.0f, 1.0f, "feedbackGains", lane);
        c.within(p.feedbackModule.feedbackPanMatrix.load(lane), 0.0f, 1.0f, "feedbackPanMatrix", lane);
        c.finite(p.feedbackModule.feedbackFilterQ.load(lane), "feedbackFilterQ", lane);
        c.finite(p.feedbackModule.feedbackDriveCurve.load(lane), "feedbackDriveCurve", lane);
    }
    c.finite(p.lfo.lfoPhaseStep.load(), "lfoPhaseStep");
    c.finite(p.envelope.envelopeFastCoef.load(), "envelopeFastCoef");
    c.finite(p.envelope.envelopeSlowCoef.load(), "envelopeSlowCoef");
    c.finite(p.timing.noteSamples.load(), "noteSamples");
    c.finite(p.timing.barSamples.load(), "barSamples");
    // The text is empty when every field passed.
    return c.failure;
}
