// The effect as the host meets it: identity, capabilities, construction and destruction order.
#pragma once

#include <atomic>
#include <cstdint>

#include "preset_system_effect.h"

class ZeqNimbarEditor;

class ZeqNimbar : public CPresetSystemEffect {
public:
    explicit ZeqNimbar(audioMasterCallback audioMaster);
    ~ZeqNimbar() override;

    void resume() override;
    void processReplacing(float** inputs, float** outputs, int32_t sampleFrames) override;

    void getParameterName(int32_t index, char* text) override;
    void getParameterLabel(int32_t index, char* text) override;

    bool getEffectName(char* name) override;
    bool getVendorString(char* text) override;
    bool getProductString(char* text) override;
    int32_t getVendorVersion() override;
    int32_t canDo(const char* text) override;
    int32_t getPlugCategory() override;

    // Copies "1.7.1 build 478" into text when given (32 bytes are enough).
    virtual int32_t getVersionText(char* text);

    uint32_t getMxcsrMask() const { return mxcsrMask; }

private:
    ZeqNimbarEditor* ownEditor() const;

    uint32_t mxcsrMask;
};
