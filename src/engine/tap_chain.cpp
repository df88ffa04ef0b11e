#include "tap_chain.h"

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

#include "audio_state.h"
#include "block_targets.h"
#include "engine_buffers.h"
#include "engine_params.h"
#include "fixed_tables.h"
#include "master_feedback.h"
#include "reverb/reverb_stage.h"
#include "tap_filter.h"

namespace {

constexpr float kTapOutputLimit = 16.0f;

struct EnvelopeSources {
    const float* left;
    const float* right;
};

// Where the follower listens: the gained input of this sample, a tap's read of the previous
// sample, or the previous output.
EnvelopeSources envelopeSourcesFor(const AudioState& s, int32_t code)
{
    if (code == kEnvelopeFromInput)
        return {&s.gainedInputLeft, &s.gainedInputRight};
    if (code == kEnvelopeFromOutput)
        return {&s.prevOutLeft, &s.prevOutRight};
    return {&s.tapReadLeft[code - 1], &s.tapReadRight[code - 1]};
}

inline Vec4 smoothToward(Vec4 now, Vec4 target, Vec4 pole, Vec4 gain)
{
    return target * gain + now * pole;
}

// Lane k of the frame that tap base + k reads, for four taps of one line.
inline Vec4 readLanes(const float* line, const int32_t* readIndex)
{
    const auto at = [&](int k) { return line[static_cast<size_t>(readIndex[k]) * 4 + static_cast<size_t>(k)]; };
    return Vec4::of(at(0), at(1), at(2), at(3));
}

// table[trunc(position)] for each lane; positions are already inside the table.
inline Vec4 lookup(const float* table, Vec4 position)
{
    alignas(16) int32_t index[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(index), _mm_cvttps_epi32(position.v));
    return Vec4::of(table[index[0]], table[index[1]], table[index[2]], table[index[3]]);
}

// Every read position one frame on, from lineLength back to 0.
inline void advanceReadIndices(int32_t* readIndex, int32_t lineLength)
{
    const __m128i one = _mm_set1_epi32(1);
    const __m128i last = _mm_set1_epi32(lineLength);
    for (int half = 0; half < 2; ++half) {
        __m128i* lanes = reinterpret_cast<__m128i*>(readIndex + 4 * half);
        const __m128i next = _mm_add_epi32(_mm_load_si128(lanes), one);
        _mm_store_si128(lanes, _mm_andnot_si128(_mm_cmpgt_epi32(next, last), next));
    }
}

struct Modulation {
    Vec4 lfo1;
    Vec4 lfo2;
    Vec4 envelope;
};

// Per block: whether every gain glide (tap gains, filter gains G and H, balances) sits at its
// resting value, so it stays there all block and the filter terms are fixed; the terms then.
struct SteadyGains {
    bool steady;
    FilterTerms terms[2];
};

// Whether now moves at all when glided toward target: all lanes bit for bit unchanged.
inline bool atRest(const float* now, const float* target, Vec4 pole, Vec4 gain)
{
    const Vec4 current = Vec4::load(now);
    const Vec4 next = smoothToward(current, Vec4::load(target), pole, gain);
    const __m128i same = _mm_cmpeq_epi32(_mm_castps_si128(next.v), _mm_castps_si128(current.v));
    return _mm_movemask_epi8(same) == 0xffff;
}

SteadyGains steadyGainsOf(const AudioState& s, const BlockTargets& t, int groups)
{
    const Vec4 pole = Vec4::load(s.smoothPole);
    const Vec4 gain = Vec4::load(s.smoothGain);
    SteadyGains result{true, {}};
    for (int base = 0; base < 4 * groups; base += 4) {
        result.steady = result.steady && atRest(s.tapGainsNow + base, t.tapGains + base, pole, gain) &&
                        atRest(s.filterGainNow + base, t.filterGain + base, pole, gain) &&
                        atRest(s.filterRootGainNow + base, t.rootGain + base, pole, gain) &&
                        atRest(s.balanceLeftNow + base, t.balanceLeft + base, pole, gain) &&
                        atRest(s.balanceRightNow + base, t.balanceRight + base, pole, gain);
    }
    if (result.steady) {
        for (int group = 0; group < groups; ++group) {
            const int base = 4 * group;
            result.terms[group] = filterTerms(t.design, base, Vec4::load(s.filterGainNow + base),
                                              Vec4::load(s.filterRootGainNow + base));
        }
    }
    return result;
}

// One glide step of four lanes, stored back; nothing to do while the gains rest.
inline Vec4 glide(float* now, const float* target, Vec4 pole, Vec4 gain, bool steady)
{
    if (steady)
        return Vec4::load(now);
    const Vec4 next = smoothToward(Vec4::load(now), Vec4::load(target), pole, gain);
    next.store(now);
    return next;
}

struct TapSums {
    Vec4 busLeft = Vec4::zero();
    Vec4 busRight = Vec4::zero();
    Vec4 sendLeft = Vec4::zero();
    Vec4 sendRight = Vec4::zero();
};

// One sample of four taps (group 0: taps 1-4, group 1: taps 5-8) from their reads to their
// share of the bus and the reverb send.
// The raw reads of four taps; reread when one of them reads the frame just written, which now
// holds the feedback as well.
struct GroupReads {
    Vec4 left;
    Vec4 right;
    bool reread;
};

template <TapRoutine routine>
[[gnu::always_inline]] inline void runTapGroup(TapChainBlock& b, int group, const Modulation& mod, bool fadeMoving,
                                               const GroupReads& raw, const SteadyGains& rest, TapSums& sums)
{
    AudioState& s = b.state;
    const BlockTargets& t = b.targets;
    const int base = 4 * group;
    const Vec4 one = Vec4::splat(1.0f);
    const Vec4 pole = Vec4::load(s.smoothPole);
    const Vec4 gain = Vec4::load(s.smoothGain);

    const Vec4 gainsNow = glide(s.tapGainsNow + base, t.tapGains + base, pole, gain, rest.steady);

    Vec4 fade = Vec4::load(s.fadeGains + base);
    if (routine != TapRoutine::kMultiFeedback && fadeMoving) {
        fade = min(fade + Vec4::load(s.fadeStep), one);
        fade.store(s.fadeGains + base);
    }

    const float* lineLeft = b.buffers.line(group == 0 ? kLowerLeftLine : kUpperLeftLine);
    const float* lineRight = b.buffers.line(group == 0 ? kLowerRightLine : kUpperRightLine);
    Vec4 readLeft = raw.reread ? readLanes(lineLeft, s.readIndex + base) : raw.left;
    Vec4 readRight = raw.reread ? readLanes(lineRight, s.readIndex + base) : raw.right;
    if (routine != TapRoutine::kMultiFeedback) {
        readLeft = fade * readLeft;
        readRight = fade * readRight;
    }
    readLeft.store(s.tapReadLeft + base);
    readRight.store(s.tapReadRight + base);
    const Vec4 left = readLeft * gainsNow;
    const Vec4 right = readRight * gainsNow;

    // Cutoff: the base cutoff moved by up to three octaves either way.
    const Vec4 lfo = mod.lfo1 + Vec4::load(t.lfoSecond + base) * (mod.lfo2 - mod.lfo1);
    const Vec4 depth = one + Vec4::load(t.lfoDepth + base) * lfo + Vec4::load(t.envDepth + base) * mod.envelope;
    const Vec4 octaves = clamp(depth, Vec4::zero(), Vec4::splat(2.0f)) * Vec4::splat(float(kOctaveTableCentre));
    const Vec4 cutoffTarget = Vec4::load(t.cutoff + base) * lookup(b.tables.octave.data(), octaves);
    const Vec4 cutoffNow = clamp(smoothToward(Vec4::load(s.cutoffNow + base), cutoffTarget, Vec4::load(s.fastSmoothPole),
                                              Vec4::load(s.fastSmoothGain)),
                                 Vec4::splat(20.0f), Vec4::splat(20000.0f));
    cutoffNow.store(s.cutoffNow + base);

    const Vec4 g = glide(s.filterGainNow + base, t.filterGain + base, pole, gain, rest.steady);
    const Vec4 h = glide(s.filterRootGainNow + base, t.rootGain + base, pole, gain, rest.steady);
    const Vec4 balanceLeft = glide(s.balanceLeftNow + base, t.balanceLeft + base, pole, gain, rest.steady);
    const Vec4 balanceRight = glide(s.balanceRightNow + base, t.balanceRight + base, pole, gain, rest.steady);

    // Width (own and other channel) and balance.
    const Vec4 direct = Vec4::load(t.widthDirect + base);
    const Vec4 cross = Vec4::load(t.widthCross + base);
    Vec4 xLeft = (direct * left + cross * right) * balanceLeft;
    Vec4 xRight = (direct * right + cross * left) * balanceRight;

    // Drive before the filter, the filter, drive after it.
    const Vec4 curve = Vec4::load(t.driveCurve + base);
    const Vec4 preWet = Vec4::load(t.drivePreWet + base);
    const Vec4 preDry = Vec4::load(t.drivePreDry + base);
    xLeft = preDry * xLeft + preWet * saturate(xLeft, curve);
    xRight = preDry * xRight + preWet * saturate(xRight, curve);

    const Vec4 k = lookup(b.buffers.tanTable(), cutoffNow * Vec4::splat(kCoefficientTableScale));
    const BiquadCoefficients c = designBiquads(rest.steady ? rest.terms[group] : filterTerms(t.design, base, g, h), k);
    const Vec4 wet = Vec4::load(t.filterWet + base);
    const Vec4 dry = Vec4::load(t.filterDry + base);
    Vec4 outLeft = wet * runBiquad(c, s.filterLeft[group], xLeft) + dry * xLeft;
    Vec4 outRight = wet * runBiquad(c, s.filterRight[group], xRight) + dry * xRight;

    const Vec4 postWet = Vec4::load(t.drivePostWet + base);
    const Vec4 postDry = Vec4::load(t.drivePostDry + base);
    outLeft = postDry * outLeft + postWet * saturate(outLeft, curve);
    outRight = postDry * outRight + postWet * saturate(outRight, curve);

    // Clamp and on/off gate; the post-processing feedback is taken from these outputs.
    const Vec4 limit = Vec4::splat(kTapOutputLimit);
    outLeft = clamp(outLeft, Vec4::zero() - limit, limit);
    outRight = clamp(outRight, Vec4::zero() - limit, limit);
    if (routine != TapRoutine::kMultiFeedback) {
        const Vec4 on = Vec4::load(t.onGains + base);
        outLeft = on * outLeft;
        outRight = on * outRight;
    }

    // The POST signals, read by the next sample.
    const Vec4 keep = Vec4::load(t.keepGains + base);
    const Vec4 postGains = Vec4::load(t.tapFeedbackGains + base) * keep;
    (postGains * outLeft).store(s.postFeedbackLeft + base);
    (postGains * outRight).store(s.postFeedbackRight + base);

    const Vec4 send = Vec4::load(t.sendGains + base);
    sums.busLeft = sums.busLeft + keep * outLeft;
    sums.busRight = sums.busRight + keep * outRight;
    sums.sendLeft = sums.sendLeft + send * outLeft;
    sums.sendRight = sums.sendRight + send * outRight;
}

// The MultiTap sum of one channel in every lane: each tap's PRE or POST signal, as routed.
inline Vec4 sumPreAndPost(const float* pre, const float* post, const BlockTargets& t)
{
    const Vec4 lower = Vec4::load(pre) * Vec4::load(t.sumFromPre) + Vec4::load(post) * Vec4::load(t.sumFromPost);
    const Vec4 upper =
        Vec4::load(pre + 4) * Vec4::load(t.sumFromPre + 4) + Vec4::load(post + 4) * Vec4::load(t.sumFromPost + 4);
    return Vec4::splat(sumLanes(lower + upper));
}

// What four taps (from base) feed back into their own lanes: PRE, POST or nothing, as routed.
inline Vec4 ownFeedback(const float* pre, const float* post, const BlockTargets& t, int base)
{
    return Vec4::load(pre + base) * Vec4::load(t.ownFromPre + base) +
           Vec4::load(post + base) * Vec4::load(t.ownFromPost + base);
}

// Whether any of the eight taps reads at position.
inline bool anyTapReadsAt(const int32_t* readIndex, int32_t position)
{
    const __m128i at = _mm_set1_epi32(position);
    const __m128i lower = _mm_cmpeq_epi32(_mm_load_si128(reinterpret_cast<const __m128i*>(readIndex)), at);
    const __m128i upper = _mm_cmpeq_epi32(_mm_load_si128(reinterpret_cast<const __m128i*>(readIndex + 4)), at);
    return _mm_movemask_epi8(_mm_or_si128(lower, upper)) != 0;
}

inline float limitBus(float x)
{
    return x < -kTapOutputLimit ? -kTapOutputLimit : (x > kTapOutputLimit ? kTapOutputLimit : x);
}

template <TapRoutine routine>
void runFrames(TapChainBlock& b)
{
    AudioState& s = b.state;
    const BlockTargets& t = b.targets;
    const int32_t lineLength = b.buffers.lineLength();
    float* const lines[kTapLineCount] = {b.buffers.line(kLowerLeftLine), b.buffers.line(kUpperLeftLine),
                                         b.buffers.line(kLowerRightLine), b.buffers.line(kUpperRightLine)};
    const EnvelopeSources envelopeSource = envelopeSourcesFor(s, s.envelopeSource);
    const Vec4 pole = Vec4::load(s.smoothPole);
    const Vec4 gain = Vec4::load(s.smoothGain);
    float reverbOffset = 1.0e-18f;
    const MasterFeedbackTables masterTables{b.tables.octave.data(), b.buffers.svfTable(), b.buffers.tanTable(),
                                            Vec4::load(s.fastSmoothPole), Vec4::load(s.fastSmoothGain)};

    const SteadyGains rest = steadyGainsOf(s, t, routine == TapRoutine::kFourTaps ? 1 : 2);

    for (int32_t n = 0; n < b.frames; ++n) {
        if (s.fadeCounter < INT32_MAX)
            ++s.fadeCounter;

        const float inLeft = scrubSample(b.inputs[0][n]);
        const float inRight = scrubSample(b.inputs[1][n]);
        b.peaks = max(b.peaks, abs(Vec4::of(inLeft, inRight, s.prevOutLeft, s.prevOutRight)));

        const Vec4 master = smoothToward(Vec4::load(s.masterSmoothed), Vec4::load(t.master), pole, gain);
        master.store(s.masterSmoothed);
        const float inputGain = s.masterSmoothed[0];
        const float wetGain = s.masterSmoothed[1];
        const float dryGain = s.masterSmoothed[2];

        // The gained input replaces the frame at the write position of every line.
        const float gainedLeft = inLeft * inputGain;
        const float gainedRight = inRight * inputGain;
        s.gainedInputLeft = gainedLeft;
        s.gainedInputRight = gainedRight;
        const size_t frame = static_cast<size_t>(s.writeIndex) * 4;
        Vec4 lowerLeft = Vec4::splat(gainedLeft);
        Vec4 upperLeft = lowerLeft;
        Vec4 lowerRight = Vec4::splat(gainedRight);
        Vec4 upperRight = lowerRight;
        if (routine == TapRoutine::kMultiFeedback) {
            const Vec4 onLower = Vec4::load(t.onGains);
            const Vec4 onUpper = Vec4::load(t.onGains + 4);
            lowerLeft = lowerLeft * onLower;
            upperLeft = upperLeft * onUpper;
            lowerRight = lowerRight * onLower;
            upperRight = upperRight * onUpper;
        }
        lowerLeft.store(lines[kLowerLeftLine] + frame);
        upperLeft.store(lines[kUpperLeftLine] + frame);
        lowerRight.store(lines[kLowerRightLine] + frame);
        upperRight.store(lines[kUpperRightLine] + frame);

        float envelope = s.envelope.step(*envelopeSource.left, *envelopeSource.right, t.envelopeFast,
                                         t.envelopeSlow, b.tables);
        if (!s.lfo.step(t.lfoWave, t.lfoPhaseStep, b.tables.lfoSine.data()))
            envelope = 0.0f;

        // Raw reads of all eight taps (this frame's input included, no feedback yet); the
        // selected tap's raw read.
        const Vec4 rawLowerLeft = readLanes(lines[kLowerLeftLine], s.readIndex);
        const Vec4 rawUpperLeft = readLanes(lines[kUpperLeftLine], s.readIndex + 4);
        const Vec4 rawLowerRight = readLanes(lines[kLowerRightLine], s.readIndex);
        const Vec4 rawUpperRight = readLanes(lines[kUpperRightLine], s.readIndex + 4);
        const int selected = t.feedbackSourceTap;
        const int selectedLane = selected & 3;
        const size_t selectedAt = static_cast<size_t>(s.readIndex[selected]) * 4 + static_cast<size_t>(selectedLane);
        const float selectedLeft = lines[selected < 4 ? kLowerLeftLine : kUpperLeftLine][selectedAt];
        const float selectedRight = lines[selected < 4 ? kLowerRightLine : kUpperRightLine][selectedAt];

        // The master module into every tap's lanes. Its MultiTap sums use the PRE and POST
        // signals the previous sample left.
        if (t.feedbackActive) {
            const Vec4 sumLeft = sumPreAndPost(s.preFeedbackLeft, s.postFeedbackLeft, t);
            const Vec4 sumRight = sumPreAndPost(s.preFeedbackRight, s.postFeedbackRight, t);
            const float fromTap = t.masterFromSelectedTap;
            const float sourceLeft = fromTap * selectedLeft + (1.0f - fromTap) * sumLeft.lane0();
            const float sourceRight = fromTap * selectedRight + (1.0f - fromTap) * sumRight.lane0();
            const Vec4 result = runMasterFeedback(s.masterFeedback, t.masterFeedback, masterTables,
                                                  Vec4::of(sourceLeft, sourceRight, sourceLeft, sourceRight),
                                                  s.lfo.out1(), envelope);
            alignas(16) float lanes[4];
            result.store(lanes);
            lowerLeft = lowerLeft + Vec4::splat(lanes[0]);
            upperLeft = upperLeft + Vec4::splat(lanes[0]);
            lowerRight = lowerRight + Vec4::splat(lanes[1]);
            upperRight = upperRight + Vec4::splat(lanes[1]);
        }

        // This sample's PRE signals.
        (Vec4::load(t.tapFeedbackGains) * rawLowerLeft).store(s.preFeedbackLeft);
        (Vec4::load(t.tapFeedbackGains + 4) * rawUpperLeft).store(s.preFeedbackLeft + 4);
        (Vec4::load(t.tapFeedbackGains) * rawLowerRight).store(s.preFeedbackRight);
        (Vec4::load(t.tapFeedbackGains + 4) * rawUpperRight).store(s.preFeedbackRight + 4);

        // Each tap's own feedback into its lanes; with four taps, 1-4 only.
        lowerLeft = lowerLeft + ownFeedback(s.preFeedbackLeft, s.postFeedbackLeft, t, 0);
        lowerRight = lowerRight + ownFeedback(s.preFeedbackRight, s.postFeedbackRight, t, 0);
        if (routine != TapRoutine::kFourTaps) {
            upperLeft = upperLeft + ownFeedback(s.preFeedbackLeft, s.postFeedbackLeft, t, 4);
            upperRight = upperRight + ownFeedback(s.preFeedbackRight, s.postFeedbackRight, t, 4);
        }
        lowerLeft.store(lines[kLowerLeftLine] + frame);
        upperLeft.store(lines[kUpperLeftLine] + frame);
        lowerRight.store(lines[kLowerRightLine] + frame);
        upperRight.store(lines[kUpperRightLine] + frame);

        const Modulation mod{Vec4::splat(s.lfo.out1()), Vec4::splat(s.lfo.out2()), Vec4::splat(envelope)};
        const bool fadeMoving = s.fadeCounter > s.fadeHold;
        const bool reread = anyTapReadsAt(s.readIndex, s.writeIndex);
        TapSums sums;
        runTapGroup<routine>(b, 0, mod, fadeMoving, {rawLowerLeft, rawLowerRight, reread}, rest, sums);
        if (routine != TapRoutine::kFourTaps)
            runTapGroup<routine>(b, 1, mod, fadeMoving, {rawUpperLeft, rawUpperRight, reread}, rest, sums);
        float busLeft = limitBus(sumLanes(sums.busLeft));
        float busRight = limitBus(sumLanes(sums.busRight));

        advanceReadIndices(s.readIndex, lineLength);

        // The reverb's offset flips sign every frame so that its networks never settle into
        // denormals.
        reverbOffset = -reverbOffset;
        float outLeft;
        float outRight;
        if (t.reverbActive) {
            const ReverbStageInput stage{{sumLanes(sums.sendLeft), sumLanes(sums.sendRight)},
                                         {busLeft, busRight},
                                         {gainedLeft, gainedRight},
                                         dryGain,
                                         wetGain,
                                         s.masterSmoothed[3]};
            const StereoSample out = reverbStageOutput(b.reverb, t.reverbOutMode, stage, reverbOffset);
            outLeft = out.left;
            outRight = out.right;
        } else {
            outLeft = gainedLeft * dryGain + wetGain * busLeft;
            outRight = gainedRight * dryGain + wetGain * busRight;
        }
        s.prevOutLeft = outLeft;
        s.prevOutRight = outRight;
        b.outputs[0][n] = outLeft;
        b.outputs[1][n] = outRight;

        s.writeIndex = s.writeIndex >= lineLength ? 0 : s.writeIndex + 1;
    }
}

}  // namespace

#if defined(ZEQ_TAP_CHAIN_AVX)
void runTapChainAvx(TapRoutine routine, TapChainBlock& block)
#else
void runTapChain(TapRoutine routine, TapChainBlock& block)
#endif
{
    switch (routine) {
    case TapRoutine::kFourTaps:
        runFrames<TapRoutine::kFourTaps>(block);
        break;
    case TapRoutine::kEightTaps:
        runFrames<TapRoutine::kEightTaps>(block);
        break;
    case TapRoutine::kMultiFeedback:
        runFrames<TapRoutine::kMultiFeedback>(block);
        break;
    }
}
