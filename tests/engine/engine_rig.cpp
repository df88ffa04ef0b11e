#include "engine_rig.h"

#include <algorithm>
#include <cmath>

EngineRig::EngineRig(float rate, uint32_t mxcsrMask) : sampleRate(rate)
{
    engine = std::make_unique<Engine>(*params, host, mxcsrMask);
    engine->resume();
    engine->setSampleRate(rate);
    engine->resume();
}

StereoBuffer EngineRig::process(const StereoBuffer& input, int32_t blockSize)
{
    StereoBuffer output(input.frames());
    for (size_t at = 0; at < input.frames(); at += static_cast<size_t>(blockSize)) {
        const auto frames = static_cast<int32_t>(std::min(static_cast<size_t>(blockSize), input.frames() - at));
        float* in[2] = {const_cast<float*>(input.left.data() + at), const_cast<float*>(input.right.data() + at)};
        float* out[2] = {output.left.data() + at, output.right.data() + at};
        engine->process(in, out, frames);
    }
    return output;
}

void EngineRig::settle(double seconds)
{
    process(StereoBuffer(static_cast<size_t>(seconds * sampleRate)), 512);
}

void setQuietMix(EngineParams& p)
{
    p.power.store(1.0f);
    p.masterTargets.store(0, 1.0f);  // input gain
    p.masterTargets.store(1, 1.0f);  // wet
    p.masterTargets.store(2, 0.0f);  // dry
    p.masterTargets.store(3, 0.0f);  // reverb amount
    p.tapOn.fill(0.0f);
    p.tapOnGains.fill(0.0f);
    p.upperTapsActive.store(false);
    p.multiFbActive.store(false);
    p.tapGains.fill(1.0f);
    p.tapWidthDirect.fill(2.0f);
    p.tapWidthCross.fill(0.0f);
    p.tapBalanceTargetLeft.fill(0.5f);
    p.tapBalanceTargetRight.fill(0.5f);
    p.tapSendGains.fill(0.0f);
    p.tapKeepGains.fill(1.0f);
    p.tapFilterWet.fill(0.0f);
    p.tapFilterDry.fill(1.0f);
    p.tapCutoff.fill(1000.0f);
    p.tapFilterQ.fill(0.70710677f);
    p.tapFilterGain.fill(1.0f);
    p.tapFilterRootGain.fill(std::sqrt(2.0f));
    p.tapLfoDepth.fill(0.0f);
    p.tapEnvDepth.fill(0.0f);
    p.tapDriveCurve.fill(1.0f);
    p.tapDrivePreWet.fill(0.0f);
    p.tapDrivePreDry.fill(1.0f);
    p.tapDrivePostWet.fill(0.0f);
    p.tapDrivePostDry.fill(1.0f);
    p.lfoWave.store(kWaveOff);
    p.reverbActive.store(0.0f);
    p.timingMode.store(kTimingTime);
}

void playTap(EngineParams& p, int tap, int32_t delaySamples)
{
    p.tapOn.store(tap, 1.0f);
    p.tapOnGains.store(tap, 1.0f);
    p.tapDelaySamples.store(tap, delaySamples);
    if (tap >= 4)
        p.upperTapsActive.store(true);
}

void setTapFilter(EngineParams& p, int tap, int32_t code, float cutoff, float q, float gain)
{
    p.tapFilterCode.store(tap, code);
    p.tapCutoff.store(tap, cutoff);
    p.tapFilterQ.store(tap, q);
    p.tapFilterGain.store(tap, gain);
    p.tapFilterRootGain.store(tap, std::sqrt(2.0f * gain));
    p.tapFilterWet.store(tap, 1.0f);
    p.tapFilterDry.store(tap, 0.0f);
    p.requests.tapFilterGainJump.fetchOr(1u << tap);
    p.requests.tapFilterReset.fetchOr(1u << tap);
}

void setTapDrive(EngineParams& p, int tap, bool pre, float knee)
{
    p.tapDriveCurve.store(tap, knee);
    p.tapDrivePreWet.store(tap, pre ? 1.0f : 0.0f);
    p.tapDrivePreDry.store(tap, pre ? 0.0f : 1.0f);
    p.tapDrivePostWet.store(tap, pre ? 0.0f : 1.0f);
    p.tapDrivePostDry.store(tap, pre ? 1.0f : 0.0f);
}

void setLfo(EngineParams& p, int32_t wave, float frequency, float sampleRate, float phaseOffset)
{
    p.lfoWave.store(wave);
    p.lfoFrequency.store(frequency);
    p.lfoPhaseStep.store(frequency * 2.0f * 3.14159265f / sampleRate);
    p.lfoPhaseOffset.store(phaseOffset);
    p.requests.lfoPhaseOffsetChanged.exchange(true);
}

StereoBuffer impulse(size_t frames, size_t at, float height)
{
    StereoBuffer buffer(frames);
    buffer.left[at] = buffer.right[at] = height;
    return buffer;
}

size_t peakIndex(const std::vector<float>& channel)
{
    size_t best = 0;
    for (size_t i = 1; i < channel.size(); ++i) {
        if (std::fabs(channel[i]) > std::fabs(channel[best]))
            best = i;
    }
    return best;
}
