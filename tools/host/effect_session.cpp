/*
 * Runs a plug-in's processReplacing in blocks, holding its input and output buffers. The
 * constructor checks what processing needs, sizes one zeroed buffer of blockSize floats per
 * channel, and tells the host context and then the plug-in the rate and block size before
 * switching it on and starting processing. The destructor stops processing and switches the
 * plug-in off, in the reverse order. process takes stereo in and gives stereo out, whatever
 * channel counts the plug-in has.
 */
#include "effect_session.h"

#include <algorithm>
#include <stdexcept>

#include "host_context.h"
#include "hosted_plugin.h"
#include "vst/opcodes.h"

namespace zeqhost {

namespace {

void allocateChannels(std::vector<std::vector<float>>& channels, std::vector<float*>& pointers, int32_t count,
                      int32_t frames)
{
    // A negative count gives no channels.
    channels.assign(static_cast<std::size_t>(std::max(count, 0)), std::vector<float>(frames, 0.0f));
    pointers.clear();
    // The pointers stay valid because the channel vectors are not resized after this.
    for (auto& channel : channels)
        pointers.push_back(channel.data());
}

}  // namespace

EffectSession::EffectSession(HostedPlugin& plugin, double sampleRate, int32_t blockSize)
    : plugin_(plugin), blockSize_(blockSize)
{
    AEffect& effect = plugin_.effect();
    if (!(effect.flags & effFlagsCanReplacing) || !effect.processReplacing)
        throw std::runtime_error("the plug-in does not offer processReplacing");
    if (effect.numOutputs < 1)
        throw std::runtime_error("the plug-in has no outputs");
    if (blockSize < 1)
        throw std::runtime_error("the block size must be at least 1");
    allocateChannels(inputs_, inputPointers_, effect.numInputs, blockSize);
    allocateChannels(outputs_, outputPointers_, effect.numOutputs, blockSize);

    plugin_.host().setSampleRate(sampleRate);
    plugin_.host().setBlockSize(blockSize);
    plugin_.dispatch(effSetSampleRate, 0, 0, nullptr, static_cast<float>(sampleRate));
    plugin_.dispatch(effSetBlockSize, 0, blockSize);
    plugin_.dispatch(effMainsChanged, 0, 1);
    plugin_.dispatch(effStartProcess);
}

EffectSession::~EffectSession()
{
    plugin_.dispatch(effStopProcess);
    plugin_.dispatch(effMainsChanged, 0, 0);
}

void EffectSession::applySets(std::span<const ParameterSet> sets)
{
    refuseSetsOutside(sets, plugin_.effect().numParams);
    for (const ParameterSet& set : sets)
        plugin_.setParameter(set.index, set.value);
}

void EffectSession::process(const float* left, const float* right, float* outLeft, float* outRight,
                            int32_t frames)
{
    // The buffers hold only blockSize frames: with a block size of 512, a call with 600 frames
    // processes and writes 512, and a negative count processes none.
    frames = std::clamp(frames, 0, blockSize_);
    for (std::size_t channel = 0; channel < inputs_.size(); ++channel)
        std::copy_n(channel % 2 == 0 ? left : right, frames, inputs_[channel].begin());

    plugin_.host().claimAudioThread();
    AEffect& effect = plugin_.effect();
    effect.processReplacing(&effect, inputPointers_.data(), outputPointers_.data(), frames);
    plugin_.host().advance(frames);

    std::copy_n(outputs_[0].begin(), frames, outLeft);
    // A plug-in with one output gives that output on both sides.
    std::copy_n(outputs_[outputs_.size() > 1 ? 1 : 0].begin(), frames, outRight);
}

}  // namespace zeqhost
