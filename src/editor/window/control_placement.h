// How the layout groups make the window's controls on their pictures. Every picture-backed control
// is made by makeOnPicture, whatever its constructor asks of the picture; the place* helpers add
// the open's protocol for the usual single controls: made only while the editor's pointer is
// empty, then set up, given the engine's value of their tag and put into the frame.
#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

#include "gui/image/cpoint.h"
#include "gui/image/crect.h"
#include "layout_context.h"

class CAnimKnob3;
class CNewControlListener;
class CNewKickButton;
class CNewMovieBitmap;
class CNewOnOffButton;
class CNewVerticalSwitch;

// The window's on/off buttons all report before the editor's idle work (their style 1).
inline constexpr int32_t kOnOffReportsFirst = 1;

// Where a control's picture stands and how many frames its strip holds; occurrence picks one of
// the copies of a picture the window loads more than once.
struct PictureSpot {
    CCoord left;
    CCoord top;
    int32_t pictureId;
    int32_t frames = 1;
    int occurrence = 0;
};

// A control on its picture, one frame high at the spot, with the editor as listener. The
// constructors come in four shapes after (size, listener, tag):
//   picture, extra...                                      on/off buttons, loop buttons, selectors
//   frame height, picture, offset                          kick buttons
//   frames, frame height, positions, picture, offset       switches (as many positions as frames)
//   frames, frame height, picture, offset, extra...        strips, knobs and bars
// The frame height is the picture's height over its frames, uncut; a constructor that takes whole
// pixels drops the fraction.
template <class Control, class... Extra>
Control* makeOnPicture(LayoutContext& context, const PictureSpot& spot, int32_t tag, const Extra&... extra)
{
    CBitmap* picture = context.image(spot.pictureId, spot.occurrence);
    const CRect size = LayoutContext::frameRect(spot.left, spot.top, picture, spot.frames);
    const CCoord frameHeight = picture && spot.frames > 0 ? picture->getHeight() / spot.frames : 0;
    CNewControlListener* listener = context.listener;
    const CPoint offset;
    if constexpr (std::is_constructible_v<Control, const CRect&, CNewControlListener*, int32_t, CBitmap*,
                                          const Extra&...>) {
        return new Control(size, listener, tag, picture, extra...);
    } else if constexpr (std::is_constructible_v<Control, const CRect&, CNewControlListener*, int32_t, CCoord,
                                                 CBitmap*, const CPoint&>) {
        static_assert(sizeof...(Extra) == 0, "a kick button takes nothing beyond its picture");
        return new Control(size, listener, tag, frameHeight, picture, offset);
    } else if constexpr (std::is_constructible_v<Control, const CRect&, CNewControlListener*, int32_t, int32_t,
                                                 CCoord, int32_t, CBitmap*, const CPoint&>) {
        static_assert(sizeof...(Extra) == 0, "a switch takes nothing beyond its picture");
        return new Control(size, listener, tag, spot.frames, frameHeight, spot.frames, picture, offset);
    } else {
        static_assert(std::is_constructible_v<Control, const CRect&, CNewControlListener*, int32_t, int32_t,
                                              CCoord, CBitmap*, const CPoint&, const Extra&...>,
                      "no constructor shape of a picture-backed control");
        return new Control(size, listener, tag, spot.frames, frameHeight, picture, offset, extra...);
    }
}

// A strip that only shows, on the frame that value picks; the caller keeps it or adds it.
CNewMovieBitmap* makeShowingStrip(LayoutContext& context, const PictureSpot& spot, int32_t tag, float value);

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
