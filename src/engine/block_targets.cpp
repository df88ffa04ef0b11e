/*
 * Copies the shared parameters one block needs into BlockTargets, each held to its design range:
 * lane arrays four at a time through copyLanes, scalars through clampValue and clampInt. Routing
 * and source codes become 0/1 weights, or -1 for none. Filter designs are rebuilt only when a
 * tap's code or Q moves, so that part of BlockTargets carries over between blocks; everything else
 * is overwritten on each call.
 */
#include "block_targets.h"

#include <cmath>

#include "engine_params.h"
#include "lfo.h"
#include "safe_math.h"
#include "vec4.h"

namespace {

// clampValue lane by lane: NaN as 0, then held to lo..hi, the sign of a zero kept as it is.
Vec4 clampLanes(Vec4 x, float lo, float hi)
{
    // cmpord is all ones for a number and all zeros for NaN, so the AND keeps numbers and turns
    // NaN into +0.
    const __m128 numbers = _mm_and_ps(x.v, _mm_cmpord_ps(x.v, x.v));
    // Example with 0..4: 5 gives 4, -1 gives 0, NaN gives 0.
    return {_mm_min_ps(_mm_set1_ps(hi), _mm_max_ps(_mm_set1_ps(lo), numbers))};
}

template <int N>
void copyLanes(const SharedLanes<N>& from, float* to, float lo, float hi)
{
    // Steps of four lanes, so N is expected to be a multiple of four.
    for (int i = 0; i < N; i += 4)
        clampLanes(Vec4::of(from.load(i), from.load(i + 1), from.load(i + 2), from.load(i + 3)), lo, hi).store(to + i);
}

bool isOn(float engineValue)
{
    // Above one half is on; NaN compares false and counts as off.
    return engineValue > 0.5f;
}

float weightFor(int32_t source, FeedbackSource wanted)
{
    return source == wanted ? 1.0f : 0.0f;
}

void snapshotFeedback(const EngineParams& p, BlockTargets& t)
{
    copyLanes(p.routing.tapFeedbackGains, t.tapFeedbackGains, 0.0f, 1.0f);
    for (int i = 0; i < kTapCount; ++i) {
        const int32_t own = p.routing.tapFeedbackSource.load(i);
        const int32_t sum = p.routing.multiTapSource.load(i);
        // An unknown own code gives 0 to both weights, so that tap feeds nothing back itself.
        t.ownFromPre[i] = weightFor(own, kFeedbackPre);
        t.ownFromPost[i] = weightFor(own, kFeedbackPost);
        // The sum never takes silence: an unknown code counts as PRE.
        t.sumFromPost[i] = weightFor(sum, kFeedbackPost);
        t.sumFromPre[i] = 1.0f - t.sumFromPost[i];
    }
    t.masterFromSelectedTap = p.routing.masterFeedbackSource.load() == kMasterFromSelectedTap ? 1.0f : 0.0f;
    // Clamped so the selected tap always indexes one of the taps.
    t.feedbackSourceTap = clampInt(p.routing.feedbackSourceTap.load(), 0, kTapCount - 1);
    t.feedbackActive = isOn(p.routing.feedbackActive.load());

    MasterFeedbackSettings& m = t.masterFeedback;
    copyLanes(p.feedbackModule.feedbackGains, m.gains, 0.0f, 1.0f);
    copyLanes(p.feedbackModule.feedbackPanMatrix, m.panMatrix, 0.0f, 1.0f);
    // Damping 0.2512..2 for the state-variable types, Q 0.708..501 for the biquads.
    copyLanes(p.feedbackModule.feedbackFilterQ, m.filterQ, 0.05f, 1000.0f);
    copyLanes(p.feedbackModule.feedbackDriveCurve, m.driveCurve, 0.01f, 100.0f);
    m.cutoff = clampValue(p.feedbackModule.feedbackCutoff.load(), 20.0f, 20000.0f);
    m.lfoDepth = clampValue(p.feedbackModule.feedbackLfoDepth.load(), -1.0f, 1.0f);
    m.envDepth = clampValue(p.feedbackModule.feedbackEnvDepth.load(), -1.0f, 1.0f);
    // |lfo depth| + |envelope depth| never exceeds 1 from the parameters; held there anyway.
    const float depth = std::fabs(m.lfoDepth) + std::fabs(m.envDepth);
    // Example: 0.8 and -0.6 sum to 1.4 in magnitude and become 0.571 and -0.429, signs kept.
    if (depth > 1.0f) {
        m.lfoDepth /= depth;
        m.envDepth /= depth;
    }
    const int32_t type = p.feedbackModule.feedbackFilterType.load();
    // -1 means no filter: it is off, or its code lies outside kFbSVFLP..kFbBiquadHP.
    m.filterType =
        isOn(p.feedbackModule.feedbackFilterOn.load()) && type >= kFbSVFLP && type <= kFbBiquadHP ? type : -1;
    m.svfOutput = clampInt(p.feedbackModule.feedbackSvfOutput.load(), kSvfLow, kSvfHigh);
    m.driveOn = isOn(p.feedbackModule.feedbackDriveOn.load());
}

}  // namespace

