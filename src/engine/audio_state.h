// Everything the per-sample loop keeps from sample to sample. Only the audio thread touches it,
// except while the block gate is closed and idle (sample rate, resume, suspend, destruction).
// Eight-lane blocks hold taps 1-4 in lanes 0-3 and taps 5-8 in lanes 4-7.
#pragma once

#include <cstdint>

#include "envelope_follower.h"
#include "lfo.h"
#include "master_feedback.h"
#include "tap_filter.h"

struct alignas(16) AudioState {
    // Input gain, wet gain, dry gain, reverb amount, each following its target.
    alignas(16) float masterSmoothed[4] = {};

    // Rate-dependent coefficients (resume), four equal lanes each.
    alignas(16) float smoothPole[4] = {};
    alignas(16) float smoothGain[4] = {};
    alignas(16) float fastSmoothPole[4] = {};
    alignas(16) float fastSmoothGain[4] = {};
    alignas(16) float fadeStep[4] = {};
    int32_t fadeHold = 0;

    // Tap chain.
    alignas(16) float tapGainsNow[8] = {};
    alignas(16) float balanceLeftNow[8] = {};
    alignas(16) float balanceRightNow[8] = {};
    alignas(16) float fadeGains[8] = {};
    int32_t fadeCounter = 0;
    alignas(16) float tapReadLeft[8] = {};   // each tap's read after the fade, before its gain
    alignas(16) float tapReadRight[8] = {};

    // Tap filters: cutoff and gains as the filters use them, memories per channel.
    alignas(16) float cutoffNow[8] = {};
    alignas(16) float filterGainNow[8] = {};
    alignas(16) float filterRootGainNow[8] = {};
    BiquadMemory filterLeft = {};
    BiquadMemory filterRight = {};

    // Feedback taken from each tap: its gain times its raw read (PRE, this sample) or times its
    // kept output (POST, written at the end of a sample for the next).
    alignas(16) float preFeedbackLeft[8] = {};
    alignas(16) float preFeedbackRight[8] = {};
    alignas(16) float postFeedbackLeft[8] = {};
    alignas(16) float postFeedbackRight[8] = {};
    MasterFeedbackState masterFeedback;

    // Modulation.
    Lfo lfo;
    EnvelopeFollower envelope;
    int32_t envelopeSource = 0;  // the last valid source code
    double lastSongPosition = 0.0;

    // Master signals of the current and the previous sample.
    float gainedInputLeft = 0.0f;
    float gainedInputRight = 0.0f;
    float prevOutLeft = 0.0f;
    float prevOutRight = 0.0f;

    // Line positions.
    int32_t writeIndex = 0;
    alignas(16) int32_t readIndex[8] = {};

    // The running state back to rest; smoothed values, coefficients and positions stay.
    void resetRunning(float lfoPhaseOffset);
    void zeroFilterMemories(int tap);
    void zeroFeedbackSignals();
};
