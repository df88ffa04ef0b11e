// The tap drive's parameters: on/off, before or after the filter, and the saturation curve.
#pragma once

#include <cstdint>

#include "conversion.h"
#include "engine/tap_drive_params.h"
#include "model/param_tag.h"

class TapDriveFamily {
public:
    explicit TapDriveFamily(TapDriveParams& tapDrive);

    static bool converts(int32_t tag);
    Conversion apply(int32_t tag, float v);
    float engineValue(int32_t tag) const;

private:
    void applyWeights(int tap);

    TapDriveParams& tapDrive;
};
