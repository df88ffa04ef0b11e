// Tap drive: on/off, before or after the filter, and the saturation curve.
#include "parameter_model.h"
#include "parameter_values.h"

// At most one of the two paths is wet, and each dry weight is one minus its wet: drive on after
// the filter gives pre dry 1 and post dry 0.
void ParameterModel::applyTapDriveWeights(int tap)
{
    const bool on = engine.tapDrive.tapDriveOn.load(tap) != 0.0f;
    const bool beforeFilter = engine.tapDrive.tapDrivePre.load(tap) != 0.0f;
    const float preWet = on && beforeFilter ? 1.0f : 0.0f;
    const float postWet = on && !beforeFilter ? 1.0f : 0.0f;
    engine.tapDrive.tapDrivePreWet.store(tap, preWet);
    engine.tapDrive.tapDrivePreDry.store(tap, 1.0f - preWet);
    engine.tapDrive.tapDrivePostWet.store(tap, postWet);
    engine.tapDrive.tapDrivePostDry.store(tap, 1.0f - postWet);
}

ParameterModel::Conversion ParameterModel::applyTapDrive(int32_t tag, float v)
{
    if (isTapTag(tag, kActiveDrv0)) {
        engine.tapDrive.tapDriveOn.store(tag - kActiveDrv0, onOffValue(v));
        // The switch is stored before the weights are recomputed, because the weights read it
        // back.
        applyTapDriveWeights(tag - kActiveDrv0);
    } else if (isTapTag(tag, kPrePostDrv0)) {
        engine.tapDrive.tapDrivePre.store(tag - kPrePostDrv0, onOffValue(v));
        applyTapDriveWeights(tag - kPrePostDrv0);
    } else if (isTapTag(tag, kSaturationDrv0)) {
        engine.tapDrive.tapSaturationValue.store(tag - kSaturationDrv0, v);
        engine.tapDrive.tapDriveCurve.store(tag - kSaturationDrv0, driveCurve(v));
    } else {
        // Tags outside the three drive runs store nothing and report notMine.
        return Conversion::notMine;
    }
    return Conversion::done;
}
