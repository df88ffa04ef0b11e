#include "audio_state.h"

#include <algorithm>
#include <iterator>

void AudioState::resetRunning(float lfoPhaseOffset)
{
    std::fill(std::begin(fadeGains), std::end(fadeGains), 1.0f);
    std::fill(std::begin(tapReadLeft), std::end(tapReadLeft), 0.0f);
    std::fill(std::begin(tapReadRight), std::end(tapReadRight), 0.0f);
    for (int tap = 0; tap < 8; ++tap)
        zeroFilterMemories(tap);
    zeroFeedbackSignals();
    envelope.reset();
    lfo.reset(lfoPhaseOffset);
    gainedInputLeft = gainedInputRight = 0.0f;
    prevOutLeft = prevOutRight = 0.0f;
}

void AudioState::zeroFilterMemories(int tap)
{
    const int group = tap / 4;
    const int lane = tap % 4;
    for (BiquadMemory* memory : {&filterLeft[group], &filterRight[group]})
        memory->x1[lane] = memory->x2[lane] = memory->y1[lane] = memory->y2[lane] = 0.0f;
}

// The PRE and POST signals and the master filter's memories; the smoothed cutoff stays.
void AudioState::zeroFeedbackSignals()
{
    for (float* lanes : {preFeedbackLeft, preFeedbackRight, postFeedbackLeft, postFeedbackRight})
        std::fill_n(lanes, 8, 0.0f);
    masterFeedback.zeroFilters();
}
