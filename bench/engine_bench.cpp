// The engine on its own, block after block of noise, in the configurations that set its cost
// (engine_rig.h), at blocks of 32, 256 and 4096 frames. Each benchmark reports x_realtime:
// seconds of audio processed per second of CPU time. tools/bench-instructions.sh counts the
// instructions per sample of the same configurations, which the machine's load cannot move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "engine_rig.h"

namespace {

void runEngine(benchmark::State& state, BenchConfiguration configuration,
               FrameLoopBuild widest = FrameLoopBuild::kAvx2)
{
    const auto rate = static_cast<float>(state.range(0));
    const auto block = static_cast<int32_t>(state.range(1));
    EngineRig rig(configuration, rate, block, widest);
    for (auto _ : state) {
        rig.processBlock();
        benchmark::DoNotOptimize(rig.output());
    }
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * block / rate, benchmark::Counter::kIsRate);
}

void registerConfigurations()
{
    for (const BenchConfigurationName& entry : benchConfigurations()) {
        const BenchConfiguration configuration = entry.configuration;
        benchmark::RegisterBenchmark(std::string(entry.name).c_str(),
                                     [configuration](benchmark::State& state) { runEngine(state, configuration); })
            ->ArgNames({"rate", "block"})
            ->ArgsProduct({{48000}, {32, 256, 4096}});
    }
    // The rates that size the lines and tables differently, and the frame loop built for
    // processors without AVX and for those without AVX2.
    benchmark::RegisterBenchmark("full", [](benchmark::State& state) { runEngine(state, BenchConfiguration::kFull); })
        ->ArgNames({"rate", "block"})
        ->ArgsProduct({{44100, 96000, 192000}, {256}});
    benchmark::RegisterBenchmark(
        "full-sse2", [](benchmark::State& state) { runEngine(state, BenchConfiguration::kFull, FrameLoopBuild::kSse2); })
        ->ArgNames({"rate", "block"})
        ->ArgsProduct({{48000}, {32, 256, 4096}});
    benchmark::RegisterBenchmark(
        "full-avx", [](benchmark::State& state) { runEngine(state, BenchConfiguration::kFull, FrameLoopBuild::kAvx); })
        ->ArgNames({"rate", "block"})
        ->ArgsProduct({{48000}, {32, 256, 4096}});
}

// The block that carries out a panic in the full configuration: it clears the tap state and
// every reverb buffer while passing audio through. Each timed iteration is one such block, after a
// second of running audio; worst_block_us is the slowest of them, budget_us one block's duration.
void flushBlock(benchmark::State& state)
{
    constexpr int32_t kBlock = 512;
    const auto rate = static_cast<float>(state.range(0));
    EngineRig rig(BenchConfiguration::kFull, rate, kBlock);
    double worst = 0.0;
    for (auto _ : state) {
        for (int32_t filled = 0; filled < static_cast<int32_t>(rate); filled += kBlock)
            rig.processBlock();
        rig.panic();
        const auto start = std::chrono::steady_clock::now();
        rig.processBlock();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        worst = std::max(worst, took.count());
    }
    state.counters["worst_block_us"] = worst * 1e6;
    state.counters["budget_us"] = kBlock / static_cast<double>(rate) * 1e6;
}

}  // namespace

BENCHMARK(flushBlock)->Arg(48000)->Arg(192000)->UseManualTime()->Iterations(50);

int main(int argc, char** argv)
{
    registerConfigurations();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
