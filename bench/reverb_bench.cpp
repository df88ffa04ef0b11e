// The reverb stage alone, each network at each rate, on noise in 512-frame blocks with the
// engine's floating-point mode. x_realtime: seconds of audio processed per second of CPU time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>
#include <xmmintrin.h>

#include "engine/reverb/reverb.h"

namespace {

constexpr int32_t kBlockSize = 512;

// Each iteration is one 512-frame block through beginBlock, per-sample process and endBlock, and
// every iteration gets the same noise block, made as in the engine rig.
void runReverb(benchmark::State& state, int32_t algorithm)
{
    const auto rate = static_cast<float>(state.range(0));
    Reverb reverb;
    // If the buffers cannot be had at this rate, the benchmark is skipped with an error and runs
    // no iterations.
    if (!reverb.allocate(rate)) {
        state.SkipWithError("no memory for the reverb buffers");
        return;
    }
    reverb.setupReverb(algorithm, 0.5f);

    std::vector<float> left(kBlockSize), right(kBlockSize);
    uint32_t noise = 1;
    for (int32_t n = 0; n < kBlockSize; ++n) {
        noise = noise * 1664525u + 1013904223u;
        left[n] = static_cast<float>(noise >> 8) / 16777216.0f - 0.5f;
        right[n] = 0.7f * left[n];
    }
    std::vector<float> outLeft(kBlockSize), outRight(kBlockSize);

    // The mode bits are ORed into the saved control register only for the timed loop, and the
    // saved value is put back after it.
    const unsigned int savedMode = _mm_getcsr();
    _mm_setcsr(savedMode | 0x8840);
    for (auto _ : state) {
        reverb.beginBlock();
        // The offset flips sign before each sample, so the samples get -1e-18 and +1e-18 in turn.
        float offset = 1e-18f;
        for (int32_t n = 0; n < kBlockSize; ++n) {
            offset = -offset;
            const StereoSample y = reverb.process(left[n], right[n], 0.5f, offset);
            outLeft[n] = y.left;
            outRight[n] = y.right;
        }
        reverb.endBlock();
        benchmark::DoNotOptimize(outLeft.data());
        benchmark::DoNotOptimize(outRight.data());
    }
    _mm_setcsr(savedMode);
    // At 48000, each iteration counts 512/48000, about 0.0107 seconds of audio.
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBlockSize / rate, benchmark::Counter::kIsRate);
}

void legacySpring(benchmark::State& state)
{
    runReverb(state, kReverbLegacySpring);
}

void legacyPlate(benchmark::State& state)
{
    runReverb(state, kReverbLegacyPlate);
}

void refinedSpring(benchmark::State& state)
{
    runReverb(state, kReverbRefinedSpring);
}

void refinedPlate(benchmark::State& state)
{
    runReverb(state, kReverbRefinedPlate);
}

}  // namespace

BENCHMARK(legacySpring)->Arg(48000);
BENCHMARK(legacyPlate)->Arg(48000);
BENCHMARK(refinedSpring)->Arg(48000);
BENCHMARK(refinedPlate)->Arg(44100)->Arg(48000)->Arg(96000)->Arg(192000);
