// Changes the effect reports to its editor from any thread (host, audio, GUI). Nothing here
// touches a control: the editor's idle, on the GUI thread, takes the pending work and applies it.
#pragma once

#include <atomic>
#include <bitset>
#include <cstdint>

#include "model/param_tag.h"

class EditorNotifications {
public:

    void markTag(int32_t tag)
    {
        if (tag < 0 || tag >= kTagCount)
            return;
        words[tag / 64].fetch_or(uint64_t{1} << (tag % 64), std::memory_order_release);
    }

    // The tags marked since the last call, cleared as they are taken.
    std::bitset<kTagCount> takeDirtyTags()
    {
        std::bitset<kTagCount> taken;
        for (int w = 0; w < kWords; ++w) {
            const uint64_t bits = words[w].exchange(0, std::memory_order_acq_rel);
            for (int b = 0; b < 64 && w * 64 + b < kTagCount; ++b) {
                if (bits & (uint64_t{1} << b))
                    taken.set(static_cast<size_t>(w * 64 + b));
            }
        }
        return taken;
    }

    std::atomic<float> tempoDisplayValue{-1.0f};  // the last tempo to show; -1 when none is pending
    std::atomic<bool> delayGraphPending{false};
    std::atomic<bool> modFreqDisplayPending{false};
    std::atomic<uint32_t> lastControllerTick{0};

private:
    static constexpr int kWords = (kTagCount + 63) / 64;
    std::atomic<uint64_t> words[kWords] = {};
};
