// A frame of real pictures and kit controls with a fixed series of mouse and wheel events, so
// that a window back end and the headless one can be shown to draw the same picture (zeqhost's
// gui-scene command and the kit's tests).
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "gui/core/ccontrol_listener.h"
#include "gui/core/cframe.h"

struct SampleEvent {
    enum Kind { Move, Down, Up, Wheel } kind;
    CPoint where;
    int32_t buttons;
    float distance;
};

class SampleScene : public VSTGUIEditorInterface, public CControlListener {
public:
    // Opens the frame in parent through the current platform factory.
    explicit SampleScene(void* parent);
    ~SampleScene() override;
    SampleScene(const SampleScene&) = delete;
    SampleScene& operator=(const SampleScene&) = delete;

    CFrame* getSceneFrame() const { return frame; }
    int32_t getKnobMode() const override { return kLinearMode; }
    // Shows the last reported control on the scene's label.
    void valueChanged(CControl* control) override;

    static std::span<const SampleEvent> script();

private:
    class CTextLabel* status = nullptr;
};
