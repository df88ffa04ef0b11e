// Every value that reaches the effect - from the host, the editor, MIDI or a preset push -
// becomes engine values here; the host view and the read-outs are answered from here.
#pragma once

#include <cstdint>

#include "engine/engine_params.h"
#include "param_tag.h"
#include "parameter_model_host.h"

class ParameterModel {
public:
    ParameterModel(EngineParams& params, ParameterModelHost& host);

    // Ends MIDI learn, keeps the host view, converts, notifies the editor and, unless a preset
    // is being pushed, stores all 216 engine values into the current preset.
    void applyParameter(int32_t tag, float value);

    // The engine value of a parameter, or a read-out; 0 for every other tag.
    float getEngineValue(int32_t tag) const;
    // The host's read: the host view for parameters (the engine's code for the zoom range),
    // the read-outs as getEngineValue answers them, 0 otherwise.
    float getParameter(int32_t index);
    // After a processed block: the host view takes the engine values.
    void copyEngineToParameters();
    bool paramsDirty() const { return dirty.load(); }

    // MIDI learn state, ended by every applied value.
    float learnMode() const { return learn.load(); }
    int32_t learnedController() const { return controller.load(); }
    void setLearnedController(int32_t c) { controller.store(c); }
    // Ends learning without telling the editor (resume and engine resets).
    void endLearnSilently();
    // The tick of the last MIDI event, read back through kMIDIEvents.
    void setLastMidiTick(uint32_t tick) { midiTick.store(tick); }

private:
    EngineParams& engine;
    ParameterModelHost& host;
    Shared<float> params[kNumParams];
    Shared<bool> dirty{true};
    Shared<float> learn;
    Shared<int32_t> controller{128};
    Shared<uint32_t> midiTick;
};
