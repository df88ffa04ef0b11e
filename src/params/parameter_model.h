// Every value that reaches the effect - from the host, the editor, MIDI or a preset push -
// becomes engine values here; the host view and the read-outs are answered from here.
//
// applyParameter may run on the host's, the GUI and the audio thread at once: every field it
// writes is a relaxed atomic, nothing here locks, and ghost tags recurse on the caller's thread.
#pragma once

#include <cstdint>

#include "engine/engine_params.h"
#include "model/param_tag.h"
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
    // What a family's conversion made of the call.
    enum class Conversion { notMine, done, endsWithoutStoreBack };

    Conversion convert(int32_t tag, float v);
    void storeBack();
    bool pushing() const { return host.isPushingPreset(); }
    float hostView(int32_t tag) const { return params[tag].load(); }
    float readOut(int32_t tag) const;
    // The sample rate the formulas use: the engine's stand-in when the host set no usable rate.
    float formulaSampleRate() const;

    // Master section and reverb.
    Conversion applyMasterOrReverb(int32_t tag, float v);
    void publishMasterTargets();
    void applyOutputGains();
    void applyReverbSendRule(int tap);

    // Tap chain: on/off, gain, width, balance, link, tap pad.
    Conversion applyTapChain(int32_t tag, float v);
    void applyTapOnOff(int tap, float v);
    void applyTapWidth(int tap, float v);
    void applyTapPan(int tap, float v);

    // Tap filters, their cutoff modulation and the tap drive.
    Conversion applyTapFilter(int32_t tag, float v);
    void applyTapFilterType(int tap, float v);
    void applyTapFilterGain(int tap, float v);
    void applyTapModDepths(int tap);
    Conversion applyTapDrive(int32_t tag, float v);
    void applyTapDriveWeights(int tap);

    // Master feedback module.
    Conversion applyFeedbackModule(int32_t tag, float v);
    void applyFeedbackFilterType(float v);
    void applyFeedbackFilterQ();
    void applyFeedbackModDepths();

    // LFO and envelope follower.
    Conversion applyModulation(int32_t tag, float v);
    void applyLfoWave();
    void applyLfoRatioChange();
    void applyLfoFrequency(float rateValue);
    // The LFO rate of the note ratio at the current tempo (also after tempo and mode changes).
    void applyLfoNoteRate();

    // Tempo, notes, zoom and tap delays.
    Conversion applyTiming(int32_t tag, float v);
    void applyTimingMode(float v);
    Conversion applyTempo(float v);
    void applyNote(float v);
    void applyTapDelay(int tap, float v);
    void applyDelayArrow(int tap, bool up);
    void queryHostTempo();
    void applyTempoGrid();
    void quantiseTap(int tap);
    void quantiseAllTaps();
    void convertZoomToNotes();
    void convertZoomToTime();
    void storeTapDelay(int tap, int32_t samples, int32_t notes, int32_t ms);

    // Feedback routing.
    Conversion applyRouting(int32_t tag, float v);
    void applyFeedbackPost(int tap, float v);
    void applyTapToFeedback(int tap, float v);
    void applyFeedbackMode(float v);
    void applyFeedbackSelect(float v);
    void applyFeedbackActive(float v);
    FeedbackSource sourceRuleFor(int tap);
    void updateFeedbackGains();
    void updateFirstFeedbackTap();

    EngineParams& engine;
    ParameterModelHost& host;
    Shared<float> params[kNumParams];
    Shared<bool> dirty{true};
    Shared<float> learn;
    Shared<int32_t> controller{128};
    Shared<uint32_t> midiTick;
};
