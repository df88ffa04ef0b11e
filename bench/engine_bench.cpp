// The engine on its own, block after block of noise, in the configurations that set its cost.
// Each benchmark reports x_realtime: seconds of audio processed per second of CPU time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_host.h"
#include "engine/engine_params.h"

namespace {

constexpr int32_t kBlockSize = 512;

class IdleHost : public EngineHost {
public:
    std::optional<double> hostTempo() override { return std::nullopt; }
    std::optional<double> hostSongPosition() override { return std::nullopt; }
    bool isPushingPreset() const override { return false; }
    void followedHostTempo(float, uint32_t) override {}
    void fittedTapDelay(int32_t, float, uint32_t) override {}
    uint32_t presetGeneration() const override { return 0; }
};

enum class Setting { kFourPlainTaps, kEightTapsFilteredDriven, kEightTapsModulated };

// What runs on top of the taps: the master feedback module and the reverb.
struct Extras {
    bool masterModule = false;  // with the state-variable band-pass and the drive
    int32_t reverbAlgorithm = -1;  // ReverbAlgorithm, or -1 for none
};

void setTap(EngineParams& p, int tap, bool filterAndDrive)
{
    p.tapChain.tapOn.store(tap, 1.0f);
    p.tapChain.tapOnGains.store(tap, 1.0f);
    p.tapChain.tapGains.store(tap, 0.6f);
    p.tapChain.tapWidthDirect.store(tap, 2.0f);
    p.tapChain.tapBalanceTargetLeft.store(tap, 0.5f);
    p.tapChain.tapBalanceTargetRight.store(tap, 0.5f);
    p.reverb.tapKeepGains.store(tap, 1.0f);
    p.timing.tapDelaySamples.store(tap, 4000 + 3000 * tap);
    p.tapFilter.tapCutoff.store(tap, 500.0f + 1000.0f * tap);
    p.tapFilter.tapFilterQ.store(tap, 2.0f);
    p.tapFilter.tapFilterGain.store(tap, 2.0f);
    p.tapFilter.tapFilterRootGain.store(tap, 2.0f);
    p.tapFilter.tapFilterCode.store(tap, tap + 1);
    p.tapFilter.tapFilterWet.store(tap, filterAndDrive ? 1.0f : 0.0f);
    p.tapFilter.tapFilterDry.store(tap, filterAndDrive ? 0.0f : 1.0f);
    p.tapDrive.tapDriveCurve.store(tap, 0.7f);
    p.tapDrive.tapDrivePreWet.store(tap, filterAndDrive && tap % 2 ? 1.0f : 0.0f);
    p.tapDrive.tapDrivePreDry.store(tap, filterAndDrive && tap % 2 ? 0.0f : 1.0f);
    p.tapDrive.tapDrivePostWet.store(tap, filterAndDrive && tap % 2 == 0 ? 1.0f : 0.0f);
    p.tapDrive.tapDrivePostDry.store(tap, filterAndDrive && tap % 2 == 0 ? 0.0f : 1.0f);
}

void configure(EngineParams& p, Setting setting, float rate)
{
    p.master.power.store(1.0f);
    p.master.masterTargets.store(0, 1.0f);
    p.master.masterTargets.store(1, 0.8f);
    p.master.masterTargets.store(2, 0.5f);
    const int taps = setting == Setting::kFourPlainTaps ? 4 : 8;
    for (int tap = 0; tap < taps; ++tap)
        setTap(p, tap, setting != Setting::kFourPlainTaps);
    p.tapChain.upperTapsActive.store(taps == 8);
    p.lfo.lfoWave.store(kWaveOff);
    if (setting == Setting::kEightTapsModulated) {
        p.lfo.lfoWave.store(kWaveSine);
        p.lfo.lfoPhaseStep.store(2.0f * 3.14159265f * 3.0f / rate);
        p.lfo.lfoPhaseOffset.store(0.6f);
        p.envelope.envelopeSource.store(kEnvelopeFromInput);
        p.envelope.envelopeFastCoef.store(0.002f);
        p.envelope.envelopeSlowCoef.store(0.0002f);
        for (int tap = 0; tap < 8; ++tap) {
            p.tapFilter.tapLfoDepth.store(tap, 0.5f);
            p.tapFilter.tapEnvDepth.store(tap, 0.3f);
            p.tapFilter.tapLfoSource.store(tap, tap % 2);
        }
    }
}

// Polyrepeat at tap 1's raw read, each tap feeding back 30 % PRE or POST.
void configureFeedback(EngineParams& p)
{
    p.routing.masterFeedbackSource.store(kMasterFromSelectedTap);
    p.routing.feedbackSourceTap.store(0);
    p.routing.feedbackActive.store(1.0f);
    p.feedbackModule.feedbackGains.fill(0.5f);
    const float pan[4] = {0.8f, 0.3f, 0.2f, 0.7f};
    for (int lane = 0; lane < 4; ++lane)
        p.feedbackModule.feedbackPanMatrix.store(lane, pan[lane]);
    p.feedbackModule.feedbackFilterOn.store(1.0f);
    p.feedbackModule.feedbackFilterType.store(kFbSVFBP);
    p.feedbackModule.feedbackSvfOutput.store(kSvfBand);
    p.feedbackModule.feedbackFilterQ.fill(0.6f);
    p.feedbackModule.feedbackCutoff.store(2000.0f);
    p.feedbackModule.feedbackLfoDepth.store(0.3f);
    p.feedbackModule.feedbackEnvDepth.store(0.2f);
    p.feedbackModule.feedbackDriveOn.store(1.0f);
    p.feedbackModule.feedbackDriveCurve.fill(0.8f);
    for (int tap = 0; tap < kTapCount; ++tap) {
        p.routing.tapFeedbackGains.store(tap, 0.3f);
        p.routing.tapFeedbackSource.store(tap, tap % 2 ? kFeedbackPost : kFeedbackPre);
    }
}

void configureReverb(EngineParams& p, Engine& engine, int32_t algorithm)
{
    p.reverb.reverbActive.store(1.0f);
    p.reverb.reverbOutMode.store(0.0f);
    p.reverb.reverbType.store(algorithm % 2 ? 1.0f : 0.0f);        // plate
    p.reverb.reverbVariation.store(algorithm >= 2 ? 1.0f : 0.0f);  // refined
    p.reverb.reverbDamping.store(0.4f);
    p.master.masterTargets.store(3, 0.6f);
    for (int tap = 0; tap < kTapCount; ++tap) {
        p.reverb.tapSendGains.store(tap, 0.4f);
        p.reverb.tapKeepGains.store(tap, 0.6f);
    }
    engine.setupReverb();
}

// An engine set up for one configuration, with a block of noise to feed it.
struct Rig {
    std::unique_ptr<EngineParams> params = std::make_unique<EngineParams>();
    IdleHost host;
    Engine engine{*params, host, 0x8840};
    std::vector<float> left = std::vector<float>(kBlockSize);
    std::vector<float> right = std::vector<float>(kBlockSize);
    std::vector<float> outLeft = std::vector<float>(kBlockSize);
    std::vector<float> outRight = std::vector<float>(kBlockSize);
    float* ins[2] = {left.data(), right.data()};
    float* outs[2] = {outLeft.data(), outRight.data()};

