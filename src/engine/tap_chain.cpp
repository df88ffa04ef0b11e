#include "tap_chain.h"

#include <emmintrin.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "audio_state.h"
#include "block_targets.h"
#include "engine_buffers.h"
#include "engine_params.h"
#include "fixed_tables.h"
#include "master_feedback.h"
#include "reverb/reverb_stage.h"
#include "tap_filter.h"
#if defined(ZEQ_TAP_CHAIN_AVX)
#include "vec8.h"
#endif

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

// The frame loop runs the taps four at a time (Vec4: taps 1-4, then 5-8) or, built for AVX, all
// eight at once (Vec8). Lane for lane both do the same operations in the same order.
#if defined(ZEQ_TAP_CHAIN_AVX)
using TapLanes = Vec8;
#else
using TapLanes = Vec4;
#endif

template <class V>
inline V smoothToward(V now, V target, V pole, V gain)
{
    return target * gain + now * pole;
}

// A read position or table index, never negative, as an offset: through uint32_t it needs no sign
// extension.
inline size_t offsetOf(int32_t index)
{
    return static_cast<uint32_t>(index);
}

// Lane k of the frame that tap base + k reads, for four taps of one line. (As gathers, built with
// AVX2, these four reads per frame made the loop slower on the processors measured.)
inline Vec4 readLanes(const float* line, const int32_t* readIndex)
{
    const auto at = [&](int k) { return line[offsetOf(readIndex[k]) * 4 + static_cast<size_t>(k)]; };
    return Vec4::of(at(0), at(1), at(2), at(3));
}

// table[trunc(position)] for each lane; positions are already inside the table. Built with AVX2
// a lookup is one gather instead of a load and an insert per lane (every table index fits an
// int32_t).
#if defined(ZEQ_TAP_CHAIN_AVX2)

inline Vec4 lookup(const float* table, Vec4 position)
{
    return {_mm_i32gather_ps(table, _mm_cvttps_epi32(position.v), 4)};
}

inline Vec8 lookup(const float* table, Vec8 position)
{
    return {_mm256_i32gather_ps(table, _mm256_cvttps_epi32(position.v), 4)};
}

#else

inline Vec4 lookup(const float* table, Vec4 position)
{
    alignas(16) int32_t index[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(index), _mm_cvttps_epi32(position.v));
    return Vec4::of(table[offsetOf(index[0])], table[offsetOf(index[1])], table[offsetOf(index[2])],
                    table[offsetOf(index[3])]);
}

#if defined(ZEQ_TAP_CHAIN_AVX)
inline Vec8 lookup(const float* table, Vec8 position)
{
    int32_t index[8];
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(index), _mm256_cvttps_epi32(position.v));
    return {_mm256_setr_ps(table[offsetOf(index[0])], table[offsetOf(index[1])], table[offsetOf(index[2])],
                           table[offsetOf(index[3])], table[offsetOf(index[4])], table[offsetOf(index[5])],
                           table[offsetOf(index[6])], table[offsetOf(index[7])])};
}
#endif

#endif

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

inline bool sameBits(Vec4 a, Vec4 b)
{
    const __m128i same = _mm_cmpeq_epi32(_mm_castps_si128(a.v), _mm_castps_si128(b.v));
    return _mm_movemask_epi8(same) == 0xffff;
}

// Whether now moves at all when glided toward target: all lanes bit for bit unchanged.
inline bool atRest(const float* now, const float* target, Vec4 pole, Vec4 gain)
{
    const Vec4 current = Vec4::load(now);
    return sameBits(smoothToward(current, Vec4::load(target), pole, gain), current);
}

// The filter coefficients of one frame, per vector of taps: the block's own while cutoffs and
// gains rest, else those the input stage worked out for the frame.
template <class V>
struct FrameFilters {
    BiquadCoefficients<V> coefficients[kTapCount / (sizeof(V) / sizeof(float))];
};

// Per block: whether every gain glide (tap gains, filter gains G and H, balances) of the taps
// that run sits at its resting value, so it stays there all block and the filter terms are
// fixed; the terms then, per vector of taps. And whether every cutoff rests too: no modulation
// reaches it and its glide has arrived, so K stays put and, with the terms, the coefficients.
template <class V>
struct RestingTaps {
    static constexpr int kLanes = sizeof(V) / sizeof(float);
    bool steady = true;
    bool fixed = false;
    bool fadesOpen = false;  // every fade gain at 1, where a step leaves it
    FilterTerms<V> terms[kTapCount / kLanes];
    FrameFilters<V> filters;  // while fixed

    // The resting terms of the taps from base on, or null while the gains glide.
    const FilterTerms<V>* restingTerms(int base) const { return steady ? &terms[base / kLanes] : nullptr; }
};

// Whether the modulation leaves every cutoff of the taps that run at its base value all block:
// with the LFO off both its outputs and the envelope are 0, and a tap without depth ignores them;
// either way the factor 1 + depth x modulation is exactly 1, as the modulations are finite.
inline bool cutoffsUnmodulated(const BlockTargets& t, int taps)
{
    if (!(t.lfoWave >= kWaveSine && t.lfoWave <= kWaveRandom))
        return true;
    for (int tap = 0; tap < taps; ++tap) {
        if (t.lfoDepth[tap] != 0.0f || t.envDepth[tap] != 0.0f)
            return false;
    }
    return true;
}

