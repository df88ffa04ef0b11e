// What the editor may ask of its effect. The editor never sees the effect's class: parameters go
// through here (their edit bracket and automation through the VST layer's effect), and so do the
// engine's values and meters, the preset store, the texts and MIDI learn.
#pragma once

#include <cstdint>

#include "persistence/preset_store_access.h"

class EffectForEditor {
public:
    virtual ~EffectForEditor() = default;

    virtual persistence::PresetStoreAccess& presetStoreAccess() = 0;

    virtual void applyParameter(int32_t tag, float value) = 0;
    // The engine value of a parameter, or a read-out; 0 for every other tag.
    virtual float getEngineValue(int32_t tag) = 0;
    // The tick of the last MIDI event received, whole (kMIDIEvents reads it as a float).
    virtual uint32_t lastMidiEventTick() = 0;
    // Read-and-zero of the meter peaks.
    virtual void readOutputMeters(float* left, float* right) = 0;
    virtual void readInputMeters(float* left, float* right) = 0;
    virtual void restartDelayFade(int32_t tag) = 0;
    virtual void setPanic(bool on) = 0;

    virtual void getParameterHint(int32_t tag, char* text) = 0;
    virtual void getPresetSystemHint(int32_t tag, char* text) = 0;
    virtual void formatDelayMs(float fraction, char* text, int16_t decimals) = 0;
    virtual void formatGainDb(float gain, char* text, int16_t decimals) = 0;
    // Copies the version text into text when given (32 bytes are enough); answers its length.
    virtual int32_t getVersionText(char* text) = 0;

    // MIDI learn: the controller last received drives the control the user operates next.
    virtual void learnControl(int32_t tag) = 0;
    virtual void assignLearnedController(int32_t parameter) = 0;
    virtual int32_t getControllerForParameter(int32_t parameter) = 0;
    // Entries 0..126; write them as std::atomic_ref<uint8_t> (the audio thread reads them).
    virtual uint8_t* getMidiMap() = 0;
    virtual void loadMidiMapFromRegistry() = 0;
    virtual void saveMidiMapToRegistry() = 0;
    virtual void resetMidiMap() = 0;
};
