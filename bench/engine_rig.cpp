/*
 * Builds each bench configuration by storing fixed values into the engine's parameters, then
 * drives the engine over one reused block of noise. configure() sets the taps first. It then adds
 * the master module and the reverb, but only for configurations past the three tap-only ones, and
 * these later steps can overwrite tap values set earlier. The rig constructor sets the rate,
 * configures, picks the frame loop, fills the input and runs about a second of blocks before
 * returning.
 */
#include "engine_rig.h"

#include <algorithm>
#include <iterator>

namespace {

// This order is the order benchConfigurations() hands out and the timed bench registers;
// benchConfigurationNamed() matches these strings exactly, so renaming one changes what the tools
// must be given.
constexpr BenchConfigurationName kNames[] = {
    {BenchConfiguration::kFourPlainTaps, "four-plain-taps"},
    {BenchConfiguration::kEightTapsStatic, "eight-taps-static"},
    {BenchConfiguration::kEightTapsModulated, "eight-taps-modulated"},
    {BenchConfiguration::kEightTapsMasterModule, "eight-taps-module"},
    {BenchConfiguration::kModuleLegacySpring, "module-legacy-spring"},
    {BenchConfiguration::kModuleLegacyPlate, "module-legacy-plate"},
    {BenchConfiguration::kModuleRefinedSpring, "module-refined-spring"},
    {BenchConfiguration::kModuleRefinedPlate, "module-refined-plate"},
    {BenchConfiguration::kFull, "full"},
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
    // Delays step by 3000 samples: tap 0 reads 4000 samples back, tap 7 reads 25000.
    p.timing.tapDelaySamples.store(tap, 4000 + 3000 * tap);
    p.tapFilter.tapCutoff.store(tap, 500.0f + 1000.0f * tap);
    p.tapFilter.tapFilterQ.store(tap, 2.0f);
    p.tapFilter.tapFilterGain.store(tap, 2.0f);
    p.tapFilter.tapFilterRootGain.store(tap, 2.0f);
    p.tapFilter.tapFilterCode.store(tap, tap + 1);
    p.tapFilter.tapFilterWet.store(tap, filterAndDrive ? 1.0f : 0.0f);
    p.tapFilter.tapFilterDry.store(tap, filterAndDrive ? 0.0f : 1.0f);
    p.tapDrive.tapDriveCurve.store(tap, 0.7f);
    // With filterAndDrive, odd taps take the PRE drive and even taps the POST drive, each wet/dry
    // pair summing to 1; without it every filter and drive stays fully dry.
    p.tapDrive.tapDrivePreWet.store(tap, filterAndDrive && tap % 2 ? 1.0f : 0.0f);
    p.tapDrive.tapDrivePreDry.store(tap, filterAndDrive && tap % 2 ? 0.0f : 1.0f);
    p.tapDrive.tapDrivePostWet.store(tap, filterAndDrive && tap % 2 == 0 ? 1.0f : 0.0f);
    p.tapDrive.tapDrivePostDry.store(tap, filterAndDrive && tap % 2 == 0 ? 0.0f : 1.0f);
}

void configureTaps(EngineParams& p, int taps, bool filterAndDrive, bool modulated, float rate)
{
    p.master.power.store(1.0f);
    p.master.masterTargets.store(0, 1.0f);
    p.master.masterTargets.store(1, 0.8f);
    p.master.masterTargets.store(2, 0.5f);
    for (int tap = 0; tap < taps; ++tap)
        setTap(p, tap, filterAndDrive);
    // Only the eight-tap setups turn the upper taps on; four-plain-taps leaves taps 4-7 unset
    // here.
    p.tapChain.upperTapsActive.store(taps == 8);
    // The LFO stays off unless modulated; the phase step makes 3 cycles a second, about 0.000393
    // radians per sample at 48000.
    p.lfo.lfoWave.store(kWaveOff);
    if (modulated) {
        p.lfo.lfoWave.store(kWaveSine);
        p.lfo.lfoPhaseStep.store(2.0f * 3.14159265f * 3.0f / rate);
        p.lfo.lfoPhaseOffset.store(0.6f);
        p.envelope.envelopeSource.store(kEnvelopeFromInput);
        p.envelope.envelopeFastCoef.store(0.002f);
        p.envelope.envelopeSlowCoef.store(0.0002f);
        // Depths go to all eight taps whatever the tap count, and the taps alternate LFO source 0
        // and 1.
        for (int tap = 0; tap < 8; ++tap) {
            p.tapFilter.tapLfoDepth.store(tap, 0.5f);
            p.tapFilter.tapEnvDepth.store(tap, 0.3f);
            p.tapFilter.tapLfoSource.store(tap, tap % 2);
        }
    }
}

// Polyrepeat at tap 1's raw read through the state-variable band-pass and the drive, each tap
// feeding back 30 % PRE or POST.
void configureMasterModule(EngineParams& p)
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
        // Even taps feed back PRE, odd taps POST.
        p.routing.tapFeedbackSource.store(tap, tap % 2 ? kFeedbackPost : kFeedbackPre);
    }
}

