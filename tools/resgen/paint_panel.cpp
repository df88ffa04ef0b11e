// Controls on the dark panel: knobs, keys, switches, the delay slider and the selectors.
#include <cmath>
#include <string>

#include "painters.h"
#include "strips.h"
#include "style.h"

using namespace palette;

Canvas knobStrip(int width, int frameHeight, bool bipolar)
{
    // 101 frames give frame k the value k/100, so frame 0 is 0 and frame 100 is 1.
    return verticalStrip(width, frameHeight, 101, [=](Canvas& c, int k) { knobFrame(c, k / 100.0f, bipolar); });
}

Canvas ledKey(int width, int frameHeight, const std::string& text, bool tallLed)
{
    // Frame 0 is off and frame 1 is on.
    return verticalStrip(width, frameHeight, 2, [=](Canvas& c, int k) {
        const bool on = k == 1;
        const float w = static_cast<float>(width), h = static_cast<float>(frameHeight);
        // The corner radius is a quarter of the height, but never more than 3.
        keyCap(c, 0.5f, 0.5f, w - 0.5f, h - 0.5f, false, std::min(3.0f, h / 4));
        const Rgba textColor = on ? rgb(255, 214, 150) : label;
        // There are four layouts: a small lamp above the text (which defaults to ON), a single
        // round lamp when there is no text, text above a thin lamp bar when the key is at least 14
        // high, or otherwise text alone with a tinted face when on.
        if (tallLed) {
            led(c, w / 2, 8.5f, 3.0f, on);
            dotTextCentred(c, text.empty() ? "ON" : text, w / 2, static_cast<int>(h) - 12, textColor);
        } else if (text.empty()) {
            // The lamp radius fits the shorter side and leaves a 3.2-pixel margin.
            led(c, w / 2, h / 2, std::min(w, h) / 2 - 3.2f, on);
        } else if (h >= 14) {
            dotTextCentred(c, text, w / 2, 3, textColor);
            ledBar(c, 4, h - 4.5f, w - 4, h - 3, on);
        } else {
            if (on)
                c.fill(roundedRect(1.5f, 1.5f, w - 1.5f, h - 1.5f, 2), withAlpha(accent, 0.25f));
            // This centres the 7-row dot text vertically. For h = 12 the text starts at row 2.
            dotTextCentred(c, text, w / 2, static_cast<int>((h - 7) / 2), on ? rgb(255, 214, 150) : labelDim);
        }
    });
}

Canvas tapKey(int number)
{
    // Two 29x31 frames show the number centred above a lamp bar that lights in frame 1.
    return verticalStrip(29, 31, 2, [=](Canvas& c, int k) {
        const bool on = k == 1;
        keyCap(c, 0.5f, 0.5f, 28.5f, 30.5f, false, 4);
        drawText(c, std::to_string(number), 14.5f, 20, Face::SansBold, 14, on ? rgb(255, 214, 150) : label,
                 Align::Center);
        ledBar(c, 7, 25, 22, 26.5f, on);
    });
}

Canvas powerButton()
{
    return verticalStrip(57, 57, 2, [](Canvas& c, int k) {
        const bool on = k == 1;
        const float cx = 28.5f, cy = 28.5f;
        // The layers are a drop shadow, a dark rim, the gradient face, and a ring highlight that
        // fades from top to bottom.
        c.fill(circle(cx, cy + 1.5f, 26), rgb(0, 0, 0, 0.5f));
        c.fill(circle(cx, cy, 26), rgb(12, 13, 15));
        c.fill(circle(cx, cy, 24.5f), vertical(4, capTop, 53, rgb(34, 37, 42)));
        c.fill(ring(cx, cy, 24, 1), vertical(4, rgb(255, 255, 255, 0.2f), 53, rgb(255, 255, 255, 0)));
        if (on)
            c.fill(ring(cx, cy, 21, 2), withAlpha(accent, 0.35f));
        const Rgba symbol = on ? accent : labelDim;
        // The arc starts at 60 degrees and sweeps 300 degrees, which leaves a gap around the top
        // where the stem is drawn, forming the power symbol.
        c.fill(arc(cx, cy + 1, 10, 3, 60, 300), symbol);
        c.fill(capsule(cx, cy - 12, cx, cy - 1, 1.5f), symbol);
        if (on) {
            // A wider, faint copy of the arc acts as a glow around the symbol.
            c.fill(arc(cx, cy + 1, 10, 7, 60, 300), withAlpha(accent, 0.12f));
        }
    });
}

