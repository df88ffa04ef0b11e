// The reverb's parameters: its set-up switches, its amount and the per-tap sends.
#pragma once

#include <cstdint>

#include "conversion.h"
#include "engine/reverb_params.h"
#include "master_family.h"
#include "model/param_tag.h"
#include "parameter_model_host.h"

class ReverbFamily {
public:
    ReverbFamily(ReverbParams& reverb, MasterFamily& master, ParameterModelHost& host);

    static bool converts(int32_t tag);
    Conversion apply(int32_t tag, float v);
    float engineValue(int32_t tag) const;

private:
    void applySendRule(int tap);
    void applySendRules();

    ReverbParams& reverb;
    MasterFamily& master;
    ParameterModelHost& host;
};
