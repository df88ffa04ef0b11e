// The one LFO: a main phase and two output phases the set angle behind and ahead of it, five
// waves read from tables or simple shapes, outputs limited to -1..+1.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine_params.h"
#include "fixed_tables.h"
#include "safe_math.h"
#include "vec4.h"

// The angle between the main phase and each output phase, held to -pi/2..pi/2 (the phase knob's
// range), so the output phases stay where the sine table reaches.
float limitPhaseOffset(float offset);

// The main phase the song position gives: the LFO cycles since the last multiple of 4 x numerator
// quarter notes, as an angle in -2 pi..pi (a position before zero gives -2 pi..0). Not finite
// when the frequency or the tempo is not.
float songPositionPhase(double quarterNotes, int32_t numerator, float frequency, float tempoBpm);

class Lfo {
public:
    // Main phase 0, output phases -offset and +offset, outputs and held values 0.
    void reset(float phaseOffset);
    // Main phase from outside (song position), output phases derived from it again.
    void setMainPhase(float phase, float phaseOffset);
    // Output phases again from the main phase, after a change of the angle.
    void derivePhases(float phaseOffset);

    // Both outputs from the current phases, then every phase moves on by phaseStep. A wave code
    // outside 0..4 gives no modulation (both outputs 0). Returns false for such a code.
    // Inline: it runs for every frame inside the tap chain's loop.
    [[gnu::always_inline]] bool step(int32_t wave, float phaseStep, const float* sineTable);
    // step() count times, frame i's outputs into out1[i] and out2[i], the wave chosen once for all
    // of them; answers as step() does.
    [[gnu::always_inline]] bool run(int32_t wave, float phaseStep, const float* sineTable, int32_t count, float* out1,
                                    float* out2);

    float out1() const { return output1; }
    float out2() const { return output2; }
    float mainPhase() const { return phases[kMain]; }
    float phase1() const { return phases[kOutput1]; }
    float phase2() const { return phases[kOutput2]; }

private:
    // 0..32767 from a generator of our own, never seeded, so the audio thread calls no library.
    int32_t nextRandom();
    template <int32_t wave>
    [[gnu::always_inline]] void runWave(float phaseStep, const float* sineTable, int32_t count, float* out1,
                                        float* out2);
    // The raw outputs (lanes 0 and 1) of the waves that a vector computes for both phases at once.
    [[gnu::always_inline]] static Vec4 rawOutputs(int32_t code, Vec4 phase, const float* sineTable);

    // The output phases and the main phase side by side, so one step moves all three; the fourth
    // lane moves along unread.
    enum Lane { kOutput1, kOutput2, kMain };
    alignas(16) float phases[4] = {};
    float output1 = 0.0f;
    float output2 = 0.0f;
    float held1 = 0.0f;
    float held2 = 0.0f;
    uint32_t randomState = 1;
};

namespace lfo_detail {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Lane by lane: p + step, less 2 pi once it passes pi.
[[gnu::always_inline]] inline Vec4 advance(Vec4 p, float step)
{
    const Vec4 next = p + Vec4::splat(step);
    const __m128 past = _mm_cmpgt_ps(next.v, _mm_set1_ps(kPi));
    return {_mm_or_ps(_mm_and_ps(past, (next - Vec4::splat(kTwoPi)).v), _mm_andnot_ps(past, next.v))};
}

// Where mask is set a, elsewhere b.
[[gnu::always_inline]] inline Vec4 choose(__m128 mask, Vec4 a, Vec4 b)
{
    return {_mm_or_ps(_mm_and_ps(mask, a.v), _mm_andnot_ps(mask, b.v))};
}

// 0 at -pi, -1 at -pi/2, +1 at +pi/2, 0 at pi.
[[gnu::always_inline]] inline Vec4 triangle(Vec4 p)
{
    const Vec4 x = p / Vec4::splat(kPi * 0.5f);
    const Vec4 minusX{_mm_xor_ps(x.v, _mm_set1_ps(-0.0f))};
    const Vec4 below = choose(_mm_cmplt_ps(p.v, _mm_set1_ps(-kPi * 0.5f)), minusX - Vec4::splat(2.0f), x);
    return choose(_mm_cmpgt_ps(p.v, _mm_set1_ps(kPi * 0.5f)), Vec4::splat(2.0f) - x, below);
}

// sineTable[tableIndex((p + pi) x scale, last)] for lanes 0 and 1: NaN and anything below 0 give
// entry 0, anything beyond the table its last entry.
[[gnu::always_inline]] inline Vec4 sine(Vec4 p, const float* sineTable)
{
    const Vec4 position = (p + Vec4::splat(kPi)) * Vec4::splat(kLfoSineScale);
    const Vec4 inside = min(max(position, Vec4::zero()), Vec4::splat(static_cast<float>(kLfoSineTableSize - 1)));
    alignas(16) int32_t index[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(index), _mm_cvttps_epi32(inside.v));
    // Never negative: through uint32_t the index needs no sign extension.
    return Vec4::of(sineTable[static_cast<uint32_t>(index[0])], sineTable[static_cast<uint32_t>(index[1])], 0.0f,
                    0.0f);
}

// Each lane held to -1..+1.
[[gnu::always_inline]] inline Vec4 limitUnit(Vec4 o)
{
    const Vec4 one = Vec4::splat(1.0f);
    return (abs(o + one) - abs(o - one)) * Vec4::splat(0.5f);
}

}  // namespace lfo_detail

