// Every value that reaches the effect - from the host, the editor, MIDI or a preset push -
// becomes engine values here; the host view and the read-outs are answered from here.
//
// The model routes each tag to the parameter family that owns it and runs the frame around the
// conversion. The families write their own engine section; what one does to another goes through
// the calls wired here.
//
// applyParameter may run on the host's, the GUI and the audio thread at once: every field it
// writes is a relaxed atomic, nothing here locks, and ghost tags recurse on the caller's thread.
#pragma once

#include <array>
#include <cstdint>

#include "engine/engine_params.h"
#include "envelope_family.h"
#include "feedback_module_family.h"
#include "host_view.h"
#include "lfo_family.h"
#include "master_family.h"
#include "model/param_tag.h"
#include "parameter_model_host.h"
#include "reverb_family.h"
#include "routing_family.h"
#include "tap_chain_family.h"
#include "tap_drive_family.h"
#include "tap_filter_family.h"
#include "timing_family.h"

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
    // The same tick whole: a float loses the milliseconds after a few hours of uptime.
    uint32_t lastMidiTick() const { return midiTick.load(); }

private:
    enum class Family : uint8_t {
        none, master, reverb, tapChain, tapFilter, tapDrive, feedbackModule, lfo, envelope, timing, routing
    };
    // The family that converts each tag below kAllParams, found once from what each family claims.
    static std::array<Family, kAllParams> findOwners();
    static const std::array<Family, kAllParams> owners;

    // Calls call(family) with the family that converts tag; false when no family does.
    template <typename Model, typename Call>
    static bool callOwner(Model& model, int32_t tag, Call&& call);

    Conversion convert(int32_t tag, float v);
    void storeBack();
    float readOut(int32_t tag) const;

    EngineFrame& frame;
    ParameterModelHost& host;
    HostView hostView;
    Shared<bool> dirty{true};
    Shared<float> learn;
    Shared<int32_t> controller{128};
    Shared<uint32_t> midiTick;

    MasterFamily master;
    ReverbFamily reverb;
    TapChainFamily tapChain;
    TapFilterFamily tapFilter;
    TapDriveFamily tapDrive;
    FeedbackModuleFamily feedbackModule;
    LfoFamily lfo;
    EnvelopeFamily envelope;
    TimingFamily timing;
    RoutingFamily routing;
};

template <typename Model, typename Call>
bool ParameterModel::callOwner(Model& model, int32_t tag, Call&& call)
{
    switch (tag >= 0 && tag < kAllParams ? owners[tag] : Family::none) {
    case Family::master: call(model.master); return true;
    case Family::reverb: call(model.reverb); return true;
    case Family::tapChain: call(model.tapChain); return true;
    case Family::tapFilter: call(model.tapFilter); return true;
    case Family::tapDrive: call(model.tapDrive); return true;
    case Family::feedbackModule: call(model.feedbackModule); return true;
    case Family::lfo: call(model.lfo); return true;
    case Family::envelope: call(model.envelope); return true;
    case Family::timing: call(model.timing); return true;
    case Family::routing: call(model.routing); return true;
    case Family::none: break;
    }
    return false;
}
