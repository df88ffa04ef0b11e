// The window's usual controls on one picture each, placed as open places every control: made only
// while the editor's pointer is empty, on the picture's rectangle one frame high, with the editor
// as listener; then set up, given the engine's value of their tag and put into the frame.
#pragma once

#include <cstdint>
#include <optional>

#include "gui/image/cpoint.h"
#include "layout_context.h"

class CAnimKnob3;
class CNewKickButton;
class CNewOnOffButton;
class CNewVerticalSwitch;

// A rotary knob on a strip of 101 frames.
CAnimKnob3* placeKnob(LayoutContext& context, CAnimKnob3*& member, CCoord left, CCoord top, int32_t tag,
                      int32_t pictureId, float defaultValue);
// A two-frame on/off button; without a default it keeps the kit's.
CNewOnOffButton* placeOnOffButton(LayoutContext& context, CNewOnOffButton*& member, CCoord left, CCoord top,
                                  int32_t tag, int32_t pictureId, std::optional<float> defaultValue = std::nullopt);
// A switch of two positions on two frames, default 0.
CNewVerticalSwitch* placeTwoWaySwitch(LayoutContext& context, CNewVerticalSwitch*& member, CCoord left, CCoord top,
                                      int32_t tag, int32_t pictureId);
// A two-frame kick button: no value of the engine's, it rests on its first frame.
CNewKickButton* placeKickButton(LayoutContext& context, CNewKickButton*& member, CCoord left, CCoord top,
                                int32_t tag, int32_t pictureId);