// The cutoffs as the frame loop moves them with the modulation factor 1 (entry kOctaveTableCentre
// of the octave table), for four taps from base.
inline Vec4 restingCutoffStep(const AudioState& s, const BlockTargets& t, const FixedTables& tables, int base)
{
    const Vec4 target = Vec4::load(t.cutoff + base) * Vec4::splat(tables.octave[kOctaveTableCentre]);
    return clamp(smoothToward(Vec4::load(s.cutoffNow + base), target, Vec4::load(s.fastSmoothPole),
                              Vec4::load(s.fastSmoothGain)),
                 Vec4::splat(20.0f), Vec4::splat(20000.0f));
}

template <class V>
RestingTaps<V> restingTapsOf(const TapChainBlock& b, int taps)
{
    const AudioState& s = b.state;
    const BlockTargets& t = b.targets;
    const Vec4 pole = Vec4::load(s.smoothPole);
    const Vec4 gain = Vec4::load(s.smoothGain);
    RestingTaps<V> result;
    result.fadesOpen = true;
    for (int tap = 0; tap < taps; ++tap)
        result.fadesOpen = result.fadesOpen && s.fadeGains[tap] == 1.0f;
    bool cutoffsRest = cutoffsUnmodulated(t, taps);
    for (int base = 0; base < taps; base += 4) {
        result.steady = result.steady && atRest(s.tapGainsNow + base, t.tapGains + base, pole, gain) &&
                        atRest(s.filterGainNow + base, t.filterGain + base, pole, gain) &&
                        atRest(s.filterRootGainNow + base, t.rootGain + base, pole, gain) &&
                        atRest(s.balanceLeftNow + base, t.balanceLeft + base, pole, gain) &&
                        atRest(s.balanceRightNow + base, t.balanceRight + base, pole, gain);
        cutoffsRest = cutoffsRest && sameBits(restingCutoffStep(s, t, b.tables, base), Vec4::load(s.cutoffNow + base));
    }
    if (!result.steady)
        return result;
    for (int base = 0; base < taps; base += RestingTaps<V>::kLanes)
        result.terms[base / RestingTaps<V>::kLanes] =
            filterTerms(t.design, base, V::load(s.filterGainNow + base), V::load(s.filterRootGainNow + base));
    result.fixed = cutoffsRest;
    if (result.fixed) {
        for (int base = 0; base < taps; base += RestingTaps<V>::kLanes) {
            const V k = lookup(b.buffers.tanTable(), V::load(s.cutoffNow + base) * V::splat(kCoefficientTableScale));
            result.filters.coefficients[base / RestingTaps<V>::kLanes] =
                designBiquads(result.terms[base / RestingTaps<V>::kLanes], k);
        }
    }
    return result;
}

// One glide step, stored back; nothing to do while the gains rest.
template <class V>
inline V glide(float* now, const float* target, V pole, V gain, bool steady)
{
    if (steady)
        return V::load(now);
    const V next = smoothToward(V::load(now), V::load(target), pole, gain);
    next.store(now);
    return next;
}

template <class V>
struct TapSums {
    V busLeft = V::zero();
    V busRight = V::zero();
    V sendLeft = V::zero();
    V sendRight = V::zero();
};

// What the taps read this sample, each in its own lane, before fade and gain.
template <class V>
struct TapReads {
    V left;
    V right;
};

// One sample of the taps from base on (four or eight, as V holds) from their reads to their share
// of the bus and the reverb send, with the frame's filter coefficients.
template <TapRoutine routine, class V>
[[gnu::always_inline]] inline void runTaps(TapChainBlock& b, int base, bool fadeMoving, bool reverbActive,
                                           const TapReads<V>& raw, const BiquadCoefficients<V>& c,
                                           const RestingTaps<V>& rest, TapSums<V>& sums)
{
    const bool steady = rest.steady;
    // Fades take no part in MultiFB, and open ones multiply by exactly 1.
    const bool fading = routine != TapRoutine::kMultiFeedback && !rest.fadesOpen;
    AudioState& s = b.state;
    const BlockTargets& t = b.targets;
    const V one = V::splat(1.0f);
    // The rate's coefficients hold one value in every lane.
    const V pole = V::splat(s.smoothPole[0]);
    const V gain = V::splat(s.smoothGain[0]);

    const V gainsNow = glide(s.tapGainsNow + base, t.tapGains + base, pole, gain, steady);

    V readLeft = raw.left;
    V readRight = raw.right;
    if (fading) {
        V fade = V::load(s.fadeGains + base);
        if (fadeMoving) {
            fade = min(fade + V::splat(s.fadeStep[0]), one);
            fade.store(s.fadeGains + base);
        }
        readLeft = fade * readLeft;
        readRight = fade * readRight;
    }
    readLeft.store(s.tapReadLeft + base);
    readRight.store(s.tapReadRight + base);
    const V left = readLeft * gainsNow;
    const V right = readRight * gainsNow;

    const V balanceLeft = glide(s.balanceLeftNow + base, t.balanceLeft + base, pole, gain, steady);
    const V balanceRight = glide(s.balanceRightNow + base, t.balanceRight + base, pole, gain, steady);

    // Width (own and other channel) and balance.
    const V direct = V::load(t.widthDirect + base);
    const V cross = V::load(t.widthCross + base);
    V xLeft = (direct * left + cross * right) * balanceLeft;
    V xRight = (direct * right + cross * left) * balanceRight;

    // Drive before the filter, the filter, drive after it.
    const V curve = V::load(t.driveCurve + base);
    const V preWet = V::load(t.drivePreWet + base);
    const V preDry = V::load(t.drivePreDry + base);
    xLeft = preDry * xLeft + preWet * saturate(xLeft, curve);
    xRight = preDry * xRight + preWet * saturate(xRight, curve);

    const V wet = V::load(t.filterWet + base);
    const V dry = V::load(t.filterDry + base);
    V outLeft = wet * runBiquad(c, s.filterLeft, base, xLeft) + dry * xLeft;
    V outRight = wet * runBiquad(c, s.filterRight, base, xRight) + dry * xRight;

    const V postWet = V::load(t.drivePostWet + base);
    const V postDry = V::load(t.drivePostDry + base);
    outLeft = postDry * outLeft + postWet * saturate(outLeft, curve);
    outRight = postDry * outRight + postWet * saturate(outRight, curve);

    // Clamp and on/off gate; the post-processing feedback is taken from these outputs.
    const V limit = V::splat(kTapOutputLimit);
    outLeft = clamp(outLeft, V::zero() - limit, limit);
    outRight = clamp(outRight, V::zero() - limit, limit);
    if (routine != TapRoutine::kMultiFeedback) {
        const V on = V::load(t.onGains + base);
        outLeft = on * outLeft;
        outRight = on * outRight;
    }

    // The POST signals, read by the next sample.
    const V keep = V::load(t.keepGains + base);
    const V postGains = V::load(t.tapFeedbackGains + base) * keep;
    (postGains * outLeft).store(s.postFeedbackLeft + base);
    (postGains * outRight).store(s.postFeedbackRight + base);

    sums.busLeft = sums.busLeft + keep * outLeft;
    sums.busRight = sums.busRight + keep * outRight;
    if (reverbActive) {
        const V send = V::load(t.sendGains + base);
        sums.sendLeft = sums.sendLeft + send * outLeft;
        sums.sendRight = sums.sendRight + send * outRight;
    }
}

