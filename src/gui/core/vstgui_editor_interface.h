// What the frame needs from the editor that owns it: idle work, the knob mode and the edit
// brackets that go on to the host.
#pragma once

#include <cstdint>

class CFrame;

enum CKnobMode : int32_t { kCircularMode = 0, kRelativCircularMode, kLinearMode };

class VSTGUIEditorInterface {
public:
    virtual ~VSTGUIEditorInterface() = default;
    virtual void doIdleStuff() {}
    virtual int32_t getKnobMode() const { return kCircularMode; }
    virtual void beginEdit(int32_t /*index*/) {}
    virtual void endEdit(int32_t /*index*/) {}
    CFrame* getFrame() const { return frame; }

protected:
    CFrame* frame = nullptr;
};
