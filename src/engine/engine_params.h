// Everything the parameter model hands to the audio code, and the values the audio code
// hands back (tempo, delays, meters), one section per parameter family. Written by whichever
// thread applies a parameter, read by the audio thread once per block; every field is a
// relaxed atomic.
//
// Per-tap arrays hold tap i (user tap i+1) at index i. "Value" fields are engine values
// as passed; the rest are derived targets, codes and references.
#pragma once

#include "engine_frame.h"
#include "engine_requests.h"
#include "envelope_params.h"
#include "feedback_module_params.h"
#include "lfo_params.h"
#include "master_params.h"
#include "reverb_params.h"
#include "routing_params.h"
#include "tap_chain_params.h"
#include "tap_drive_params.h"
#include "tap_filter_params.h"
#include "timing_params.h"

struct EngineParams {
    MasterParams master;
    ReverbParams reverb;
    TapChainParams tapChain;
    TapFilterParams tapFilter;
    TapDriveParams tapDrive;
    FeedbackModuleParams feedbackModule;
    LfoParams lfo;
    EnvelopeParams envelope;
    TimingParams timing;
    RoutingParams routing;
    EngineFrame frame;
    EngineRequests requests;
};

// The values a freshly built effect starts from, before its first preset is pushed.
void setConstructionValues(EngineParams& params);
