// One configuration of the engine (engine_rig.h) for a fixed number of frames, for a tool that
// counts instructions: tools/bench-instructions.sh runs it under callgrind, collecting only inside
// measuredBlocks, and divides the count by the frames printed here.
//   zeq_bench_instructions CONFIGURATION BLOCK [SECONDS] [--sse2 | --avx]
// --sse2 and --avx run the frame loop built for processors without AVX or without AVX2.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine_rig.h"

namespace {

constexpr float kRate = 48000.0f;

[[gnu::noinline]] void measuredBlocks(EngineRig& rig, int64_t blocks)
{
    for (int64_t n = 0; n < blocks; ++n)
        rig.processBlock();
}

int usage()
{
    std::fprintf(stderr, "usage: zeq_bench_instructions CONFIGURATION BLOCK [SECONDS] [--sse2 | --avx]\nconfigurations:");
    for (const BenchConfigurationName& entry : benchConfigurations())
        std::fprintf(stderr, " %.*s", static_cast<int>(entry.name.size()), entry.name.data());
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    const std::optional<BenchConfiguration> configuration = benchConfigurationNamed(argv[1]);
    const long block = std::strtol(argv[2], nullptr, 10);
    const double seconds = argc > 3 && argv[3][0] != '-' ? std::strtod(argv[3], nullptr) : 1.0;
    const std::string_view last = argv[argc - 1];
    const FrameLoopBuild widest = last == "--sse2"  ? FrameLoopBuild::kSse2
                                  : last == "--avx" ? FrameLoopBuild::kAvx
                                                    : FrameLoopBuild::kAvx2;
    if (!configuration || block < 1 || block > 65536 || !(seconds > 0.0 && seconds <= 600.0))
        return usage();

    EngineRig rig(*configuration, kRate, static_cast<int32_t>(block), widest);
    const auto blocks = static_cast<int64_t>(seconds * kRate / static_cast<double>(block) + 0.5);
    measuredBlocks(rig, blocks);
    std::printf("frames %lld\n", static_cast<long long>(blocks * block));
    return 0;
}