Canvas tapPad(bool lit)
{
    return verticalStrip(57, 57, 2, [=](Canvas& c, int k) {
        // Frame 1 is pressed. The lit flag gives the whole strip an amber face, not just one
        // frame.
        const bool pressed = k == 1;
        c.fill(roundedRect(1, 2, 56, 57, 9), rgb(0, 0, 0, 0.5f));
        c.fill(roundedRect(1, 1, 56, 56, 9), rgb(12, 13, 15));
        // Pressing moves the face, the grip dots and the text down one pixel.
        const float drop = pressed ? 1.0f : 0.0f;
        const Rgba top = lit ? rgb(250, 186, 92) : (pressed ? rgb(56, 60, 66) : rgb(70, 75, 83));
        const Rgba bottom = lit ? rgb(214, 126, 30) : rgb(40, 43, 48);
        c.fill(roundedRect(2.5f, 2.5f + drop, 54.5f, 54.5f, 8), vertical(2, top, 54, bottom));
        // The difference of the face and a copy one pixel lower leaves a thin top highlight, which
        // is brighter on a lit pad.
        c.fill(subtract(roundedRect(2.5f, 2.5f + drop, 54.5f, 54.5f, 8), roundedRect(2.5f, 3.5f + drop, 54.5f, 54.5f, 8)),
               rgb(255, 255, 255, lit ? 0.45f : 0.18f));
        // Fine grip dots.
        for (int row = 0; row < 4; ++row) {
            // The dots form a 4x4 grid, 7.3 pixels apart across and 6 pixels apart down, starting
            // at (17.5, 16.5).
            for (int col = 0; col < 4; ++col)
                c.fill(circle(17.5f + col * 7.3f, 16.5f + row * 6.0f + drop, 0.9f),
                       lit ? rgb(150, 80, 10, 0.5f) : rgb(0, 0, 0, 0.35f));
        }
        drawText(c, "TAP", 28.5f, 47 + drop, Face::CondensedBold, 11, lit ? rgb(60, 34, 6) : label, Align::Center, 1);
    });
}

Canvas panicButton()
{
    return verticalStrip(50, 33, 2, [](Canvas& c, int k) {
        const bool pressed = k == 1;
        // The pressed frame also gets an amber gradient face inside the cap.
        keyCap(c, 0.5f, 0.5f, 49.5f, 32.5f, pressed, 5);
        if (pressed)
            c.fill(roundedRect(2, 3, 48, 31, 4), vertical(3, rgb(250, 180, 80), 31, accent));
        // The label drops one pixel when pressed and turns dark so it reads on the amber fill.
        panelLabel(c, "PANIC", 25, pressed ? 21.5f : 20.5f, 10, pressed ? rgb(50, 28, 4) : accent);
    });
}

Canvas choiceSwitch(int width, int frameHeight, const std::string& upper, const std::string& lower, bool asOnOff)
{
    return verticalStrip(width, frameHeight, 2, [=](Canvas& c, int k) {
        const float w = static_cast<float>(width), h = static_cast<float>(frameHeight);
        keyCap(c, 0.5f, 0.5f, w - 0.5f, h - 0.5f, false, 3);
        // Frame 0 highlights the upper word and frame 1 the lower one. The small lamp at the left
        // sits 3 pixels above the baseline of the chosen word.
        const bool lowerChosen = k == 1;
        // asOnOff moves both words 3 pixels up. For example, h = 30 puts the baselines at 13 and
        // 23 instead of 10 and 26.
        const float upperBase = asOnOff ? h / 2 - 2 : h / 2 - 5;
        const float lowerBase = asOnOff ? h / 2 + 8 : h / 2 + 11;
        // Words are centred 2 pixels right of the middle to clear the lamp, and shrunk to fit w -
        // 10.
        panelLabel(c, upper, w / 2 + 2, upperBase, 8, lowerChosen ? labelDim : rgb(255, 214, 150), w - 10);
        panelLabel(c, lower, w / 2 + 2, lowerBase, 8, lowerChosen ? rgb(255, 214, 150) : labelDim, w - 10);
        const float ledY = lowerChosen ? lowerBase - 3 : upperBase - 3;
        c.fill(circle(3.5f, ledY, 1.6f), accent);
        c.fill(circle(3.5f, ledY, 3), withAlpha(accent, 0.25f));
    });
}