// ReverbAlgorithm: legacy spring, legacy plate, refined spring, refined plate.
void configureReverb(EngineParams& p, Engine& engine, int32_t algorithm)
{
    p.reverb.reverbActive.store(1.0f);
    p.reverb.reverbOutMode.store(0.0f);
    // Bit 0 of the algorithm picks the type and 2 or more sets the variation: 3 gives type 1 with
    // variation 1.
    p.reverb.reverbType.store(algorithm % 2 ? 1.0f : 0.0f);
    p.reverb.reverbVariation.store(algorithm >= 2 ? 1.0f : 0.0f);
    p.reverb.reverbDamping.store(0.4f);
    p.master.masterTargets.store(3, 0.6f);
    for (int tap = 0; tap < kTapCount; ++tap) {
        p.reverb.tapSendGains.store(tap, 0.4f);
        // These overwrite the 1.0 keep gain that setTap stored, so the reverb must be configured
        // after the taps.
        p.reverb.tapKeepGains.store(tap, 0.6f);
    }
    engine.setupReverb();
}

// Maps a configuration to the algorithm index configureReverb takes; kFull reuses the refined
// plate, while the master-module and tap-only configurations get none.
std::optional<int32_t> reverbOf(BenchConfiguration configuration)
{
    switch (configuration) {
    case BenchConfiguration::kModuleLegacySpring: return 0;
    case BenchConfiguration::kModuleLegacyPlate: return 1;
    case BenchConfiguration::kModuleRefinedSpring: return 2;
    case BenchConfiguration::kModuleRefinedPlate:
    case BenchConfiguration::kFull: return 3;
    default: return std::nullopt;
    }
}

void configure(EngineParams& p, Engine& engine, BenchConfiguration configuration, float rate)
{
    using enum BenchConfiguration;
    const bool modulated = configuration == kEightTapsModulated || configuration == kFull;
    if (configuration == kFourPlainTaps)
        configureTaps(p, 4, false, false, rate);
    else
        configureTaps(p, 8, true, modulated, rate);
    // The three tap-only configurations stop here; every other one gets the master module, and
    // reverbOf decides the reverb.
    if (configuration == kFourPlainTaps || configuration == kEightTapsStatic || configuration == kEightTapsModulated)
        return;
    configureMasterModule(p);
    if (const std::optional<int32_t> algorithm = reverbOf(configuration))
        configureReverb(p, engine, *algorithm);
}

}  // namespace

std::span<const BenchConfigurationName> benchConfigurations()
{
    return kNames;
}

std::optional<BenchConfiguration> benchConfigurationNamed(std::string_view name)
{
    const auto* found = std::find_if(std::begin(kNames), std::end(kNames), [&](const auto& n) { return n.name == name; });
    if (found == std::end(kNames))
        return std::nullopt;
    return found->configuration;
}

// Members initialise in declaration order, so params and host exist before engine takes them; ins
// and outs point into vectors that are never resized afterwards.
EngineRig::EngineRig(BenchConfiguration configuration, float rate, int32_t blockSize, FrameLoopBuild widest)
    : frames(blockSize), engine(std::make_unique<Engine>(*params, host, 0x8840)), left(blockSize), right(blockSize),
      outLeft(blockSize), outRight(blockSize), ins{left.data(), right.data()}, outs{outLeft.data(), outRight.data()}
{
    engine->resume();
    engine->setSampleRate(rate);
    engine->resume();
    configure(*params, *engine, configuration, rate);
    engine->chooseTapChain(widest);
    // One noise block is made once and fed to every processBlock: the top 24 bits of each state,
    // scaled by 2^-24 and shifted, lie in [-0.5, 0.5), and the right channel is 0.7 times the
    // left.
    uint32_t noise = 1;
    for (int32_t n = 0; n < blockSize; ++n) {
        noise = noise * 1664525u + 1013904223u;
        left[n] = static_cast<float>(noise >> 8) / 16777216.0f - 0.5f;
        right[n] = 0.7f * left[n];
    }
    // Settling runs whole blocks until at least rate frames have passed: 48000 frames at a block
    // of 4096 runs 12 blocks, 49152 frames.
    for (int32_t settled = 0; settled < static_cast<int32_t>(rate); settled += blockSize)
        processBlock();
}

void EngineRig::processBlock()
{
    // Each call overwrites outLeft and outRight with one block of frames.
    engine->process(ins, outs, frames);
}
