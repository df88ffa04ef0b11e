// The product's look: one palette, one accent, and the recurring elements (panels, key caps,
// LEDs, knobs, the display's dot text) every image is built from.
#pragma once

#include <string>

#include "canvas.h"

namespace palette {
constexpr Rgba backTop = rgb(47, 51, 57);
constexpr Rgba backBottom = rgb(31, 34, 39);
constexpr Rgba panel = rgb(39, 43, 49);
constexpr Rgba panelLight = rgb(255, 255, 255, 0.07f);
constexpr Rgba panelShadow = rgb(0, 0, 0, 0.45f);
constexpr Rgba groove = rgb(20, 22, 26);
constexpr Rgba label = rgb(176, 184, 192);
constexpr Rgba labelDim = rgb(118, 126, 134);
constexpr Rgba labelBright = rgb(228, 232, 236);
constexpr Rgba accent = rgb(242, 162, 48);
constexpr Rgba accentDim = rgb(104, 74, 36);
constexpr Rgba capTop = rgb(74, 80, 88);
constexpr Rgba capBottom = rgb(44, 48, 54);
constexpr Rgba ink = rgb(62, 89, 78);
constexpr Rgba paper = rgb(142, 205, 177);
constexpr Rgba paperDark = rgb(126, 188, 161);
constexpr Rgba inkFaint = rgb(62, 89, 78, 0.13f);
constexpr Rgba field = rgb(209, 227, 238);
}  // namespace palette

// A raised panel with a light top edge and a dark bottom edge.
void panelBox(Canvas& c, float x0, float y0, float x1, float y1, float radius = 5);
// A recessed area (grooves, the display window).
void recess(Canvas& c, float x0, float y0, float x1, float y1, float radius, Rgba fill);
// A key cap filling the rectangle; pressed caps sit lower and darker.
void keyCap(Canvas& c, float x0, float y0, float x1, float y1, bool pressed = false, float radius = 3);
// A round LED; lit ones glow in the accent colour.
void led(Canvas& c, float cx, float cy, float r, bool lit);
// A horizontal LED bar.
void ledBar(Canvas& c, float x0, float y0, float x1, float y1, bool lit);

// Text of the 5 x 7 dot font: one pixel per dot (scale 1) and a 6-pixel pitch.
void dotText(Canvas& c, const std::string& text, int x, int y, Rgba color, int scale = 1);
int dotTextWidth(const std::string& text, int scale = 1);
// Dot text centred in a box.
void dotTextCentred(Canvas& c, const std::string& text, float cx, int y, Rgba color, int scale = 1);

// A label in the panel type (condensed bold capitals), shrunk until it fits maxWidth.
void panelLabel(Canvas& c, const std::string& text, float cx, float baseline, float size, Rgba color,
                float maxWidth = 1e9f, Align align = Align::Center);

// One frame of a rotary knob: value 0..1 over a 270 degree sweep; bipolar knobs light the arc
// from the top.
void knobFrame(Canvas& c, float value, bool bipolar);
