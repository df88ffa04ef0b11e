// The master feedback module's parameters: gain, panning, its filter (state-variable or biquad),
// the filter's modulation and its drive. Its routing is the routing family's.
#pragma once

#include <cstdint>

#include "conversion.h"
#include "engine/engine_requests.h"
#include "engine/feedback_module_params.h"
#include "model/param_tag.h"
#include "parameter_model_host.h"

class FeedbackModuleFamily {
public:
    FeedbackModuleFamily(FeedbackModuleParams& module, EngineRequests& requests, const ParameterModelHost& host);

    static bool converts(int32_t tag);
    Conversion apply(int32_t tag, float v);
    float engineValue(int32_t tag) const;

private:
    void applyFilterType(float v);
    void applyFilterQ();
    void applyModulationDepths();

    FeedbackModuleParams& module;
    EngineRequests& requests;
    const ParameterModelHost& host;
};
