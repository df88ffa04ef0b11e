/*
 * Provides the shared drawing helpers for the panel look: boxes, recesses, key caps, lamps,
 * dot-matrix text, fitted labels and knob frames. Each helper paints onto the canvas it is given
 * in a fixed back-to-front order, so later fills cover earlier ones. The dot-text routines all use
 * a 6-pixel advance per character at scale 1 (5 glyph columns plus one gap). dotTextWidth and
 * dotTextCentred depend on that advance to line up with what dotText draws.
 */
#include "style.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dot_font.h"

using namespace palette;

void panelBox(Canvas& c, float x0, float y0, float x1, float y1, float radius)
{
    // The shadow is the same shape moved down one pixel, and the body painted next covers all of
    // it except its bottom edge.
    c.fill(roundedRect(x0, y0 + 1, x1, y1 + 1, radius), panelShadow);
    c.fill(roundedRect(x0, y0, x1, y1, radius), vertical(y0, rgb(44, 48, 54), y1, rgb(36, 40, 45)));
    // The inner rectangle is inset by one pixel on the left, top and right but not at the bottom,
    // so the difference is a one-pixel highlight along the top and sides.
    c.fill(subtract(roundedRect(x0, y0, x1, y1, radius), roundedRect(x0 + 1, y0 + 1, x1 - 1, y1, radius - 1)),
           panelLight);
}

void recess(Canvas& c, float x0, float y0, float x1, float y1, float radius, Rgba fill)
{
    // A light outline is drawn first, then a dark one that stops at y1, so only the bottom rim
    // stays light once the fill covers the middle.
    c.fill(roundedRect(x0 - 1, y0 - 1, x1 + 1, y1 + 1, radius + 1), rgb(255, 255, 255, 0.06f));
    c.fill(roundedRect(x0 - 1, y0 - 1, x1 + 1, y1, radius + 1), rgb(0, 0, 0, 0.55f));
    c.fill(roundedRect(x0, y0, x1, y1, radius), fill);
}

void keyCap(Canvas& c, float x0, float y0, float x1, float y1, bool pressed, float radius)
{
    c.fill(roundedRect(x0, y0, x1, y1, radius), rgb(12, 13, 15));
    const float inset = 1;
    const Rgba top = pressed ? rgb(52, 56, 62) : capTop;
    const Rgba bottom = pressed ? rgb(36, 39, 44) : capBottom;
    // A pressed face starts one pixel lower and gets no top highlight, which makes the key look
    // pushed in.
    c.fill(roundedRect(x0 + inset, y0 + inset + (pressed ? 1 : 0), x1 - inset, y1 - inset, radius - 0.5f),
           vertical(y0, top, y1, bottom));
    if (!pressed)
        c.fill(subtract(roundedRect(x0 + inset, y0 + inset, x1 - inset, y1 - inset, radius - 0.5f),
                        roundedRect(x0 + inset, y0 + inset + 1, x1 - inset, y1 - inset, radius - 0.5f)),
               rgb(255, 255, 255, 0.16f));
}

void led(Canvas& c, float cx, float cy, float r, bool lit)
{
    if (lit) {
        // A lit lamp gets a glow 2.5 pixels wider than the lamp that fades to transparent, and a
        // hot centre set slightly above the middle.
        c.fill(circle(cx, cy, r + 2.5f), radial(cx, cy, r + 2.5f, withAlpha(accent, 0.55f), withAlpha(accent, 0)));
        c.fill(circle(cx, cy, r), radial(cx, cy - r * 0.3f, r, rgb(255, 230, 170), accent));
    } else {
        c.fill(circle(cx, cy, r), radial(cx, cy - r * 0.3f, r, rgb(84, 66, 44), rgb(40, 34, 28)));
    }
}

void ledBar(Canvas& c, float x0, float y0, float x1, float y1, bool lit)
{
    if (lit) {
        c.fill(roundedRect(x0 - 1.5f, y0 - 1.5f, x1 + 1.5f, y1 + 1.5f, 2.5f), withAlpha(accent, 0.3f));
        c.fill(roundedRect(x0, y0, x1, y1, 1), vertical(y0, rgb(255, 214, 140), y1, accent));
    } else {
        c.fill(roundedRect(x0, y0, x1, y1, 1), rgb(58, 50, 42));
    }
}

