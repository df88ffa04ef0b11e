// The per-sample loop of a processed block: input into the lines, modulation, the taps' reads,
// feedback of both kinds, gains, width and balance, filters and drives, their sums, the reverb and
// the output mix, run as three stages over chunks of frames (tap_chain.cpp says how).
#pragma once

#include <cstdint>

#include "vec4.h"

struct AudioState;
struct BlockTargets;
class EngineBuffers;
class Reverb;
struct FixedTables;

// The three routines differ in which taps run and in how the on/off switches act.
enum class TapRoutine {
    kFourTaps,       // taps 1-4 only (every tap of 5-8 is off)
    kEightTaps,      // all eight taps
    kMultiFeedback,  // all eight; a tap's switch gates its input instead of its output, no fades
};

struct TapChainBlock {
    AudioState& state;
    const BlockTargets& targets;
    const EngineBuffers& buffers;
    const FixedTables& tables;
    Reverb& reverb;  // inside beginBlock..endBlock while the block runs the reverb
    const float* const* inputs;
    float* const* outputs;
    int32_t frames;
    Vec4 peaks;  // in: the block's peaks so far; out: raised by every frame
};

void runTapChain(TapRoutine routine, TapChainBlock& block);
// The same loop built for processors with AVX (same results bit for bit: the same operations in
// the same order, without fused multiply-adds); only where avxUsable().
void runTapChainAvx(TapRoutine routine, TapChainBlock& block);
// The AVX build once more with AVX2, whose gathers take the table lookups; same results bit for
// bit again; only where avx2Usable().
void runTapChainAvx2(TapRoutine routine, TapChainBlock& block);

// The input samples as the processed path takes them, lane by lane: NaN and infinities become 0,
// and finite values are held to +-256 (+48 dBFS), beyond any real signal, so that nothing
// downstream can overflow into an infinity.
inline Vec4 scrubSamples(Vec4 x)
{
    constexpr float kInputLimit = 256.0f;
    return {_mm_min_ps(_mm_set1_ps(kInputLimit), _mm_max_ps(_mm_set1_ps(-kInputLimit), finiteOrZero(x).v))};
}
