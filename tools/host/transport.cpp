/*
 * Builds the time info answered to audioMasterGetTime from the settings and the current sample
 * position.
 */
#include "transport.h"

namespace zeqhost {

const VstTimeInfo* Transport::timeInfo()
{
    if (!settings_.answersTime)
        return nullptr;
    info_ = VstTimeInfo{};
    info_.samplePos = samplePos_;
    info_.sampleRate = sampleRate_;
    info_.tempo = settings_.tempo;
    // Quarter notes elapsed: 22050 samples at 44100 Hz and 120 BPM add 1.0 to startPpq.
    info_.ppqPos = settings_.startPpq + samplePos_ / sampleRate_ * settings_.tempo / 60.0;
    info_.flags = kVstTempoValid | kVstPpqPosValid | kVstTransportPlaying;
    return &info_;
}

}  // namespace zeqhost
