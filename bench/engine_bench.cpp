// The engine on its own, block after block of noise, in the configurations that set its cost.
// Each benchmark reports x_realtime: seconds of audio processed per second of CPU time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_host.h"
#include "engine/engine_params.h"
#include "vst/vst_time_info.h"

namespace {

constexpr int32_t kBlockSize = 512;

class IdleHost : public EngineHost {
public:
    const VstTimeInfo* hostTimeInfo(int32_t) override { return nullptr; }
    bool isPushingPreset() const override { return false; }
    void storeIntoCurrentPreset(int32_t, float, uint32_t) override {}
    uint32_t presetGeneration() const override { return 0; }
};

enum class Setting { kFourPlainTaps, kEightTapsFilteredDriven, kEightTapsModulated };

void setTap(EngineParams& p, int tap, bool filterAndDrive)
{
    p.tapOn.store(tap, 1.0f);
    p.tapOnGains.store(tap, 1.0f);
    p.tapGains.store(tap, 0.6f);
    p.tapWidthDirect.store(tap, 2.0f);
    p.tapBalanceTargetLeft.store(tap, 0.5f);
    p.tapBalanceTargetRight.store(tap, 0.5f);
    p.tapKeepGains.store(tap, 1.0f);
    p.tapDelaySamples.store(tap, 4000 + 3000 * tap);
    p.tapCutoff.store(tap, 500.0f + 1000.0f * tap);
    p.tapFilterQ.store(tap, 2.0f);
    p.tapFilterGain.store(tap, 2.0f);
    p.tapFilterRootGain.store(tap, 2.0f);
    p.tapFilterCode.store(tap, tap + 1);
    p.tapFilterWet.store(tap, filterAndDrive ? 1.0f : 0.0f);
    p.tapFilterDry.store(tap, filterAndDrive ? 0.0f : 1.0f);
    p.tapDriveCurve.store(tap, 0.7f);
    p.tapDrivePreWet.store(tap, filterAndDrive && tap % 2 ? 1.0f : 0.0f);
    p.tapDrivePreDry.store(tap, filterAndDrive && tap % 2 ? 0.0f : 1.0f);
    p.tapDrivePostWet.store(tap, filterAndDrive && tap % 2 == 0 ? 1.0f : 0.0f);
    p.tapDrivePostDry.store(tap, filterAndDrive && tap % 2 == 0 ? 0.0f : 1.0f);
}

void configure(EngineParams& p, Setting setting, float rate)
{
    p.power.store(1.0f);
    p.masterTargets.store(0, 1.0f);
    p.masterTargets.store(1, 0.8f);
    p.masterTargets.store(2, 0.5f);
    const int taps = setting == Setting::kFourPlainTaps ? 4 : 8;
    for (int tap = 0; tap < taps; ++tap)
        setTap(p, tap, setting != Setting::kFourPlainTaps);
    p.upperTapsActive.store(taps == 8);
    p.lfoWave.store(kWaveOff);
    if (setting == Setting::kEightTapsModulated) {
        p.lfoWave.store(kWaveSine);
        p.lfoPhaseStep.store(2.0f * 3.14159265f * 3.0f / rate);
        p.lfoPhaseOffset.store(0.6f);
        p.envelopeSource.store(kEnvelopeFromInput);
        p.envelopeFastCoef.store(0.002f);
        p.envelopeSlowCoef.store(0.0002f);
        for (int tap = 0; tap < 8; ++tap) {
            p.tapLfoDepth.store(tap, 0.5f);
            p.tapEnvDepth.store(tap, 0.3f);
            p.tapLfoSource.store(tap, tap % 2);
        }
    }
}

void runEngine(benchmark::State& state, Setting setting)
{
    const auto rate = static_cast<float>(state.range(0));
    auto params = std::make_unique<EngineParams>();
    IdleHost host;
    Engine engine(*params, host, 0x8840);
    engine.resume();
    engine.setSampleRate(rate);
    engine.resume();
    configure(*params, setting, rate);

    std::vector<float> left(kBlockSize), right(kBlockSize);
    uint32_t noise = 1;
    for (int32_t n = 0; n < kBlockSize; ++n) {
        noise = noise * 1664525u + 1013904223u;
        left[n] = static_cast<float>(noise >> 8) / 16777216.0f - 0.5f;
        right[n] = 0.7f * left[n];
    }
    std::vector<float> outLeft(kBlockSize), outRight(kBlockSize);
    float* ins[2] = {left.data(), right.data()};
    float* outs[2] = {outLeft.data(), outRight.data()};

    for (auto _ : state) {
        engine.process(ins, outs, kBlockSize);
        benchmark::DoNotOptimize(outLeft.data());
    }
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBlockSize / rate, benchmark::Counter::kIsRate);
}

void fourPlainTaps(benchmark::State& state)
{
    runEngine(state, Setting::kFourPlainTaps);
}

void eightTapsFilteredDriven(benchmark::State& state)
{
    runEngine(state, Setting::kEightTapsFilteredDriven);
}

void eightTapsModulated(benchmark::State& state)
{
    runEngine(state, Setting::kEightTapsModulated);
}

}  // namespace

BENCHMARK(fourPlainTaps)->Arg(44100)->Arg(48000)->Arg(96000);
BENCHMARK(eightTapsFilteredDriven)->Arg(44100)->Arg(48000)->Arg(96000);
BENCHMARK(eightTapsModulated)->Arg(44100)->Arg(48000)->Arg(96000);
