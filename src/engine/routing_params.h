// Feedback routing: per-tap amounts and sources, the taps sent to the master feedback module,
// the feedback mode, the selected tap and the module's switch.
#pragma once

#include <cstdint>

#include "shared_value.h"

enum FeedbackMode : int32_t { kModePolyrepeat = 0, kModeMultiTap = 1, kModeMultiFB = 2 };

// What a tap's feedback reference points at (the per-tap signals are written by the audio code).
enum FeedbackSource : int32_t { kFeedbackSilent = 0, kFeedbackPre = 1, kFeedbackPost = 2 };

// The master feedback module's input: the summed MultiTap sources, or the selected tap's read.
enum MasterFeedbackSource : int32_t { kMasterFromMultiTapSum = 0, kMasterFromSelectedTap = 1 };

struct RoutingParams {
    TapLanes tapFeedbackAmount, tapToFeedback, tapFeedbackGains, tapFeedbackPost;
    SharedInt firstFeedbackTap;
    TapInts tapFeedbackSource;       // FeedbackSource: what tap i feeds back into its own line
    TapInts multiTapSource;          // FeedbackSource: what tap i adds to the MultiTap sum
    SharedInt masterFeedbackSource;  // MasterFeedbackSource
    SharedFloat feedbackMode;
    Shared<bool> multiFbActive{false};
    SharedFloat feedbackSelect, feedbackSelectKept;
    SharedInt feedbackSourceTap;
    SharedFloat feedbackActive;
};
