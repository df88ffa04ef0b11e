/*
 * Places the window's knobs, on/off buttons, two-way switches and kick buttons. Each function
 * takes the editor's member pointer by reference and builds the control only while that pointer is
 * null. A later layout therefore reuses the same control, refreshes only its default and its value
 * from the engine, and returns what the context's added gives back.
 */
#include "control_placement.h"

#include "controls/filmstrip_knobs.h"
#include "controls/kick_buttons.h"
#include "controls/on_off_buttons.h"
#include "controls/switches.h"
#include "gui/image/cbitmap.h"

namespace {

// Knob strips are cut into 101 frames, both for the control's rectangle and for its frame height.
constexpr int32_t kKnobFrames = 101;
constexpr int32_t kTwoFrames = 2;
// Reports before the editor's idle work.
constexpr int32_t kButtonStyle = 1;

// A two-frame picture's frame height, uncut.
CCoord halfHeight(const CBitmap* picture)
{
    // A missing picture gives 0 instead of a dereference; a picture 60 high gives 30.
    return picture ? picture->getHeight() / kTwoFrames : 0;
}

}  // namespace

CAnimKnob3* placeKnob(LayoutContext& context, CAnimKnob3*& member, CCoord left, CCoord top, int32_t tag,
                      int32_t pictureId, float defaultValue)
{
    CBitmap* picture = context.image(pictureId);
    // Built once: on a later layout the existing knob keeps its first rectangle and picture, even
    // if the arguments differ.
    if (!member) {
        member = new CAnimKnob3(LayoutContext::frameRect(left, top, picture, kKnobFrames), context.listener, tag,
                                kKnobFrames, LayoutContext::frameHeight(picture, kKnobFrames), picture, CPoint());
    }
    // Default and value are set on every call, so a reopened window shows the engine's current
    // value.
    member->setDefaultValue(defaultValue);
    member->setValue(context.engineValue(tag), false);
    return context.added(member);
}

CNewOnOffButton* placeOnOffButton(LayoutContext& context, CNewOnOffButton*& member, CCoord left, CCoord top,
                                  int32_t tag, int32_t pictureId, std::optional<float> defaultValue)
{
    CBitmap* picture = context.image(pictureId);
    if (!member) {
        member = new CNewOnOffButton(LayoutContext::frameRect(left, top, picture, kTwoFrames), context.listener, tag,
                                     picture, kButtonStyle);
    }
    // With no default given, the button keeps the default it already has.
    if (defaultValue)
        member->setDefaultValue(*defaultValue);
    member->updateValue(context.engineValue(tag));
    return context.added(member);
}

CNewVerticalSwitch* placeTwoWaySwitch(LayoutContext& context, CNewVerticalSwitch*& member, CCoord left, CCoord top,
                                      int32_t tag, int32_t pictureId)
{
    CBitmap* picture = context.image(pictureId);
    if (!member) {
        member = new CNewVerticalSwitch(LayoutContext::frameRect(left, top, picture, kTwoFrames), context.listener,
                                        tag, kTwoFrames, halfHeight(picture), kTwoFrames, picture, CPoint());
    }
    member->setDefaultValue(0.0f);
    member->updateValue(context.engineValue(tag));
    return context.added(member);
}

CNewKickButton* placeKickButton(LayoutContext& context, CNewKickButton*& member, CCoord left, CCoord top,
                                int32_t tag, int32_t pictureId)
{
    CBitmap* picture = context.image(pictureId);
    if (!member) {
        member = new CNewKickButton(LayoutContext::frameRect(left, top, picture, kTwoFrames), context.listener, tag,
                                    halfHeight(picture), picture, CPoint());
    }
    // Unlike the other three, a kick button gets neither a default nor the engine's value, on any
    // call.
    return context.added(member);
}
