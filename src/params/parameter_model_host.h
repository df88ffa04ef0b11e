// What the parameter model needs of the effect around it: the editor's notifications,
// the preset store, the host's time information and the reverb set-up.
#pragma once

#include <cstdint>
#include <optional>

class ParameterModelHost {
public:
    virtual ~ParameterModelHost() = default;

    // The editor's notification of an applied value (a ghost tag arrives as its parameter's tag).
    virtual void notifyEditor(int32_t tag, float value) = 0;
    virtual void setTempoDisplay(float tempoValue) = 0;
    virtual void updateDelayGraph() = 0;
    virtual void updateModFreqDisplay() = 0;
    // Makes the editor's idle refresh its zoom display once (after a preset push).
    virtual void invalidateZoomPoll() = 0;

    virtual bool isPushingPreset() const = 0;
    // Writes one value into the current preset record and does nothing else.
    virtual void storeIntoCurrentPreset(int32_t index, float value) = 0;
    // Asked of the host each time: its tempo in beats per minute, or nothing when it gives none.
    virtual std::optional<double> hostTempo() = 0;

    // Reverb set-up for the current type, variation and damping.
    virtual void setupReverb() = 0;
    virtual void setReverbDamping() = 0;
};
