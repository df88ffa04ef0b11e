/*
 * Implements the rig and the setting helpers the engine tests share. The rig owns a parameter
 * block, a fake host and an engine built over both, and brings the engine up with a resume, a
 * sample rate and a second resume. `process` feeds a whole buffer through the engine in fixed-size
 * blocks, each at its own offset into the input and output. The free helpers write engine values
 * straight into `EngineParams`, and where the engine must react at once (filter reset, gain jump,
 * LFO phase), they also raise a request flag.
 */
#include "engine_rig.h"

#include <algorithm>
#include <cmath>
#include <cstring>

EngineRig::EngineRig(float rate, uint32_t mxcsrMask) : sampleRate(rate)
{
    // `params` is declared before `engine`, so the parameter block already exists when the engine
    // takes a reference to it.
    engine = std::make_unique<Engine>(*params, host, mxcsrMask);
    // The first resume comes before any rate, as at a plugin's construction, and leaves the engine
    // not ready; the resume after `setSampleRate` fills the rate values and the tempo grid.
    engine->resume();
    engine->setSampleRate(rate);
    engine->resume();
}

StereoBuffer EngineRig::process(const StereoBuffer& input, int32_t blockSize)
{
    StereoBuffer output(input.frames());
    // `blockSize` must be positive: at zero, `at` never advances.
    for (size_t at = 0; at < input.frames(); at += static_cast<size_t>(blockSize)) {
        // Only the last block may be short: 4410 frames in blocks of 256 give 17 full blocks (4352
        // frames), then one of 58.
        const auto frames = static_cast<int32_t>(std::min(static_cast<size_t>(blockSize), input.frames() - at));
        // `Engine::process` takes non-const channel pointers, hence the casts on the input.
        float* in[2] = {const_cast<float*>(input.left.data() + at), const_cast<float*>(input.right.data() + at)};
        float* out[2] = {output.left.data() + at, output.right.data() + at};
        engine->process(in, out, frames);
    }
    return output;
}

void EngineRig::settle(double seconds)
{
    // The frame count is truncated: 0.5 s at 44100 Hz gives 22050 frames. The output is dropped;
    // only the engine's state matters.
    process(StereoBuffer(static_cast<size_t>(seconds * sampleRate)), 512);
}

void setQuietMix(EngineParams& p)
{
    p.master.power.store(1.0f);
    p.master.masterTargets.store(0, 1.0f);  // input gain
    p.master.masterTargets.store(1, 1.0f);  // wet
    p.master.masterTargets.store(2, 0.0f);  // dry
    p.master.masterTargets.store(3, 0.0f);  // reverb amount
    p.tapChain.tapOn.fill(0.0f);
    p.tapChain.tapOnGains.fill(0.0f);
    p.tapChain.upperTapsActive.store(false);
    p.routing.multiFbActive.store(false);
    p.tapChain.tapGains.fill(1.0f);
    p.tapChain.tapWidthDirect.fill(2.0f);
    p.tapChain.tapWidthCross.fill(0.0f);
    p.tapChain.tapBalanceTargetLeft.fill(0.5f);
    p.tapChain.tapBalanceTargetRight.fill(0.5f);
    p.reverb.tapSendGains.fill(0.0f);
    // A keep gain of one and a send of zero keep each tap's full signal out of the reverb.
    p.reverb.tapKeepGains.fill(1.0f);
    p.tapFilter.tapFilterWet.fill(0.0f);
    p.tapFilter.tapFilterDry.fill(1.0f);
    p.tapFilter.tapCutoff.fill(1000.0f);
    p.tapFilter.tapFilterQ.fill(0.70710677f);
    p.tapFilter.tapFilterGain.fill(1.0f);
    // With a gain factor of one, this is the same sqrt(2 G) that `setTapFilter` derives.
    p.tapFilter.tapFilterRootGain.fill(std::sqrt(2.0f));
    p.tapFilter.tapLfoDepth.fill(0.0f);
    p.tapFilter.tapEnvDepth.fill(0.0f);
    p.tapDrive.tapDriveCurve.fill(1.0f);
    p.tapDrive.tapDrivePreWet.fill(0.0f);
    p.tapDrive.tapDrivePreDry.fill(1.0f);
    p.tapDrive.tapDrivePostWet.fill(0.0f);
    p.tapDrive.tapDrivePostDry.fill(1.0f);
    p.lfo.lfoWave.store(kWaveOff);
    p.reverb.reverbActive.store(0.0f);
    // In TIME mode, a block asks the host for no tempo, and the delays from `playTap` stand as
    // written.
    p.timing.timingMode.store(kTimingTime);
}