void snapshotTargets(const EngineParams& p, BlockTargets& t)
{
    // The three gains may reach 4; the reverb amount stays within 0..1.
    for (int i = 0; i < 3; ++i)
        t.master[i] = clampValue(p.master.masterTargets.load(i), 0.0f, 4.0f);
    t.master[3] = clampValue(p.master.masterTargets.load(3), 0.0f, 1.0f);

    copyLanes(p.tapChain.tapGains, t.tapGains, 0.0f, 4.0f);
    // The width curve gives -1.494..2.496 for either weight.
    copyLanes(p.tapChain.tapWidthDirect, t.widthDirect, -2.5f, 2.5f);
    copyLanes(p.tapChain.tapWidthCross, t.widthCross, -2.5f, 2.5f);
    copyLanes(p.tapChain.tapBalanceTargetLeft, t.balanceLeft, 0.0f, 0.5f);
    copyLanes(p.tapChain.tapBalanceTargetRight, t.balanceRight, 0.0f, 0.5f);
    copyLanes(p.tapChain.tapOnGains, t.onGains, 0.0f, 1.0f);
    copyLanes(p.reverb.tapSendGains, t.sendGains, 0.0f, 1.0f);
    copyLanes(p.reverb.tapKeepGains, t.keepGains, 0.0f, 1.0f);

    copyLanes(p.tapFilter.tapCutoff, t.cutoff, 20.0f, 20000.0f);
    copyLanes(p.tapFilter.tapLfoDepth, t.lfoDepth, -1.0f, 1.0f);
    copyLanes(p.tapFilter.tapEnvDepth, t.envDepth, -1.0f, 1.0f);
    // Q spans 0.708..100 and G -18..+18 dB; H = sqrt(2 G) follows.
    copyLanes(p.tapFilter.tapFilterGain, t.filterGain, 0.1f, 10.0f);
    copyLanes(p.tapFilter.tapFilterRootGain, t.rootGain, 0.4f, 4.5f);
    copyLanes(p.tapFilter.tapFilterWet, t.filterWet, 0.0f, 1.0f);
    copyLanes(p.tapFilter.tapFilterDry, t.filterDry, 0.0f, 1.0f);
    for (int i = 0; i < kTapCount; ++i) {
        // Only kLfoOut2 gives 1; any other code gives 0.
        t.lfoSecond[i] = p.tapFilter.tapLfoSource.load(i) == kLfoOut2 ? 1.0f : 0.0f;
        // A design changes only with its code or Q, seldom; the terms stay from the last block.
        const int32_t code = p.tapFilter.tapFilterCode.load(i);
        // A NaN Q comes out as 0.5, as clampValue takes NaN as 0 before holding it to range.
        const float q = clampValue(p.tapFilter.tapFilterQ.load(i), 0.5f, 100.0f);
        // designQ starts at 0, below any clamped Q, so the first block builds every tap's design.
        if (code != t.designCode[i] || q != t.designQ[i]) {
            setFilterDesign(t.design, i, code, q);
            t.designCode[i] = code;
            t.designQ[i] = q;
        }
    }

    copyLanes(p.tapDrive.tapDriveCurve, t.driveCurve, 0.1f, 100.0f);
    copyLanes(p.tapDrive.tapDrivePreWet, t.drivePreWet, 0.0f, 1.0f);
    copyLanes(p.tapDrive.tapDrivePreDry, t.drivePreDry, 0.0f, 1.0f);
    copyLanes(p.tapDrive.tapDrivePostWet, t.drivePostWet, 0.0f, 1.0f);
    copyLanes(p.tapDrive.tapDrivePostDry, t.drivePostDry, 0.0f, 1.0f);

    snapshotFeedback(p, t);

    t.lfoWave = p.lfo.lfoWave.load();
    // 15 Hz is the fastest rate: 0.0021 radians per sample at 44.1 kHz.
    t.lfoPhaseStep = clampValue(p.lfo.lfoPhaseStep.load(), 0.0f, 0.01f);
    t.lfoPhaseOffset = limitPhaseOffset(p.lfo.lfoPhaseOffset.load());
    t.envelopeFast = clampValue(p.envelope.envelopeFastCoef.load(), 0.0f, 1.0f);
    t.envelopeSlow = clampValue(p.envelope.envelopeSlowCoef.load(), 0.0f, 1.0f);
    const int32_t source = p.envelope.envelopeSource.load();
    // Out-of-range codes become -1, and the block then keeps the last valid source.
    t.envelopeSource = source >= kEnvelopeFromInput && source <= kEnvelopeFromOutput ? source : -1;
    t.reverbActive = isOn(p.reverb.reverbActive.load());
    t.reverbOutMode = isOn(p.reverb.reverbOutMode.load());
}
