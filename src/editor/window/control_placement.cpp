/*
 * Makes and places the common picture-backed controls for the layout groups. Each place* helper
 * creates its control through makeOnPicture only while the caller's pointer is still null; a
 * control made earlier is reused and set up again. The helper then sets the default, loads the
 * engine's current value for the tag, hands the control to the context's added and returns the
 * result.
 */
#include "control_placement.h"

#include "controls/filmstrip_knobs.h"
#include "controls/kick_buttons.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/switches.h"

namespace {

// Knob strips hold 101 frames; buttons and two-way switches hold two.
constexpr int32_t kKnobFrames = 101;
constexpr int32_t kTwoFrames = 2;

}  // namespace

CNewMovieBitmap* makeShowingStrip(LayoutContext& context, const PictureSpot& spot, int32_t tag, float value)
{
    auto* strip = makeOnPicture<CNewMovieBitmap>(context, spot, tag);
    // updateValue picks the shown frame without reporting to the listener.
    strip->updateValue(value);
    return strip;
}

CAnimKnob3* placeKnob(LayoutContext& context, CAnimKnob3*& member, CCoord left, CCoord top, int32_t tag,
                      int32_t pictureId, float defaultValue)
{
    if (!member)
        member = makeOnPicture<CAnimKnob3>(context, {left, top, pictureId, kKnobFrames}, tag);
    member->setDefaultValue(defaultValue);
    // The engine's value goes in with reporting off, so opening the window sends nothing back to
    // the effect.
    member->setValue(context.engineValue(tag), false);
    return context.added(member);
}

CNewOnOffButton* placeOnOffButton(LayoutContext& context, CNewOnOffButton*& member, CCoord left, CCoord top,
                                  int32_t tag, int32_t pictureId, std::optional<float> defaultValue)
{
    if (!member)
        member = makeOnPicture<CNewOnOffButton>(context, {left, top, pictureId, kTwoFrames}, tag, kOnOffReportsFirst);
    if (defaultValue)
        member->setDefaultValue(*defaultValue);
    member->updateValue(context.engineValue(tag));
    return context.added(member);
}

CNewVerticalSwitch* placeTwoWaySwitch(LayoutContext& context, CNewVerticalSwitch*& member, CCoord left, CCoord top,
                                      int32_t tag, int32_t pictureId)
{
    if (!member)
        member = makeOnPicture<CNewVerticalSwitch>(context, {left, top, pictureId, kTwoFrames}, tag);
    member->setDefaultValue(0.0f);
    member->updateValue(context.engineValue(tag));
    return context.added(member);
}

CNewKickButton* placeKickButton(LayoutContext& context, CNewKickButton*& member, CCoord left, CCoord top,
                                int32_t tag, int32_t pictureId)
{
    if (!member)
        member = makeOnPicture<CNewKickButton>(context, {left, top, pictureId, kTwoFrames}, tag);
    return context.added(member);
}
