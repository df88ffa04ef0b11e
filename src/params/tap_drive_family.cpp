/*
 * Converts each tap's drive switches and saturation knob into engine values. The on and
 * before-filter switches together set two wet/dry pairs, one for the path before the filter and
 * one for the path after it, and the saturation value is stored with the curve driveCurve derives
 * from it.
 */
#include "tap_drive_family.h"

#include "engine_field.h"
#include "parameter_values.h"

namespace {

constexpr EngineField<TapDriveParams> kTapDriveFields[] = {
    tapField(kPrePostDrv0, &TapDriveParams::tapDrivePre),
    tapField(kSaturationDrv0, &TapDriveParams::tapSaturationValue),
    tapField(kActiveDrv0, &TapDriveParams::tapDriveOn),
};

}  // namespace

TapDriveFamily::TapDriveFamily(TapDriveParams& tapDriveParams) : tapDrive(tapDriveParams) {}

bool TapDriveFamily::converts(int32_t tag)
{
    return holdsTag(kTapDriveFields, tag);
}

float TapDriveFamily::engineValue(int32_t tag) const
{
    return engineValueOf(tapDrive, kTapDriveFields, tag);
}

void TapDriveFamily::applyWeights(int tap)
{
    // The weights read both stored switches, so each switch handler stores its own switch first.
    // On and before the filter gives pre wet 1 and post wet 0; off gives both wets 0 and both drys
    // 1.
    const bool on = tapDrive.tapDriveOn.load(tap) != 0.0f;
    const bool beforeFilter = tapDrive.tapDrivePre.load(tap) != 0.0f;
    const float preWet = on && beforeFilter ? 1.0f : 0.0f;
    const float postWet = on && !beforeFilter ? 1.0f : 0.0f;
    tapDrive.tapDrivePreWet.store(tap, preWet);
    tapDrive.tapDrivePreDry.store(tap, 1.0f - preWet);
    tapDrive.tapDrivePostWet.store(tap, postWet);
    tapDrive.tapDrivePostDry.store(tap, 1.0f - postWet);
}

Conversion TapDriveFamily::apply(int32_t tag, float v)
{
    if (isTapTag(tag, kActiveDrv0)) {
        tapDrive.tapDriveOn.store(tag - kActiveDrv0, onOffValue(v));
        applyWeights(tag - kActiveDrv0);
    } else if (isTapTag(tag, kPrePostDrv0)) {
        tapDrive.tapDrivePre.store(tag - kPrePostDrv0, onOffValue(v));
        applyWeights(tag - kPrePostDrv0);
    } else if (isTapTag(tag, kSaturationDrv0)) {
        tapDrive.tapSaturationValue.store(tag - kSaturationDrv0, v);
        tapDrive.tapDriveCurve.store(tag - kSaturationDrv0, driveCurve(v));
    }
    return Conversion::done;
}