[[gnu::always_inline]] inline Vec4 Lfo::rawOutputs(int32_t code, Vec4 phase, const float* sineTable)
{
    switch (code) {
    case kWaveSine:
        return lfo_detail::sine(phase, sineTable);
    case kWaveSquare:
        return lfo_detail::choose(_mm_cmpgt_ps(phase.v, _mm_setzero_ps()), Vec4::splat(1.0f), Vec4::splat(-1.0f));
    case kWaveTriangle:
        return lfo_detail::triangle(phase);
    case kWaveSaw:
        return phase / Vec4::splat(lfo_detail::kPi);
    default:
        return Vec4::zero();
    }
}

inline bool Lfo::step(int32_t code, float phaseStep, const float* sineTable)
{
    const Vec4 phase = Vec4::load(phases);
    const bool running = code >= kWaveSine && code <= kWaveRandom;
    if (running) {
        Vec4 raw = rawOutputs(code, phase, sineTable);
        if (code == kWaveRandom) {
            if (phases[kOutput1] >= lfo_detail::kPi - phaseStep) {
                // A new value at the end of each cycle of output 1; one draw serves both outputs
                // while they are in phase.
                held1 = 2.0f * static_cast<float>(nextRandom()) / 32767.0f - 1.0f;
                held2 = phases[kOutput1] == phases[kOutput2]
                            ? held1
                            : 2.0f * static_cast<float>(nextRandom()) / 32767.0f - 1.0f;
            }
            raw = Vec4::of(held1, held2, 0.0f, 0.0f);
        }
        alignas(16) float outputs[4];
        lfo_detail::limitUnit(raw).store(outputs);
        output1 = outputs[0];
        output2 = outputs[1];
    } else {
        // What the limit makes of no modulation.
        output1 = output2 = 0.0f;
    }
    lfo_detail::advance(phase, phaseStep).store(phases);
    return running;
}

// The waves without held values run on the phases and outputs as locals, kept in registers from
// frame to frame; step() does the same for one frame.
template <int32_t wave>
inline void Lfo::runWave(float phaseStep, const float* sineTable, int32_t count, float* out1, float* out2)
{
    if constexpr (wave == kWaveRandom || wave == kWaveOff) {
        for (int32_t i = 0; i < count; ++i) {
            step(wave, phaseStep, sineTable);
            out1[i] = output1;
            out2[i] = output2;
        }
    } else {
        if (count <= 0)
            return;
        Vec4 phase = Vec4::load(phases);
        alignas(16) float outputs[4];
        for (int32_t i = 0; i < count; ++i) {
            lfo_detail::limitUnit(rawOutputs(wave, phase, sineTable)).store(outputs);
            out1[i] = outputs[0];
            out2[i] = outputs[1];
            phase = lfo_detail::advance(phase, phaseStep);
        }
        phase.store(phases);
        output1 = outputs[0];
        output2 = outputs[1];
    }
}

inline bool Lfo::run(int32_t code, float phaseStep, const float* sineTable, int32_t count, float* out1, float* out2)
{
    switch (code) {
    case kWaveSine: runWave<kWaveSine>(phaseStep, sineTable, count, out1, out2); return true;
    case kWaveSquare: runWave<kWaveSquare>(phaseStep, sineTable, count, out1, out2); return true;
    case kWaveTriangle: runWave<kWaveTriangle>(phaseStep, sineTable, count, out1, out2); return true;
    case kWaveSaw: runWave<kWaveSaw>(phaseStep, sineTable, count, out1, out2); return true;
    case kWaveRandom: runWave<kWaveRandom>(phaseStep, sineTable, count, out1, out2); return true;
    default: runWave<kWaveOff>(phaseStep, sineTable, count, out1, out2); return false;
    }
}
