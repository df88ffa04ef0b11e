// The engine values one block works with, copied from the shared parameter block at its start
// into plain aligned lanes and brought into the ranges the designs allow: a value that is not a
// number, or outside what any parameter can give, never reaches a filter, a table or a divisor.
#pragma once

#include <cstdint>

#include "master_feedback.h"
#include "tap_filter.h"

struct EngineParams;

struct alignas(16) BlockTargets {
    alignas(16) float master[4];  // input gain, wet gain, dry gain, reverb amount

    alignas(16) float tapGains[8];
    alignas(16) float widthDirect[8];
    alignas(16) float widthCross[8];
    alignas(16) float balanceLeft[8];
    alignas(16) float balanceRight[8];
    alignas(16) float onGains[8];
    alignas(16) float sendGains[8];
    alignas(16) float keepGains[8];

    alignas(16) float cutoff[8];
    alignas(16) float lfoDepth[8];
    alignas(16) float envDepth[8];
    alignas(16) float lfoSecond[8];  // 1 where the tap follows LFO output 2, else 0
    alignas(16) float filterGain[8];
    alignas(16) float rootGain[8];
    alignas(16) float filterWet[8];
    alignas(16) float filterDry[8];
    FilterDesign design;  // with Q
    // The code and Q each tap's design was last made for; none at first.
    int32_t designCode[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    float designQ[8] = {};

    alignas(16) float driveCurve[8];
    alignas(16) float drivePreWet[8];
    alignas(16) float drivePreDry[8];
    alignas(16) float drivePostWet[8];
    alignas(16) float drivePostDry[8];

    // Feedback routing as weights: 1 where tap i's own feedback, or its share of the MultiTap
    // sum, is its PRE or its POST signal, else 0.
    alignas(16) float tapFeedbackGains[8];
    alignas(16) float ownFromPre[8];
    alignas(16) float ownFromPost[8];
    alignas(16) float sumFromPre[8];
    alignas(16) float sumFromPost[8];
    float masterFromSelectedTap;  // 1: the selected tap's raw read; 0: the MultiTap sums
    int32_t feedbackSourceTap;    // 0..7
    bool feedbackActive;
    MasterFeedbackSettings masterFeedback;

    int32_t lfoWave;
    float lfoPhaseStep;
    float lfoPhaseOffset;
    float envelopeFast, envelopeSlow;
    int32_t envelopeSource;  // 0..9, or -1 when the stored code is none of them
    bool reverbActive;
    bool reverbOutMode;  // on the output rather than fed by the tap sends
};

void snapshotTargets(const EngineParams& params, BlockTargets& targets);
