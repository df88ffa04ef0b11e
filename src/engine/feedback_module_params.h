// The master feedback module: gain, panning, its filter and the filter's modulation, its drive.
#pragma once

#include <cstdint>

#include "filter_type_applied.h"
#include "shared_value.h"

// The order matters: the feedback module takes codes 0 to 2 as its state-variable paths and 3 or
// above as the biquad, whose case 3 is low-pass, 4 band-pass and any other high-pass.
enum FeedbackFilterType : int32_t { kFbSVFLP, kFbSVFBP, kFbSVFHP, kFbBiquadLP, kFbBiquadBP, kFbBiquadHP };

enum SvfOutput : int32_t { kSvfLow = 0, kSvfBand = 1, kSvfHigh = 2 };

struct FeedbackModuleParams {
    SharedFloat feedbackGainValue;
    MasterLanes feedbackGains;
    SharedFloat feedbackPanLValue, feedbackPanRValue, feedbackLinkPanValue;
    MasterLanes feedbackPanMatrix;
    SharedFloat feedbackTypeValue;
    SharedInt feedbackFilterType;
    SharedInt feedbackSvfOutput;                      // SvfOutput
    SharedFloat feedbackCutoffValue, feedbackCutoff;  // cutoff in Hz
    SharedFloat feedbackResoValue;
    // Damping for the state-variable types and Q for the biquads, as the module's settings read
    // it.
    MasterLanes feedbackFilterQ;
    SharedFloat feedbackSourceValue, feedbackDepthValue, feedbackModDepth, feedbackLfoDepth, feedbackEnvDepth;
    SharedFloat feedbackFilterOn;
    SharedFloat feedbackSaturationValue;
    MasterLanes feedbackDriveCurve;
    SharedFloat feedbackDriveOn;
};
