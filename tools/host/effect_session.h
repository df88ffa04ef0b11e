// The processing state a host puts a plug-in in: rate and block size set, mains on, process
// started; undone in reverse when the session ends. Blocks go through processReplacing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "parameter_set.h"

namespace zeqhost {

class HostedPlugin;

class EffectSession {
public:
    // Throws std::runtime_error when the plug-in cannot process replacing or has no outputs.
    EffectSession(HostedPlugin& plugin, double sampleRate, int32_t blockSize);
    ~EffectSession();
    EffectSession(const EffectSession&) = delete;
    EffectSession& operator=(const EffectSession&) = delete;

    int32_t blockSize() const { return blockSize_; }

    // Sets nothing and throws UsageError when any index is outside the plug-in's parameters.
    void applySets(std::span<const ParameterSet> sets);

    // One block of at most blockSize() frames. Every input channel of the plug-in reads `left`
    // or `right` in turn; a mono plug-in output is copied to both sides.
    void process(const float* left, const float* right, float* outLeft, float* outRight, int32_t frames);

private:
    HostedPlugin& plugin_;
    int32_t blockSize_;
    std::vector<std::vector<float>> inputs_;
    std::vector<std::vector<float>> outputs_;
    std::vector<float*> inputPointers_;
    std::vector<float*> outputPointers_;
};

}  // namespace zeqhost
