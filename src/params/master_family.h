// The master section's parameters: power, input and output gains, the wet/dry mix.
#pragma once

#include <cstdint>

#include "conversion.h"
#include "engine/engine_requests.h"
#include "engine/master_params.h"
#include "engine/reverb_params.h"
#include "model/param_tag.h"

class MasterFamily {
public:
    MasterFamily(MasterParams& master, const ReverbParams& reverb, EngineRequests& requests);

    static bool converts(int32_t tag);
    Conversion apply(int32_t tag, float v);
    float engineValue(int32_t tag) const;

    // The audio code's master targets, the reverb amount among them: the reverb family calls
    // this when the amount changes.
    void publishTargets();

private:
    void applyOutputGains();

    MasterParams& master;
    const ReverbParams& reverb;
    EngineRequests& requests;
};
