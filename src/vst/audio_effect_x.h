// The VST 2 extensions: events, identity queries, capabilities, time info and edit gestures.
#pragma once

#include "audio_effect.h"
#include "vst_events.h"
#include "vst_time_info.h"

class AudioEffectX : public AudioEffect {
public:
    AudioEffectX(audioMasterCallback audioMaster, int32_t numPrograms, int32_t numParams);

    intptr_t dispatcher(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt) override;

    // Asks the host for MIDI when the effect can receive it.
    void resume() override;

    virtual int32_t processEvents(VstEvents*) { return 0; }
    virtual bool getProgramNameIndexed(int32_t, int32_t, char*) { return false; }
    virtual bool getEffectName(char*) { return false; }
    virtual bool getVendorString(char*) { return false; }
    virtual bool getProductString(char*) { return false; }
    virtual int32_t getVendorVersion() { return 0; }
    virtual int32_t canDo(const char*) { return 0; }
    virtual int32_t getPlugCategory() { return 0; }

    // Host services.
    VstTimeInfo* getTimeInfo(int32_t filter);
    bool updateDisplay();
    // Edit gestures reach the host only for its parameters.
    bool beginEdit(int32_t index);
    bool endEdit(int32_t index);
};
