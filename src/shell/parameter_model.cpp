/*
 * Keeps one shared value per parameter plus the MIDI-learn state and a dirty flag. applyParameter
 * is the write path and calls back into the host interface. getEngineValue and getParameter read
 * the same array, and copyEngineToParameters clears the dirty flag.
 */
#include "parameter_model.h"

ParameterModel::ParameterModel(EngineParams& params, ParameterModelHost& modelHost)
    : engine(params), host(modelHost)
{
}

void ParameterModel::endLearnSilently()
{
    // Resets learning and puts the controller back to 128, the same value the field starts with,
    // without any editor notification.
    learn.store(0.0f);
    controller.store(128);
}

void ParameterModel::applyParameter(int32_t tag, float value)
{
    endLearnSilently();
    dirty.store(true);
    host.notifyEditor(kMIDILearnZeqNimbar, 0.0f);
    if (tag >= 0 && tag < kNumParams)
        params[tag].store(value);
    // This runs after endLearnSilently, so applying the learn tag itself sets learning to the
    // given value instead of ending it.
    if (tag == kMIDILearnZeqNimbar)
        learn.store(value);
    host.notifyEditor(tag, value);
    if (host.isPushingPreset()) {
        host.invalidateZoomPoll();
        return;
    }
    // Every parameter is written back, not only the tag just applied.
    for (int32_t p = 0; p < kNumParams; ++p)
        host.storeIntoCurrentPreset(p, getEngineValue(p));
}

float ParameterModel::getEngineValue(int32_t tag) const
{
    if (tag >= 0 && tag < kNumParams)
        return params[tag].load();
    return 0.0f;
}

float ParameterModel::getParameter(int32_t index)
{
    if (index >= 0 && index < kNumParams)
        return params[index].load();
    return 0.0f;
}

void ParameterModel::copyEngineToParameters()
{
    dirty.store(false);
    for (int32_t p = 0; p < kNumParams; ++p)
        params[p].store(getEngineValue(p));
}