Canvas delayArrow(bool up)
{
    return verticalStrip(15, 33, 2, [=](Canvas& c, int k) {
        const bool pressed = k == 1;
        keyCap(c, 0.5f, 1.5f, 14.5f, 31.5f, pressed, 3);
        // In the pressed frame the arrow moves down one pixel and takes the accent colour.
        const float cy = 16.5f + (pressed ? 1 : 0);
        const Rgba color = pressed ? accent : label;
        // The up arrow points right and the down arrow points left, both centred on cy.
        if (up)
            c.fill(triangle(5, cy - 5, 5, cy + 5, 10.5f, cy), color);
        else
            c.fill(triangle(10, cy - 5, 10, cy + 5, 4.5f, cy), color);
    });
}

Canvas delaySlider()
{
    constexpr int kWidth = 226, kHeight = 36, kMargin = 12;
    // Frame k of the 201 frames has the value k/200, placed along the 202-pixel span between the
    // two 12-pixel margins.
    return verticalStrip(kWidth, kHeight, 201, [](Canvas& c, int k) {
        const float value = k / 200.0f;
        // For example, k = 100 puts the handle at 12 + 0.5 * 202 = 113.
        const float x = kMargin + value * (kWidth - 2 * kMargin);
        const float cy = 18;
        for (int tick = 0; tick <= 8; ++tick) {
            // Nine ticks sit at eighths of the span, above and below the track. Ticks 0, 4 and 8
            // (both ends and the middle) are longer.
            const float tx = kMargin + tick * (kWidth - 2 * kMargin) / 8.0f;
            c.fill(capsule(tx, 9, tx, tick % 4 == 0 ? 12.5f : 11, 0.5f), rgb(255, 255, 255, 0.16f));
            c.fill(capsule(tx, 23.5f, tx, tick % 4 == 0 ? 27 : 25.5f, 0.5f), rgb(255, 255, 255, 0.16f));
        }
        c.fill(roundedRect(kMargin - 3, cy - 2.5f, kWidth - kMargin + 3, cy + 2.5f, 2.5f), rgb(14, 15, 18));
        if (x > kMargin - 1)
            c.fill(roundedRect(kMargin - 2, cy - 1.5f, x, cy + 1.5f, 1.5f), accent);
        // Handle.
        c.fill(roundedRect(x - 5, cy - 11, x + 5, cy + 12, 2.5f), rgb(0, 0, 0, 0.5f));
        // The shadow is the handle shape offset one pixel down, under the gradient body drawn
        // next.
        c.fill(roundedRect(x - 5, cy - 12, x + 5, cy + 11, 2.5f), vertical(cy - 12, capTop, cy + 11, rgb(36, 39, 44)));
        c.fill(subtract(roundedRect(x - 5, cy - 12, x + 5, cy + 11, 2.5f), roundedRect(x - 5, cy - 11, x + 5, cy + 11, 2.5f)),
               rgb(255, 255, 255, 0.22f));
        c.fill(capsule(x, cy - 7, x, cy + 6, 0.8f), accent);
    });
}

Canvas feedbackModeStrip()
{
    static const char* const names[] = {"POLYREPEAT", "MULTITAP", "MULTIFB"};
    // Three frames, where frame k shows names[k].
    return verticalStrip(68, 27, 3, [](Canvas& c, int k) {
        keyCap(c, 0.5f, 0.5f, 67.5f, 26.5f, false, 3);
        dotTextCentred(c, "MODE", 34, 3, labelDim);
        panelLabel(c, names[k], 34, 22, 8.5f, rgb(255, 214, 150), 62);
    });
}

Canvas feedbackSourceStrip()
{
    // Nine frames: frame 0 shows a dash and frames 1 to 8 show their number.
    return verticalStrip(19, 27, 9, [](Canvas& c, int k) {
        keyCap(c, 0.5f, 0.5f, 18.5f, 26.5f, false, 3);
        panelLabel(c, "TAP", 9.5f, 9, 6.5f, labelDim, 16);
        drawText(c, k == 0 ? "-" : std::to_string(k), 9.5f, 22, Face::SansBold, 11, rgb(255, 214, 150), Align::Center);
    });
}

