// The tap filters' parameters: type, cutoff, resonance, gain, on/off, and the modulation of the cutoff.
#pragma once

#include <cstdint>

#include "conversion.h"
#include "engine/engine_requests.h"
#include "engine/tap_filter_params.h"
#include "model/param_tag.h"
#include "parameter_model_host.h"

class TapFilterFamily {
public:
    TapFilterFamily(TapFilterParams& tapFilter, EngineRequests& requests, const ParameterModelHost& host);

    static bool converts(int32_t tag);
    Conversion apply(int32_t tag, float v);
    float engineValue(int32_t tag) const;

private:
    void applyType(int tap, float v);
    void applyGain(int tap, float v);
    void applyModulationDepths(int tap);

    TapFilterParams& tapFilter;
    EngineRequests& requests;
    const ParameterModelHost& host;
};