    Rig(float rate, Setting setting, Extras extras)
    {
        engine.resume();
        engine.setSampleRate(rate);
        engine.resume();
        configure(*params, setting, rate);
        if (extras.masterModule)
            configureFeedback(*params);
        if (extras.reverbAlgorithm >= 0)
            configureReverb(*params, engine, extras.reverbAlgorithm);
        uint32_t noise = 1;
        for (int32_t n = 0; n < kBlockSize; ++n) {
            noise = noise * 1664525u + 1013904223u;
            left[n] = static_cast<float>(noise >> 8) / 16777216.0f - 0.5f;
            right[n] = 0.7f * left[n];
        }
    }

    void processBlock()
    {
        engine.process(ins, outs, kBlockSize);
        benchmark::DoNotOptimize(outLeft.data());
    }
};

void runEngine(benchmark::State& state, Setting setting, Extras extras = {}, bool allowAvx = true)
{
    const auto rate = static_cast<float>(state.range(0));
    Rig rig(rate, setting, extras);
    rig.engine.chooseTapChain(allowAvx);
    for (auto _ : state)
        rig.processBlock();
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

void eightTapsMasterModule(benchmark::State& state)
{
    runEngine(state, Setting::kEightTapsFilteredDriven, {true, -1});
}

// The module with one reverb; argument 1: the ReverbAlgorithm (legacy spring, legacy plate,
// refined spring, refined plate).
void eightTapsModuleReverb(benchmark::State& state)
{
    runEngine(state, Setting::kEightTapsFilteredDriven, {true, static_cast<int32_t>(state.range(1))});
}

// Eight filtered, driven, modulated taps, the module with its filter and drive, the refined plate.
void fullConfiguration(benchmark::State& state)
{
    runEngine(state, Setting::kEightTapsModulated, {true, 3});
}

// The block that carries out a panic in the full configuration: it clears the tap state and
// every reverb buffer while passing audio through. Each timed iteration is one such block, after a
// second of running audio; worst_block_us is the slowest of them, budget_us one block's duration.
void flushBlock(benchmark::State& state)
{
    const auto rate = static_cast<float>(state.range(0));
    Rig rig(rate, Setting::kEightTapsModulated, {true, 3});
    double worst = 0.0;
    for (auto _ : state) {
        for (int32_t filled = 0; filled < static_cast<int32_t>(rate); filled += kBlockSize)
            rig.processBlock();
        rig.engine.setPanic(true);
        const auto start = std::chrono::steady_clock::now();
        rig.processBlock();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        worst = std::max(worst, took.count());
    }
    state.counters["worst_block_us"] = worst * 1e6;
    state.counters["budget_us"] = kBlockSize / static_cast<double>(rate) * 1e6;
}

// The same on the frame loop built for processors without AVX.
void fullConfigurationSse2(benchmark::State& state)
{
    runEngine(state, Setting::kEightTapsModulated, {true, 3}, false);
}

}  // namespace

BENCHMARK(flushBlock)->Arg(48000)->Arg(192000)->UseManualTime()->Iterations(50);
BENCHMARK(fourPlainTaps)->Arg(44100)->Arg(48000)->Arg(96000);
BENCHMARK(eightTapsFilteredDriven)->Arg(44100)->Arg(48000)->Arg(96000);
BENCHMARK(eightTapsModulated)->Arg(44100)->Arg(48000)->Arg(96000);
BENCHMARK(eightTapsMasterModule)->Arg(44100)->Arg(48000)->Arg(96000);
BENCHMARK(eightTapsModuleReverb)->ArgsProduct({{48000}, {0, 1, 2, 3}});
BENCHMARK(fullConfiguration)->Arg(44100)->Arg(48000)->Arg(96000);
BENCHMARK(fullConfigurationSse2)->Arg(48000);
