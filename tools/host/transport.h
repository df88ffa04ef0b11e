// The host's transport: what it answers to audioMasterGetTime, moved on after every block.
#pragma once

#include <cstdint>

#include "vst/vst_time_info.h"

namespace zeqhost {

struct TransportSettings {
    bool answersTime = true;  // false: audioMasterGetTime answers null
    double tempo = 120.0;     // beats per minute
    double startPpq = 0.0;    // quarter notes at sample 0
};

class Transport {
public:
    explicit Transport(const TransportSettings& settings) : settings_(settings) {}

    void setSampleRate(double rate) { sampleRate_ = rate; }
    void advance(int32_t frames) { samplePos_ += frames; }
    double samplePosition() const { return samplePos_; }

    // The position at the start of the current block, or null when the host answers no time.
    // Points into this object and stays valid until the next call.
    const VstTimeInfo* timeInfo();

private:
    TransportSettings settings_;
    double sampleRate_ = 44100.0;
    double samplePos_ = 0.0;
    VstTimeInfo info_{};
};

}  // namespace zeqhost
