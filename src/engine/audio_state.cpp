/*
 * Clears the running memories of the per-sample state; resetRunning calls the two narrower clears,
 * which the block's request handling also calls on their own for one tap's filters or for the
 * feedback signals.
 */
#include "audio_state.h"

#include <algorithm>
#include <iterator>

void AudioState::resetRunning(float lfoPhaseOffset)
{
    // Fades at 1 leave every tap at full level right after a reset rather than fading in.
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
    for (BiquadMemory* memory : {&filterLeft, &filterRight})
        memory->x1[tap] = memory->x2[tap] = memory->y1[tap] = memory->y2[tap] = 0.0f;
}

// The PRE and POST signals and the master filter's memories; the smoothed cutoff stays.
void AudioState::zeroFeedbackSignals()
{
    for (float* lanes : {preFeedbackLeft, preFeedbackRight, postFeedbackLeft, postFeedbackRight})
        std::fill_n(lanes, 8, 0.0f);
    masterFeedback.zeroFilters();
}