void playTap(EngineParams& p, int tap, int32_t delaySamples)
{
    p.tapChain.tapOn.store(tap, 1.0f);
    p.tapChain.tapOnGains.store(tap, 1.0f);
    p.timing.tapDelaySamples.store(tap, delaySamples);
    // Zero-based taps 4 to 7 run only when the upper-tap flag is set.
    if (tap >= 4)
        p.tapChain.upperTapsActive.store(true);
}

void setTapFilter(EngineParams& p, int tap, int32_t code, float cutoff, float q, float gain)
{
    p.tapFilter.tapFilterCode.store(tap, code);
    p.tapFilter.tapCutoff.store(tap, cutoff);
    p.tapFilter.tapFilterQ.store(tap, q);
    p.tapFilter.tapFilterGain.store(tap, gain);
    // For G = 1.8 the root gain is sqrt(3.6), about 1.897.
    p.tapFilter.tapFilterRootGain.store(tap, std::sqrt(2.0f * gain));
    p.tapFilter.tapFilterWet.store(tap, 1.0f);
    p.tapFilter.tapFilterDry.store(tap, 0.0f);
    // There is one bit per tap, so tap 3 sets 0x8. `fetchOr` keeps bits that other taps still have
    // pending.
    p.requests.tapFilterGainJump.fetchOr(1u << tap);
    p.requests.tapFilterReset.fetchOr(1u << tap);
}

void setTapDrive(EngineParams& p, int tap, bool pre, float knee)
{
    p.tapDrive.tapDriveCurve.store(tap, knee);
    // In pre mode only the drive before the filter is wet; otherwise only the one after it is, so
    // the signal is driven exactly once.
    p.tapDrive.tapDrivePreWet.store(tap, pre ? 1.0f : 0.0f);
    p.tapDrive.tapDrivePreDry.store(tap, pre ? 0.0f : 1.0f);
    p.tapDrive.tapDrivePostWet.store(tap, pre ? 0.0f : 1.0f);
    p.tapDrive.tapDrivePostDry.store(tap, pre ? 1.0f : 0.0f);
}

void setLfo(EngineParams& p, int32_t wave, float frequency, float sampleRate, float phaseOffset)
{
    p.lfo.lfoWave.store(wave);
    p.lfo.lfoFrequency.store(frequency);
    // This is the phase step in radians per sample: 1.5 Hz at 44100 Hz gives about 2.137e-4.
    p.lfo.lfoPhaseStep.store(frequency * 2.0f * 3.14159265f / sampleRate);
    p.lfo.lfoPhaseOffset.store(phaseOffset);
    p.requests.lfoPhaseOffsetChanged.exchange(true);
}

StereoBuffer impulse(size_t frames, size_t at, float height)
{
    StereoBuffer buffer(frames);
    // `at` must be below `frames`.
    buffer.left[at] = buffer.right[at] = height;
    return buffer;
}

size_t peakIndex(const std::vector<float>& channel)
{
    size_t best = 0;
    // A later sample must be strictly larger to win, so ties keep the earlier index. An empty
    // channel returns 0.
    for (size_t i = 1; i < channel.size(); ++i) {
        if (std::fabs(channel[i]) > std::fabs(channel[best]))
            best = i;
    }
    return best;
}

bool sameBits(const std::vector<float>& a, const std::vector<float>& b)
{
    // `memcmp` compares bits, not values: a NaN matches an identical NaN, while +0 and -0 differ.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}
