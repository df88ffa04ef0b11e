// An engine set up in one of the configurations that set its cost, fed block after block of
// noise. Both bench programs use it: the timed one and the one a counting tool runs. The host
// that answers nothing is nested here: the rig is all it serves.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_host.h"
#include "engine/engine_params.h"

enum class BenchConfiguration {
    kFourPlainTaps,           // taps 1-4, no filter, no drive
    kEightTapsStatic,         // eight taps with fixed filters and drives
    kEightTapsModulated,      // the same with the LFO and the envelope moving the cutoffs
    kEightTapsMasterModule,   // static taps, the master module with its filter and drive
    kModuleLegacySpring,      // static taps, the module and one reverb
    kModuleLegacyPlate,
    kModuleRefinedSpring,
    kModuleRefinedPlate,
    kFull,                    // modulated taps, the module and the refined plate
};

struct BenchConfigurationName {
    BenchConfiguration configuration;
    std::string_view name;
};

// Every configuration with the name the tools use for it.
std::span<const BenchConfigurationName> benchConfigurations();
std::optional<BenchConfiguration> benchConfigurationNamed(std::string_view name);

class EngineRig {
public:
    // Builds the engine at the rate, sets the configuration up and runs a second of audio, so that
    // every glide has come to rest before anything is measured.
    EngineRig(BenchConfiguration configuration, float sampleRate, int32_t blockSize,
              FrameLoopBuild widest = FrameLoopBuild::kAvx2);

    void processBlock();
    // The next block passes through and clears the engine.
    void panic() { engine->setPanic(true); }
    int32_t blockSize() const { return frames; }
    const float* output() const { return outLeft.data(); }

private:
    class IdleHost : public EngineHost {
    public:
        std::optional<double> hostTempo() override { return std::nullopt; }
        std::optional<double> hostSongPosition() override { return std::nullopt; }
        bool isPushingPreset() const override { return false; }
        void followedHostTempo(float, uint32_t) override {}
        void fittedTapDelay(int32_t, float, uint32_t) override {}
        uint32_t presetGeneration() const override { return 0; }
    };

    int32_t frames;
    std::unique_ptr<EngineParams> params = std::make_unique<EngineParams>();
    IdleHost host;
    std::unique_ptr<Engine> engine;
    std::vector<float> left, right, outLeft, outRight;
    float* ins[2];
    float* outs[2];
};