namespace {

// Response of each filter type, x and result in 0..1 (1 = top of the icon).
float response(const std::string& type, float x)
{
    // low is a logistic step that falls from 1 to 0 around x = 0.55, high is its mirror image, and
    // band is a Gaussian bump centred at 0.5.
    const float low = 1.0f / (1.0f + std::exp((x - 0.55f) * 14));
    const float high = 1.0f - low;
    const float band = std::exp(-std::pow((x - 0.5f) * 4.2f, 2));
    // The names BQLP and BQHP also match the plain low- and high-pass shapes here, and the BQ
    // prefix adds a small bump near the cutoff. BQBP takes the band branch with no extra bump.
    if (type.ends_with("LP") || type == "LPF")
        return 0.15f + 0.6f * low + (type.starts_with("BQ") ? 0.12f * band : 0);
    if (type.ends_with("HP") || type == "HPF")
        return 0.15f + 0.6f * high + (type.starts_with("BQ") ? 0.12f * band : 0);
    if (type.ends_with("BP") || type == "BPF")
        return 0.15f + 0.7f * band;
    if (type == "PEAK")
        return 0.4f + 0.45f * band;
    // The shelf curves use a gentler step centred at 0.45. Each B or C variant flips the same step
    // between rising and falling.
    const float lowShelf = 1.0f / (1.0f + std::exp((x - 0.45f) * 12));
    const float highShelf = 1.0f - lowShelf;
    if (type == "LSHB")
        return 0.4f + 0.35f * lowShelf;
    if (type == "LSHC")
        return 0.75f - 0.35f * lowShelf;
    if (type == "HSHB")
        return 0.4f + 0.35f * highShelf;
    // Any type not matched above gets this last high-shelf curve.
    return 0.75f - 0.35f * highShelf;  // HSHC
}

// The position in each array is the cell index in filterTypeRow.
const char* const kTapTypes[] = {"LPF", "BPF", "HPF", "PEAK", "LSHB", "LSHC", "HSHB", "HSHC"};
const char* const kFeedbackTypes[] = {"SVLP", "SVBP", "SVHP", "BQLP", "BQBP", "BQHP"};

}  // namespace

Canvas filterTypeRow(bool feedback)
{
    // Each type gets one 27x30 cell, in array order.
    const int cells = feedback ? 6 : 8;
    return cellRow(27, 30, cells, [=](Canvas& c, int k) {
        const std::string type = feedback ? kFeedbackTypes[k] : kTapTypes[k];
        keyCap(c, 0.5f, 0.5f, 26.5f, 29.5f, false, 3);
        c.fill(roundedRect(3, 3, 24, 17, 1.5f), rgb(18, 20, 23));
        // The curve is drawn as 19 capsules over x 4 to 23, mapping a response of 0..1 to y 16..4
        // inside the dark window at 3..17.
        float px = 4, py = 16 - 12 * response(type, 0);
        for (int step = 1; step <= 19; ++step) {
            const float x = 4 + step;
            const float y = 16 - 12 * response(type, step / 19.0f);
            c.fill(capsule(px, py, x, y, 0.65f), accent);
            px = x;
            py = y;
        }
        dotTextCentred(c, type, 13.5f, 20, label);
    });
}

Canvas filterOverlay(bool feedback, bool current)
{
    // The width matches filterTypeRow at 27 pixels per cell, but only the first cell area is
    // painted: a red tint with an amber border when current, a white wash otherwise.
    Canvas c(feedback ? 162 : 216, 30);
    if (current) {
        c.fill(roundedRect(0.5f, 0.5f, 26.5f, 29.5f, 3), rgb(230, 40, 24, 38 / 255.0f));
        c.fill(subtract(roundedRect(0.5f, 0.5f, 26.5f, 29.5f, 3), roundedRect(1.5f, 1.5f, 25.5f, 28.5f, 2)),
               withAlpha(accent, 0.9f));
    } else {
        c.fill(roundedRect(0.5f, 0.5f, 26.5f, 29.5f, 3), rgb(255, 255, 255, 63 / 255.0f));
    }
    return c;
}
