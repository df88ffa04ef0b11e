// The timing parameters: timing mode, tempo, note value, zoom range and the eight tap delays with
// their arrows. Every delay written here stays inside the tap line, whatever value or sample rate
// led to it.
#pragma once

#include <cstdint>

#include "conversion.h"
#include "engine/engine_frame.h"
#include "engine/engine_requests.h"
#include "engine/timing_params.h"
#include "lfo_family.h"
#include "model/param_tag.h"
#include "parameter_model_host.h"

class ParameterModel;

class TimingFamily {
public:
    TimingFamily(TimingParams& timing, const EngineFrame& frame, EngineRequests& requests, LfoFamily& lfo,
                 ParameterModelHost& host, ParameterModel& router);

    static bool converts(int32_t tag);
    Conversion apply(int32_t tag, float v);
    float engineValue(int32_t tag) const;

    static bool readsOut(int32_t tag);
    float readOut(int32_t tag) const;

private:
    // Mode, tempo, note and zoom (timing_family.cpp).
    void applyTimingMode(float v);
    Conversion applyTempo(float v);
    void applyNote(float v);
    void queryHostTempo();
    void applyTempoGrid();
    void convertZoomToNotes();
    void convertZoomToTime();

    // The tap delays (timing_family_delays.cpp).
    void applyTapDelay(int tap, float v);
    void applyDelayArrow(int tap, bool up);
    void quantiseTap(int tap);
    void quantiseAllTaps();
    void storeTapDelay(int tap, int32_t samples, int32_t notes, int32_t ms);

    TimingParams& timing;
    const EngineFrame& frame;
    EngineRequests& requests;
    LfoFamily& lfo;
    ParameterModelHost& host;
    ParameterModel& router;
};