void dotText(Canvas& c, const std::string& text, int x, int y, Rgba color, int scale)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const DotGlyph glyph = dotGlyph(static_cast<unsigned char>(text[i]));
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 5; ++column) {
                if (!dotGlyphPixel(glyph, column, row))
                    continue;
                // Characters advance 6 * scale pixels. For example, at scale 2 the third character
                // (i = 2) starts 24 pixels to the right of x.
                const int px = x + static_cast<int>(i) * 6 * scale + column * scale;
                c.fillRect(px, y + row * scale, px + scale, y + (row + 1) * scale, color);
            }
        }
    }
}

int dotTextWidth(const std::string& text, int scale)
{
    // The trailing gap is not counted: 3 characters at scale 1 give 3*6-1 = 17 pixels. An empty
    // string gives 0 instead of -scale.
    return text.empty() ? 0 : static_cast<int>(text.size() * 6 - 1) * scale;
}

void dotTextCentred(Canvas& c, const std::string& text, float cx, int y, Rgba color, int scale)
{
    // The left edge is rounded to a whole pixel so the dots stay sharp. For example, 17 pixels of
    // text centred on 20 start at 11.5, which rounds to 12.
    dotText(c, text, static_cast<int>(std::lround(cx - dotTextWidth(text, scale) / 2.0f)), y, color, scale);
}

void panelLabel(Canvas& c, const std::string& text, float cx, float baseline, float size, Rgba color, float maxWidth,
                Align align)
{
    float fitted = size;
    // The size shrinks in steps of 0.25 until the text fits maxWidth, and stops at 5.5 or below,
    // so very long text can still be wider than maxWidth.
    while (fitted > 5.5f && textWidth(text, Face::CondensedBold, fitted, 0.4f) > maxWidth)
        fitted -= 0.25f;
    drawText(c, text, cx, baseline, Face::CondensedBold, fitted, color, align, 0.4f);
}

void knobFrame(Canvas& c, float value, bool bipolar)
{
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w / 2, cy = h / 2 + 0.5f;
    // Knobs with a radius above 20 get a thicker track, a wider gap between track and cap, and a
    // thicker pointer.
    const float radius = std::min(w, h) / 2 - 1.0f;
    const float trackRadius = radius - 1.6f;
    const float trackWidth = radius > 20 ? 3.0f : 2.4f;
    const float capRadius = radius - (radius > 20 ? 6.5f : 5.0f);
    constexpr float start = 225, sweep = 270;

    // Track, then the lit part of it.
    c.fill(arc(cx, cy, trackRadius, trackWidth, start, sweep), rgb(16, 18, 21));
    // Angles are in degrees, counterclockwise from the positive x axis. Value 0 points to 225
    // (lower left), 0.5 points to 90 (straight up) and 1 points to -45 (lower right).
    const float angleOfValue = start - sweep * value;
    if (bipolar) {
        // A bipolar knob fills from the top centre toward the value. For value 0.25, angleOfValue
        // is 157.5, so the arc runs from 157.5 down to 90 with a sweep of 67.5.
        const float from = std::max(angleOfValue, 90.0f), to = std::min(angleOfValue, 90.0f);
        // Values within half a degree of the centre draw no lit arc, only the centre marker.
        if (from - to > 0.5f)
            c.fill(arc(cx, cy, trackRadius, trackWidth - 0.6f, from, from - to), accent);
        c.fill(circle(cx + 0.0f, cy - trackRadius, 0.9f), withAlpha(labelBright, 0.8f));
    } else if (value > 0.002f) {
        c.fill(arc(cx, cy, trackRadius, trackWidth - 0.6f, start, sweep * value), accent);
    }

    // Cap with its shadow, rim light and pointer.
    c.fill(circle(cx, cy + 1.2f, capRadius + 0.8f), rgb(0, 0, 0, 0.55f));
    c.fill(circle(cx, cy, capRadius), vertical(cy - capRadius, capTop, cy + capRadius, rgb(30, 33, 37)));
    c.fill(ring(cx, cy, capRadius - 0.5f, 1.0f), vertical(cy - capRadius, rgb(255, 255, 255, 0.22f), cy + capRadius,
                                                          rgb(255, 255, 255, 0.02f)));
    c.fill(circle(cx, cy, capRadius * 0.62f),
           vertical(cy - capRadius, rgb(60, 65, 72), cy + capRadius, rgb(44, 48, 53)));
    const float angle = angleOfValue * std::numbers::pi_v<float> / 180;
    // dy is negated because canvas y grows downward, while the angles grow counterclockwise.
    const float dx = std::cos(angle), dy = -std::sin(angle);
    c.fill(capsule(cx + dx * capRadius * 0.3f, cy + dy * capRadius * 0.3f, cx + dx * (capRadius - 1.6f),
                   cy + dy * (capRadius - 1.6f), radius > 20 ? 1.3f : 1.05f),
           labelBright);
}
