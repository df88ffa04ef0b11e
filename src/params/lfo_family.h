// The LFO's parameters: wave, note sync and ratio, rate, phase offset, song sync.
#pragma once

#include <cstdint>

#include "conversion.h"
#include "engine/engine_frame.h"
#include "engine/engine_requests.h"
#include "engine/lfo_params.h"
#include "engine/timing_params.h"
#include "model/param_tag.h"
#include "parameter_model_host.h"

class ParameterModel;

class LfoFamily {
public:
    LfoFamily(LfoParams& lfo, const TimingParams& timing, const EngineFrame& frame, EngineRequests& requests,
              ParameterModelHost& host, ParameterModel& router);

    static bool converts(int32_t tag);
    Conversion apply(int32_t tag, float v);
    float engineValue(int32_t tag) const;

    static bool readsOut(int32_t tag);
    float readOut(int32_t tag) const;

    // The timing family calls this after a new tempo or timing mode: a rate synced to a note follows.
    void followTempo();

private:
    void applyWave();
    // The numerator or denominator of the note ratio: its knob quantised to 1/steps, and the index it picks.
    void applyRatioTerm(float v, double steps, SharedFloat& value, SharedInt& index, int32_t lastIndex);
    void applyNoteRate();

    LfoParams& lfo;
    const TimingParams& timing;
    const EngineFrame& frame;
    EngineRequests& requests;
    ParameterModelHost& host;
    ParameterModel& router;
};
