// The editor base the plug-in's editors derive from: the host's editor calls on one side, the
// frame's editor interface on the other (idle work, knob mode, edit brackets to the effect).
#pragma once

#include "vst/aeff_editor.h"
#include "vst/vst_key_code.h"
#include "vstgui_editor_interface.h"

class AEffGUIEditor : public AEffEditor, public VSTGUIEditorInterface {
public:
    explicit AEffGUIEditor(AudioEffect* effect);

    // Hands out the editor's rectangle member.
    bool getRect(ERect** rect) override;
    // Stores the host's window; the derived editor builds the frame.
    bool open(void* parentWindow) override;
    // Lets the frame redraw what became dirty.
    void idle() override;
    virtual void setParameter(int32_t /*index*/, float /*value*/) {}
    // Keys the host hands to the editor go to the frame (its focus view first); true when taken.
    bool onKeyDown(VstKeyCode& keyCode) override;
    bool onKeyUp(VstKeyCode& keyCode) override;

    // Runs idle() now, unless an idle pass is already running.
    void doIdleStuff() override;
    int32_t getKnobMode() const override { return knobMode; }
    bool setKnobMode(int32_t mode);
    // Gestures go to the effect, which tells the host about its parameters only.
    void beginEdit(int32_t index) override;
    void endEdit(int32_t index) override;
    AudioEffect* getEffect() const { return effect; }

protected:
    ERect rect{};

private:
    int32_t knobMode = kCircularMode;
    bool inIdle = false;
};