// The MultiTap sum of one channel by lanes: each tap's PRE or POST signal, as routed, taps 1-4
// plus taps 5-8.
inline Vec4 sumPreAndPost(const float* pre, const float* post, const BlockTargets& t)
{
    const Vec4 lower = Vec4::load(pre) * Vec4::load(t.sumFromPre) + Vec4::load(post) * Vec4::load(t.sumFromPost);
    const Vec4 upper =
        Vec4::load(pre + 4) * Vec4::load(t.sumFromPre + 4) + Vec4::load(post + 4) * Vec4::load(t.sumFromPost + 4);
    return lower + upper;
}

// The MultiTap sums of both channels as (left, right, left, right), each formed as sumLanes forms
// it: (x0 + x2) + (x1 + x3).
inline Vec4 multiTapSums(const AudioState& s, const BlockTargets& t)
{
    const Vec4 left = sumPreAndPost(s.preFeedbackLeft, s.postFeedbackLeft, t);
    const Vec4 right = sumPreAndPost(s.preFeedbackRight, s.postFeedbackRight, t);
    const __m128 pairs = _mm_add_ps(_mm_shuffle_ps(left.v, right.v, _MM_SHUFFLE(1, 0, 1, 0)),
                                    _mm_shuffle_ps(left.v, right.v, _MM_SHUFFLE(3, 2, 3, 2)));
    return {_mm_add_ps(_mm_shuffle_ps(pairs, pairs, _MM_SHUFFLE(2, 0, 2, 0)),
                       _mm_shuffle_ps(pairs, pairs, _MM_SHUFFLE(3, 1, 3, 1)))};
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

// The sum over the taps, lane by lane, as four lanes: taps 1-4 plus taps 5-8, each added to 0
// first as the four-lane sums are.
inline Vec4 fourLanes(Vec4 sum)
{
    return sum;
}

#if defined(ZEQ_TAP_CHAIN_AVX)
inline Vec4 fourLanes(Vec8 sum)
{
    return (Vec4::zero() + sum.lower()) + sum.upper();
}
#endif

// (sumLanes(a), sumLanes(b), sumLanes(c), sumLanes(d)), each sum formed as sumLanes forms it:
// (x0 + x2) + (x1 + x3).
inline Vec4 sumEachLanes(Vec4 a, Vec4 b, Vec4 c, Vec4 d)
{
    const __m128 ab = _mm_add_ps(_mm_shuffle_ps(a.v, b.v, _MM_SHUFFLE(1, 0, 1, 0)),
                                 _mm_shuffle_ps(a.v, b.v, _MM_SHUFFLE(3, 2, 3, 2)));
    const __m128 cd = _mm_add_ps(_mm_shuffle_ps(c.v, d.v, _MM_SHUFFLE(1, 0, 1, 0)),
                                 _mm_shuffle_ps(c.v, d.v, _MM_SHUFFLE(3, 2, 3, 2)));
    return {_mm_add_ps(_mm_shuffle_ps(ab, cd, _MM_SHUFFLE(2, 0, 2, 0)), _mm_shuffle_ps(ab, cd, _MM_SHUFFLE(3, 1, 3, 1)))};
}

// The taps that a routine runs, as one or two vectors.
template <TapRoutine routine>
constexpr int kRoutineTaps = routine == TapRoutine::kFourTaps ? 4 : kTapCount;
template <TapRoutine routine>
using RoutineLanes = std::conditional_t<kRoutineTaps<routine> == 4, Vec4, TapLanes>;

// The frame loop runs in three stages over chunks of frames: the input stage (input, master gains,
// envelope, LFO, and what of the filters depends on the modulation alone), the tap stage (lines,
// feedback, taps) and the output stage (reverb and output mix). Each stage's frames depend on
// each other in a short chain only, so the processor overlaps several of them. Each frame still
// sees exactly what it saw with the three stages run frame by frame, as long as the envelope
// listens to the input: listening to a tap or to the output, it needs the previous frame's tap or
// output stage, and the chunk is then one frame.
constexpr int32_t kChunkFrames = 32;

// What the input stage hands to the other two, and the tap stage to the output stage, per frame.
template <class V>
struct ChunkFrames {
    float gainedLeft[kChunkFrames];
    float gainedRight[kChunkFrames];
    float wet[kChunkFrames];
    float dry[kChunkFrames];
    float amount[kChunkFrames];        // reverb amount
    alignas(16) float moduleControl[kChunkFrames];  // masterFeedbackControl
    alignas(16) float moduleDamping[kChunkFrames] = {};  // its svfDampingScale while a state-variable filter runs
    float envelope[kChunkFrames];       // the follower's output, 0 while the LFO is off
    float lfo1[kChunkFrames];           // the LFO's outputs
    float lfo2[kChunkFrames];
    FrameFilters<V> filters[kChunkFrames];  // only while the filters move
    alignas(16) float mix[kChunkFrames][4];  // bus left, bus right, send left, send right
};

// Meters: the input lanes (0, 1) rise in the input stage, the output lanes (2, 3) in the output
// stage; each lane sees its values in the same order as frame by frame.
struct ChunkPeaks {
    Vec4 input;
    Vec4 output;
};

// The input stage runs each of its parts over all frames of the chunk in turn, so that each
// part's running state stays in registers from frame to frame.

// Input, meters and the master gains.
inline void runInputGains(TapChainBlock& b, int32_t first, int32_t count, float* gainedLeft, float* gainedRight,
                          float* wet, float* dry, float* amount, ChunkPeaks& peaks)
{
    AudioState& s = b.state;
    const Vec4 pole = Vec4::load(s.smoothPole);
    const Vec4 gain = Vec4::load(s.smoothGain);
    const Vec4 target = Vec4::load(b.targets.master);
    const float* const inLeft = b.inputs[0] + first;
    const float* const inRight = b.inputs[1] + first;
    Vec4 master = Vec4::load(s.masterSmoothed);
    Vec4 peak = peaks.input;
    Vec4 gained = Vec4::zero();
    for (int32_t i = 0; i < count; ++i) {
        const Vec4 scrubbed = scrubSamples(Vec4::of(inLeft[i], inRight[i], 0.0f, 0.0f));
        peak = max(peak, abs(scrubbed));
        master = smoothToward(master, target, pole, gain);
        alignas(16) float lanes[4];
        master.store(lanes);
        wet[i] = lanes[1];
        dry[i] = lanes[2];
        amount[i] = lanes[3];
        gained = scrubbed * Vec4::splat(lanes[0]);
        alignas(16) float both[4];
        gained.store(both);
        gainedLeft[i] = both[0];
        gainedRight[i] = both[1];
    }
    master.store(s.masterSmoothed);
    s.gainedInputLeft = gainedLeft[count - 1];
    s.gainedInputRight = gainedRight[count - 1];
    peaks.input = peak;
}

// The envelope and the LFO; without the LFO the envelope modulates nothing either.
template <class V>
void runModulation(TapChainBlock& b, int32_t count, ChunkFrames<V>& chunk)
{
    AudioState& s = b.state;
    const BlockTargets& t = b.targets;
    // Listening to the input it hears this chunk's frames; else the chunk is one frame.
    const bool fromInput = s.envelopeSource == kEnvelopeFromInput;
    const EnvelopeSources source = envelopeSourcesFor(s, s.envelopeSource);
    const float* const left = fromInput ? chunk.gainedLeft : source.left;
    const float* const right = fromInput ? chunk.gainedRight : source.right;
    const float fast = t.envelopeFast;
    const float slow = t.envelopeSlow;
    EnvelopeFollower envelope = s.envelope;
    // The levels of four frames at a time first; the follower's chain then runs on them.
    alignas(16) float levels[kChunkFrames];
    int32_t i = 0;
    for (; i + 4 <= count; i += 4)
        envelope_detail::rectify(Vec4::loadUnaligned(left + i), Vec4::loadUnaligned(right + i)).store(levels + i);
    for (; i < count; ++i)
        levels[i] = envelope_detail::rectify(left[i], right[i]);
    for (i = 0; i < count; ++i)
        chunk.envelope[i] = envelope.stepLevel(levels[i], fast, slow, b.tables);
    s.envelope = envelope;

    const int32_t wave = t.lfoWave;
    const float phaseStep = t.lfoPhaseStep;
    const float* const sine = b.tables.lfoSine.data();
    Lfo lfo = s.lfo;
    const bool running = lfo.run(wave, phaseStep, sine, count, chunk.lfo1, chunk.lfo2);
    s.lfo = lfo;
    if (!running) {
        for (int32_t i = 0; i < count; ++i)
            chunk.envelope[i] = 0.0f;
    }
}

// The cutoff modulation, glides of G and H and coefficient design of the taps from base on for
// every frame of the chunk: everything of the filters that depends on the modulation and not on
// the signal.
template <class V, bool steady>
void designChunkFilters(TapChainBlock& b, int base, int32_t count, ChunkFrames<V>& chunk, const RestingTaps<V>& rest)
{
    constexpr int lanes = sizeof(V) / sizeof(float);
    AudioState& s = b.state;
    const BlockTargets& t = b.targets;
    const V one = V::splat(1.0f);
    const V pole = V::splat(s.smoothPole[0]);
    const V gain = V::splat(s.smoothGain[0]);
    const V fastPole = V::splat(s.fastSmoothPole[0]);
    const V fastGain = V::splat(s.fastSmoothGain[0]);
    const V gTarget = V::load(t.filterGain + base);
    const V hTarget = V::load(t.rootGain + base);
    const V second = V::load(t.lfoSecond + base);
    const V lfoDepth = V::load(t.lfoDepth + base);
    const V envDepth = V::load(t.envDepth + base);
    const V baseCutoff = V::load(t.cutoff + base);
    const float* const octave = b.tables.octave.data();
    const float* const tan = b.buffers.tanTable();
    V g = V::load(s.filterGainNow + base);
    V h = V::load(s.filterRootGainNow + base);
    V cutoffNow = V::load(s.cutoffNow + base);
    for (int32_t i = 0; i < count; ++i) {
        if constexpr (!steady) {
            g = smoothToward(g, gTarget, pole, gain);
            h = smoothToward(h, hTarget, pole, gain);
        }
        // Cutoff: the base cutoff moved by up to three octaves either way.
        const V lfo1 = V::splat(chunk.lfo1[i]);
        const V lfo = lfo1 + second * (V::splat(chunk.lfo2[i]) - lfo1);
        const V depth = one + lfoDepth * lfo + envDepth * V::splat(chunk.envelope[i]);
        const V octaves = clamp(depth, V::zero(), V::splat(2.0f)) * V::splat(float(kOctaveTableCentre));
        const V cutoffTarget = baseCutoff * lookup(octave, octaves);
        cutoffNow = clamp(smoothToward(cutoffNow, cutoffTarget, fastPole, fastGain), V::splat(20.0f),
                          V::splat(20000.0f));
        const V k = lookup(tan, cutoffNow * V::splat(kCoefficientTableScale));
        if constexpr (steady)
            chunk.filters[i].coefficients[base / lanes] = designBiquads(*rest.restingTerms(base), k);
        else
            chunk.filters[i].coefficients[base / lanes] = designBiquads(filterTerms(t.design, base, g, h), k);
    }
    if constexpr (!steady) {
        g.store(s.filterGainNow + base);
        h.store(s.filterRootGainNow + base);
    }
    cutoffNow.store(s.cutoffNow + base);
}

template <TapRoutine routine, bool fixedFilters>
void runInputStage(TapChainBlock& b, const RestingTaps<RoutineLanes<routine>>& rest, int32_t first, int32_t count,
                   ChunkFrames<RoutineLanes<routine>>& chunk, ChunkPeaks& peaks)
{
    using Lanes = RoutineLanes<routine>;
    constexpr int taps = kRoutineTaps<routine>;
    constexpr int lanes = sizeof(Lanes) / sizeof(float);
    AudioState& s = b.state;
    const BlockTargets& t = b.targets;
    runInputGains(b, first, count, chunk.gainedLeft, chunk.gainedRight, chunk.wet, chunk.dry, chunk.amount, peaks);
    runModulation(b, count, chunk);
    if (t.feedbackActive) {
        const MasterFeedbackTables masterTables{b.tables.octave.data(), b.buffers.svfTable(), b.buffers.tanTable(),
                                                Vec4::load(s.fastSmoothPole), Vec4::load(s.fastSmoothGain)};
        // Copies for the chunk, kept in registers: the stores of the loop could reach the originals.
        MasterFeedbackState control = s.masterFeedback;
        const MasterFeedbackSettings settings = t.masterFeedback;
        for (int32_t i = 0; i < count; ++i)
            chunk.moduleControl[i] =
                masterFeedbackControl(control, settings, masterTables, chunk.lfo1[i], chunk.envelope[i]);
        Vec4::load(control.cutoffSmoothed).store(s.masterFeedback.cutoffSmoothed);
        const ModuleFilterPath path = moduleFilterPath(settings);
        if (path != ModuleFilterPath::kNone && path != ModuleFilterPath::kBiquad) {
            using master_feedback_detail::svfDampingScale;
            int32_t i = 0;
            for (; i + 4 <= count; i += 4)
                svfDampingScale(Vec4::load(chunk.moduleControl + i)).store(chunk.moduleDamping + i);
            for (; i < count; ++i)
                chunk.moduleDamping[i] = svfDampingScale(Vec4::splat(chunk.moduleControl[i])).lane0();
        }
    }
    if constexpr (!fixedFilters) {
        for (int base = 0; base < taps; base += lanes) {
            if (rest.steady)
                designChunkFilters<Lanes, true>(b, base, count, chunk, rest);
            else
                designChunkFilters<Lanes, false>(b, base, count, chunk, rest);
        }
    }
}

// Whether every tap (of all eight lanes the loop reads) reads at least two frames behind the
// write position. The tap stage may then run the master module one frame late: no read of a
// frame comes before the frame after the next, so the module's chain of a frame runs beside the
// next frame's taps instead of before them. Delays hold for a block.
inline bool moduleMayLag(const AudioState& s, int32_t lineLength)
{
    for (int tap = 0; tap < kTapCount; ++tap) {
        const int32_t behind = s.writeIndex - s.readIndex[tap];
        if ((behind < 0 ? behind + lineLength + 1 : behind) < 2)
            return false;
    }
    return true;
}

// A written frame whose module share is still to come: the input into every line, and each
// tap's own feedback, added after the module's share as in a frame finished at once.
struct PendingFrame {
    size_t at;
    Vec4 lowerLeft, upperLeft, lowerRight, upperRight;  // input
    Vec4 ownLowerLeft, ownUpperLeft, ownLowerRight, ownUpperRight;
    Vec4 source;  // the module's source
};

// The module's share of a pending frame, then the frame into the lines.
[[gnu::always_inline]] inline void finishFrame(float* const* lines, ModuleFilterPath path, MasterFeedbackState& state,
                                               const MasterFeedbackSettings& settings, const PendingFrame& f,
                                               float control, float damping)
{
    const Vec4 result = runMasterFeedback(path, state, settings, f.source, control, damping);
    alignas(16) float module[4];
    result.store(module);
    ((f.lowerLeft + Vec4::splat(module[0])) + f.ownLowerLeft).store(lines[kLowerLeftLine] + f.at);
    ((f.upperLeft + Vec4::splat(module[0])) + f.ownUpperLeft).store(lines[kUpperLeftLine] + f.at);
    ((f.lowerRight + Vec4::splat(module[1])) + f.ownLowerRight).store(lines[kLowerRightLine] + f.at);
    ((f.upperRight + Vec4::splat(module[1])) + f.ownUpperRight).store(lines[kUpperRightLine] + f.at);
}

// lagged (only with the module on and moduleMayLag): the module of frame i runs in the loop body of
// frame i + 1 (the chunk's last one after the loop), and frame i reaches the lines then.
template <TapRoutine routine, bool fixedFilters, bool lagged>
void runTapStage(TapChainBlock& b, const RestingTaps<RoutineLanes<routine>>& rest, int32_t count,
                 ChunkFrames<RoutineLanes<routine>>& chunk)
{
    AudioState& s = b.state;
    const BlockTargets& t = b.targets;
    const int32_t lineLength = b.buffers.lineLength();
    float* const lines[kTapLineCount] = {b.buffers.line(kLowerLeftLine), b.buffers.line(kUpperLeftLine),
                                         b.buffers.line(kLowerRightLine), b.buffers.line(kUpperRightLine)};

    // Four taps run as one Vec4; eight as two Vec4 or one Vec8.
    constexpr int taps = kRoutineTaps<routine>;
    using Lanes = RoutineLanes<routine>;
    constexpr int lanes = sizeof(Lanes) / sizeof(float);

    // Taken once for the chunk: the loop's stores could reach them, so they would be loaded again
    // every frame.
    const bool feedbackActive = t.feedbackActive;
    const bool reverbActive = t.reverbActive;
    const int selected = t.feedbackSourceTap;
    const Vec4 fromTap = Vec4::splat(t.masterFromSelectedTap);
    const Vec4 fromSums = Vec4::splat(1.0f - t.masterFromSelectedTap);
    const ModuleFilterPath modulePath = moduleFilterPath(t.masterFeedback);
    const MasterFeedbackSettings settings = t.masterFeedback;
    const int32_t fadeHold = s.fadeHold;
    int32_t fadeCounter = s.fadeCounter;
    int32_t writeIndex = s.writeIndex;
    PendingFrame pending{};  // written before it is read; the braces keep every compiler sure of it
    // Running late, the module's filter state stays in registers for the chunk: no store of the
    // loop can reach a copy.
    MasterFeedbackState module = s.masterFeedback;

    for (int32_t i = 0; i < count; ++i) {
        if (fadeCounter < INT32_MAX)
            ++fadeCounter;

        // The gained input replaces the frame at the write position of every line.
        const size_t frame = static_cast<size_t>(writeIndex) * 4;
        Vec4 lowerLeft = Vec4::splat(chunk.gainedLeft[i]);
        Vec4 upperLeft = lowerLeft;
        Vec4 lowerRight = Vec4::splat(chunk.gainedRight[i]);
        Vec4 upperRight = lowerRight;
        if (routine == TapRoutine::kMultiFeedback) {
            const Vec4 onLower = Vec4::load(t.onGains);
            const Vec4 onUpper = Vec4::load(t.onGains + 4);
            lowerLeft = lowerLeft * onLower;
            upperLeft = upperLeft * onUpper;
            lowerRight = lowerRight * onLower;
            upperRight = upperRight * onUpper;
        }
        if constexpr (!lagged) {
            lowerLeft.store(lines[kLowerLeftLine] + frame);
            upperLeft.store(lines[kUpperLeftLine] + frame);
            lowerRight.store(lines[kLowerRightLine] + frame);
            upperRight.store(lines[kUpperRightLine] + frame);
        }

        // Raw reads of all eight taps (this frame's input included, no feedback yet); the
        // selected tap's raw read.
        const Vec4 rawLowerLeft = readLanes(lines[kLowerLeftLine], s.readIndex);
        const Vec4 rawUpperLeft = readLanes(lines[kUpperLeftLine], s.readIndex + 4);
        const Vec4 rawLowerRight = readLanes(lines[kLowerRightLine], s.readIndex);
        const Vec4 rawUpperRight = readLanes(lines[kUpperRightLine], s.readIndex + 4);
        const int selectedLane = selected & 3;
        const size_t selectedAt = offsetOf(s.readIndex[selected]) * 4 + static_cast<size_t>(selectedLane);
        const float selectedLeft = lines[selected < 4 ? kLowerLeftLine : kUpperLeftLine][selectedAt];
        const float selectedRight = lines[selected < 4 ? kLowerRightLine : kUpperRightLine][selectedAt];

        // The master module into every tap's lanes. Its MultiTap sums use the PRE and POST
        // signals the previous sample left.
        if constexpr (lagged) {
            if (i > 0)
                finishFrame(lines, modulePath, module, settings, pending, chunk.moduleControl[i - 1],
                            chunk.moduleDamping[i - 1]);
            const Vec4 selectedRead = Vec4::of(selectedLeft, selectedRight, selectedLeft, selectedRight);
            pending.source = fromTap * selectedRead + fromSums * multiTapSums(s, t);
            pending.at = frame;
            pending.lowerLeft = lowerLeft;
            pending.upperLeft = upperLeft;
            pending.lowerRight = lowerRight;
            pending.upperRight = upperRight;
        } else if (feedbackActive) {
            const Vec4 selectedRead = Vec4::of(selectedLeft, selectedRight, selectedLeft, selectedRight);
            const Vec4 source = fromTap * selectedRead + fromSums * multiTapSums(s, t);
            const Vec4 result =
                runMasterFeedback(modulePath, s.masterFeedback, t.masterFeedback, source, chunk.moduleControl[i],
                                  chunk.moduleDamping[i]);
            alignas(16) float module[4];
            result.store(module);
            lowerLeft = lowerLeft + Vec4::splat(module[0]);
            upperLeft = upperLeft + Vec4::splat(module[0]);
            lowerRight = lowerRight + Vec4::splat(module[1]);
            upperRight = upperRight + Vec4::splat(module[1]);
        }

        // This sample's PRE signals.
        (Vec4::load(t.tapFeedbackGains) * rawLowerLeft).store(s.preFeedbackLeft);
        (Vec4::load(t.tapFeedbackGains + 4) * rawUpperLeft).store(s.preFeedbackLeft + 4);
        (Vec4::load(t.tapFeedbackGains) * rawLowerRight).store(s.preFeedbackRight);
        (Vec4::load(t.tapFeedbackGains + 4) * rawUpperRight).store(s.preFeedbackRight + 4);

        // Each tap's own feedback into its lanes; with four taps, 1-4 only.
        if constexpr (lagged) {
            pending.ownLowerLeft = ownFeedback(s.preFeedbackLeft, s.postFeedbackLeft, t, 0);
            pending.ownLowerRight = ownFeedback(s.preFeedbackRight, s.postFeedbackRight, t, 0);
            // Adding 0 leaves every value as it was, -0 included.
            pending.ownUpperLeft = Vec4::splat(-0.0f);
            pending.ownUpperRight = Vec4::splat(-0.0f);
            if (routine != TapRoutine::kFourTaps) {
                pending.ownUpperLeft = ownFeedback(s.preFeedbackLeft, s.postFeedbackLeft, t, 4);
                pending.ownUpperRight = ownFeedback(s.preFeedbackRight, s.postFeedbackRight, t, 4);
            }
        } else {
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
        }

        const bool fadeMoving = fadeCounter > fadeHold;
        // The taps read what the raw reads saw, unless one of them reads the frame just written,
        // which now holds the feedback as well.
        Vec4 readLowerLeft = rawLowerLeft;
        Vec4 readUpperLeft = rawUpperLeft;
        Vec4 readLowerRight = rawLowerRight;
        Vec4 readUpperRight = rawUpperRight;
        if (!lagged && anyTapReadsAt(s.readIndex, writeIndex)) {
            readLowerLeft = readLanes(lines[kLowerLeftLine], s.readIndex);
            readUpperLeft = readLanes(lines[kUpperLeftLine], s.readIndex + 4);
            readLowerRight = readLanes(lines[kLowerRightLine], s.readIndex);
            readUpperRight = readLanes(lines[kUpperRightLine], s.readIndex + 4);
        }
        const FrameFilters<Lanes>& filters = fixedFilters ? rest.filters : chunk.filters[i];
        TapSums<Lanes> sums;
        if constexpr (lanes == 8) {
            runTaps<routine, Lanes>(b, 0, fadeMoving, reverbActive,
                                    {Lanes::halves(readLowerLeft, readUpperLeft), Lanes::halves(readLowerRight, readUpperRight)},
                                    filters.coefficients[0], rest, sums);
        } else {
            runTaps<routine, Lanes>(b, 0, fadeMoving, reverbActive, {readLowerLeft, readLowerRight}, filters.coefficients[0], rest,
                                    sums);
            if constexpr (taps == 8)
                runTaps<routine, Lanes>(b, 4, fadeMoving, reverbActive, {readUpperLeft, readUpperRight}, filters.coefficients[1],
                                        rest, sums);
        }
        const Vec4 mix = sumEachLanes(fourLanes(sums.busLeft), fourLanes(sums.busRight), fourLanes(sums.sendLeft),
                                      fourLanes(sums.sendRight));
        // The bus (lanes 0, 1) held to the taps' own limit; the sends as they are.
        const Vec4 limit = Vec4::of(kTapOutputLimit, kTapOutputLimit, INFINITY, INFINITY);
        const Vec4 minusLimit = Vec4::zero() - limit;
        Vec4{_mm_min_ps(limit.v, _mm_max_ps(minusLimit.v, mix.v))}.store(chunk.mix[i]);

        advanceReadIndices(s.readIndex, lineLength);
        writeIndex = writeIndex >= lineLength ? 0 : writeIndex + 1;
    }
    if constexpr (lagged) {
        if (count > 0)
            finishFrame(lines, modulePath, module, settings, pending, chunk.moduleControl[count - 1],
                        chunk.moduleDamping[count - 1]);
        s.masterFeedback = module;
    }
    s.fadeCounter = fadeCounter;
    s.writeIndex = writeIndex;
}

// Without the reverb this frame's network is kNoReverbStage.
constexpr int32_t kNoReverbStage = -2;

// reverbOffset: the reverb's offset, which flips sign every frame so that its networks never
// settle into denormals; it runs on from chunk to chunk.
template <int32_t network, bool outMode, class V>
void runOutputFrames(TapChainBlock& b, int32_t first, int32_t count, const ChunkFrames<V>& chunk,
                     float& reverbOffset, ChunkPeaks& peaks)
{
    AudioState& s = b.state;
    float offset = reverbOffset;
    float outLeft = s.prevOutLeft;
    float outRight = s.prevOutRight;
    Vec4 peak = peaks.output;
    ReverbRun run = b.reverb.startRun();
    // Taken once: a float store could reach b.outputs, so it would be loaded again every frame.
    float* const leftOut = b.outputs[0] + first;
    float* const rightOut = b.outputs[1] + first;
    for (int32_t i = 0; i < count; ++i) {
        peak = max(peak, abs(Vec4::of(outLeft, outRight, outLeft, outRight)));
        offset = -offset;
        if constexpr (network == kNoReverbStage) {
            outLeft = chunk.gainedLeft[i] * chunk.dry[i] + chunk.wet[i] * chunk.mix[i][0];
            outRight = chunk.gainedRight[i] * chunk.dry[i] + chunk.wet[i] * chunk.mix[i][1];
        } else {
            const ReverbStageInput stage{{chunk.mix[i][2], chunk.mix[i][3]},
                                         {chunk.mix[i][0], chunk.mix[i][1]},
                                         {chunk.gainedLeft[i], chunk.gainedRight[i]},
                                         chunk.dry[i],
                                         chunk.wet[i],
                                         chunk.amount[i]};
            const StereoSample out = reverbStageOutput<network, outMode>(run, stage, offset);
            outLeft = out.left;
            outRight = out.right;
        }
        leftOut[i] = outLeft;
        rightOut[i] = outRight;
    }
    if constexpr (network != kNoReverbStage)
        b.reverb.finishRun(run);
    s.prevOutLeft = outLeft;
    s.prevOutRight = outRight;
    reverbOffset = offset;
    peaks.output = peak;
}

template <int32_t network, class V>
void runOutputFramesPlaced(TapChainBlock& b, int32_t first, int32_t count, const ChunkFrames<V>& chunk,
                           float& reverbOffset, ChunkPeaks& peaks)
{
    if (b.targets.reverbOutMode)
        runOutputFrames<network, true>(b, first, count, chunk, reverbOffset, peaks);
    else
        runOutputFrames<network, false>(b, first, count, chunk, reverbOffset, peaks);
}

// The reverb's network and placement are chosen once for the frames of a chunk.
template <class V>
void runOutputStage(TapChainBlock& b, int32_t first, int32_t count, const ChunkFrames<V>& chunk,
                    float& reverbOffset, ChunkPeaks& peaks)
{
    if (!b.targets.reverbActive) {
        runOutputFrames<kNoReverbStage, false>(b, first, count, chunk, reverbOffset, peaks);
        return;
    }
    switch (b.reverb.blockNetwork()) {
    case kReverbPassingThrough:
        runOutputFramesPlaced<kReverbPassingThrough>(b, first, count, chunk, reverbOffset, peaks);
        break;
    case kReverbLegacyPlate:
        runOutputFramesPlaced<kReverbLegacyPlate>(b, first, count, chunk, reverbOffset, peaks);
        break;
    case kReverbRefinedSpring:
        runOutputFramesPlaced<kReverbRefinedSpring>(b, first, count, chunk, reverbOffset, peaks);
        break;
    case kReverbRefinedPlate:
        runOutputFramesPlaced<kReverbRefinedPlate>(b, first, count, chunk, reverbOffset, peaks);
        break;
    default:
        runOutputFramesPlaced<kReverbLegacySpring>(b, first, count, chunk, reverbOffset, peaks);
        break;
    }
}

template <TapRoutine routine, bool fixedFilters>
void runFrames(TapChainBlock& b, const RestingTaps<RoutineLanes<routine>>& rest)
{
    const bool lagged = b.targets.feedbackActive && moduleMayLag(b.state, b.buffers.lineLength());
    const int32_t chunkFrames = b.state.envelopeSource == kEnvelopeFromInput ? kChunkFrames : 1;
    ChunkFrames<RoutineLanes<routine>> chunk;
    ChunkPeaks peaks{b.peaks, b.peaks};
    float reverbOffset = 1.0e-18f;
    for (int32_t first = 0; first < b.frames; first += chunkFrames) {
        const int32_t count = b.frames - first < chunkFrames ? b.frames - first : chunkFrames;
        runInputStage<routine, fixedFilters>(b, rest, first, count, chunk, peaks);
        if (lagged)
            runTapStage<routine, fixedFilters, true>(b, rest, count, chunk);
        else
            runTapStage<routine, fixedFilters, false>(b, rest, count, chunk);
        runOutputStage(b, first, count, chunk, reverbOffset, peaks);
    }
    // Lanes 0 and 1 from the input stage, 2 and 3 from the output stage.
    b.peaks = Vec4{_mm_shuffle_ps(peaks.input.v, peaks.output.v, _MM_SHUFFLE(3, 2, 1, 0))};
}

template <TapRoutine routine>
void runRoutine(TapChainBlock& b)
{
    const RestingTaps<RoutineLanes<routine>> rest = restingTapsOf<RoutineLanes<routine>>(b, kRoutineTaps<routine>);
    if (rest.fixed)
        runFrames<routine, true>(b, rest);
    else
        runFrames<routine, false>(b, rest);
}

}  // namespace

#if defined(ZEQ_TAP_CHAIN_AVX2)
void runTapChainAvx2(TapRoutine routine, TapChainBlock& block)
#elif defined(ZEQ_TAP_CHAIN_AVX)
void runTapChainAvx(TapRoutine routine, TapChainBlock& block)
#else
void runTapChain(TapRoutine routine, TapChainBlock& block)
#endif
{
    switch (routine) {
    case TapRoutine::kFourTaps:
        runRoutine<TapRoutine::kFourTaps>(block);
        break;
    case TapRoutine::kEightTaps:
        runRoutine<TapRoutine::kEightTaps>(block);
        break;
    case TapRoutine::kMultiFeedback:
        runRoutine<TapRoutine::kMultiFeedback>(block);
        break;
    }
}
