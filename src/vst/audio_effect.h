// The plug-in side of the host boundary: owns the AEffect record, turns the host's
// dispatcher calls into virtual operations and wraps the host callback.
#pragma once

#include <atomic>
#include <cstdint>

#include "aeffect.h"

class AEffEditor;

class AudioEffect {
public:
    AudioEffect(audioMasterCallback audioMaster, int32_t numPrograms, int32_t numParams);
    // Deletes the editor last, after the derived classes are gone.
    virtual ~AudioEffect();
    AudioEffect(const AudioEffect&) = delete;
    AudioEffect& operator=(const AudioEffect&) = delete;

    AEffect* getAeffect() { return &cEffect; }
    static AudioEffect* fromAeffect(AEffect* effect);

    // Host requests. Unknown opcodes answer 0.
    virtual intptr_t dispatcher(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt);

    virtual void open() {}
    virtual void close() {}
    virtual void suspend() {}
    virtual void resume() {}
    virtual void setSampleRate(float rate) { sampleRate = rate; }
    virtual void setBlockSize(int32_t size) { blockSize = size; }
    virtual void processReplacing(float** inputs, float** outputs, int32_t sampleFrames);

    virtual void setParameter(int32_t, float) {}
    virtual float getParameter(int32_t) { return 0.0f; }
    // Applies locally, then tells the host, but only for indices it knows as parameters.
    virtual void setParameterAutomated(int32_t index, float value);
    virtual void getParameterLabel(int32_t, char* text) { text[0] = 0; }
    virtual void getParameterDisplay(int32_t, char* text) { text[0] = 0; }
    virtual void getParameterName(int32_t, char* text) { text[0] = 0; }

    virtual int32_t getProgram() { return curProgram.load(std::memory_order_relaxed); }
    virtual void setProgram(int32_t program) { curProgram.store(program, std::memory_order_relaxed); }
    virtual void setProgramName(char*) {}
    virtual void getProgramName(char* name) { name[0] = 0; }

    virtual int32_t getChunk(void** data, bool isPreset);
    virtual int32_t setChunk(void* data, int32_t byteSize, bool isPreset);

    void setEditor(AEffEditor* newEditor);
    AEffEditor* getEditor() const { return editor; }
    // Whether hosts are told there is an editor window; an editor without a window back end keeps
    // its other services and withdraws the claim, so hosts show their own controls.
    void claimEditorWindow(bool claimed);
    bool claimsEditorWindow() const { return (cEffect.flags & effFlagsHasEditor) != 0; }

    float getSampleRate() const { return sampleRate; }
    int32_t getBlockSize() const { return blockSize; }

    // Host callback wrappers.
    intptr_t callHost(int32_t opcode, int32_t index = 0, intptr_t value = 0, void* ptr = nullptr,
                      float opt = 0.0f);
    int32_t getMasterVersion();

protected:
    void setUniqueID(int32_t id) { cEffect.uniqueID = id; }
    void setNumInputs(int32_t inputs) { cEffect.numInputs = inputs; }
    void setNumOutputs(int32_t outputs) { cEffect.numOutputs = outputs; }
    void canProcessReplacing(bool state);
    void programsAreChunks(bool state);
    bool isHostParameter(int32_t index) const { return index >= 0 && index < numParams; }

    float sampleRate = 44100.0f;
    int32_t blockSize = 1024;
    AEffEditor* editor = nullptr;
    audioMasterCallback audioMaster;
    int32_t numPrograms;
    int32_t numParams;
    // Hosts and the editor may select programs on different threads.
    std::atomic<int32_t> curProgram{0};
    AEffect cEffect{};
};
