// The tap filters and the modulation of their cutoff.
#pragma once

#include <cstdint>

#include "filter_type_applied.h"
#include "shared_value.h"

enum TapFilterCode : int32_t {
    kFilterLowpass = 0,
    kFilterBandpass = 1,
    kFilterHighpass = 2,
    kFilterPeakCut = 3,
    kFilterPeakBoost = 4,
    kFilterLowShelfBoost = 5,
    kFilterLowShelfCut = 6,
    kFilterHighShelfBoost = 7,
    kFilterHighShelfCut = 8,
};

enum TapFilterType : int32_t { kTapLPF, kTapBPF, kTapHPF, kTapPEAK, kTapLSHB, kTapLSHC, kTapHSHB, kTapHSHC };

// Which of the LFO's two outputs a tap's cutoff follows.
enum LfoOutput : int32_t { kLfoOut1 = 0, kLfoOut2 = 1 };

struct TapFilterParams {
    TapLanes tapFilterTypeValue;
    TapInts tapFilterTypeApplied;
    TapInts tapFilterCode;
    TapLanes tapCutoffValue, tapCutoff;  // cutoff in Hz
    TapLanes tapResoValue, tapFilterQ;
    TapLanes tapFilterGainValue, tapFilterGain, tapFilterRootGain;
    TapLanes tapFilterOn, tapFilterWet, tapFilterDry;

    // Cutoff modulation.
    TapLanes tapSourceValue, tapDepthValue, tapModDepth, tapLfoDepth, tapEnvDepth;
    TapLanes tapPhaseFilter;
    TapInts tapLfoSource;  // LfoOutput
};
