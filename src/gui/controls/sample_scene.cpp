/*
 * Builds a fixed frame of knobs, buttons, a switch, an animation and a status label, and provides
 * a scripted series of pointer events to replay against it. Each bitmap's own reference is dropped
 * with forget once the bitmap has been handed to the frame or to a control. The scene is the
 * listener of every control that is given one, so each value a control reports is written to the
 * status label. Destroying the scene closes the frame, which removes and releases the controls.
 */
#include "sample_scene.h"

#include <cstdio>

#include "canim_knob.h"
#include "ckick_button.h"
#include "cmovie_bitmap.h"
#include "con_off_button.h"
#include "cswitch_base.h"
#include "ctext_label.h"
#include "gui/image/cbitmap.h"
#include "gui/image/cfont_desc.h"

namespace {

// Every point lies inside the control it aims at; for example, (70,140) falls in the input knob's
// 45..96 by 117..167 rectangle. The script ends with the button still down, so no release follows.
constexpr SampleEvent kScript[] = {
    {SampleEvent::Move, {70, 140}, 0, 0},           // over the input knob
    {SampleEvent::Down, {70, 140}, kLButton, 0},    // drag it up by 60 pixels
    {SampleEvent::Move, {70, 110}, kLButton, 0},
    {SampleEvent::Move, {70, 80}, kLButton, 0},
    {SampleEvent::Up, {70, 80}, 0, 0},
    {SampleEvent::Move, {120, 140}, 0, 0},          // two wheel notches on the mix knob
    {SampleEvent::Wheel, {120, 140}, 0, 1.0f},
    {SampleEvent::Wheel, {120, 140}, 0, 1.0f},
    {SampleEvent::Move, {74, 49}, 0, 0},            // power on
    {SampleEvent::Down, {74, 49}, kLButton, 0},
    {SampleEvent::Up, {74, 49}, 0, 0},
    {SampleEvent::Move, {41, 210}, 0, 0},           // tap 1 on
    {SampleEvent::Down, {41, 210}, kLButton, 0},
    {SampleEvent::Up, {41, 210}, 0, 0},
    {SampleEvent::Move, {743, 75}, 0, 0},           // pad mode: the lower choice
    {SampleEvent::Down, {743, 75}, kLButton, 0},
    {SampleEvent::Up, {743, 75}, 0, 0},
    {SampleEvent::Move, {820, 500}, 0, 0},          // PANIC held down
    {SampleEvent::Down, {820, 500}, kLButton, 0},
};

// Adds the control to the frame and returns it as its own type, so a setter can be called on the
// result.
template <class T>
T* place(CFrame* frame, T* control)
{
    frame->addView(control);
    return control;
}

}  // namespace

SampleScene::SampleScene(void* parent)
{
    // The frame gets the scene as its editor interface, so the frame's knob-mode query is answered
    // with linear mode.
    frame = new CFrame(CRect(0, 0, 870, 583), parent, this);
    auto* background = new CBitmap(12100);
    frame->setBackground(background);
    background->forget();

    auto* power = new CBitmap(197);
    place(frame, new COnOffButton(CRect(46, 21, 103, 78), this, 0, power, COnOffButton::kPostListenerUpdate));
    power->forget();
    auto* input = new CBitmap(196);
    // The value moves from 0 to 0.25, so the knob is marked dirty and the next idle pass redraws
    // it.
    place(frame, new CAnimKnob(CRect(45, 117, 96, 167), this, 1, 101, 50, input))->setValue(0.25f);
    input->forget();
    auto* mix = new CBitmap(195);
    auto* mixKnob = place(frame, new CAnimKnob(CRect(97, 117, 145, 167), this, 3, 101, 50, mix));
    mixKnob->setValue(0.5f);
    mixKnob->setWheelInc(0.05f);
    mix->forget();
    auto* logo = new CBitmap(129);
    // This control has no listener, so it reports to nobody.
    place(frame, new CMovieBitmap(CRect(111, 57, 199, 91), nullptr, 358, 1, 34, logo));
    logo->forget();
    auto* tap = new CBitmap(211);
    place(frame, new COnOffButton(CRect(27, 195, 56, 226), this, 176, tap, COnOffButton::kPostListenerUpdate));
    tap->forget();
    auto* mode = new CBitmap(221);
    place(frame, new CVerticalSwitch(CRect(724, 44, 762, 84), this, 23, 2, 40, 2, mode, CPoint()));
    mode->forget();
    auto* pad = new CBitmap(219);
    place(frame, new CKickButton(CRect(766, 21, 823, 78), this, 217, 57, pad));
    pad->forget();
    auto* panic = new CBitmap(243);
    place(frame, new CKickButton(CRect(795, 484, 845, 517), this, 338, 33, panic));
    panic->forget();

    // The label is kept in status so that valueChanged can rewrite it; it has no listener or tag.
    status = place(frame, new CTextLabel(CRect(5, 549, 850, 565), "GUI kit check"));
    status->setFont(kNormalFontSmall);
    status->setFontColor(CColor{255, 255, 255, 180});
    status->setTransparency(true);
}

SampleScene::~SampleScene()
{
    if (frame)
        frame->close();
}

void SampleScene::valueChanged(CControl* control)
{
    // snprintf cuts the message to fit the 64 bytes rather than writing past them.
    char text[64];
    std::snprintf(text, sizeof text, "tag %d reports %.3f", control->getTag(), control->getValue());
    status->setText(text);
}

std::span<const SampleEvent> SampleScene::script()
{
    // The array has static storage, so the span over all its events stays valid.
    return kScript;
}
