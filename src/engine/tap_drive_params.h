// The tap drive: on/off, before or after the filter, and the saturation curve.
#pragma once

#include "shared_value.h"

struct TapDriveParams {
    TapLanes tapDriveOn, tapDrivePre, tapSaturationValue, tapDriveCurve;
    TapLanes tapDrivePreWet, tapDrivePreDry, tapDrivePostWet, tapDrivePostDry;
};
