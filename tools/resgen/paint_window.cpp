// The window background with its sections and labels, the logo and the preset strip buttons.
#include <cmath>
#include <string>

#include "painters.h"
#include "strips.h"
#include "style.h"

using namespace palette;

namespace {

// Column heads over the tap rows (the reset areas): left, width, text.
struct Head {
    int left;
    int width;
    const char* text;
};

// Each head gets a dark pill from left to left + width at y 175..190 and a caption shrunk to width
// - 3. For example, DELAY spans 332..384 and is centred at 358.
constexpr Head kHeads[] = {
    {26, 32, "TAP"},   {81, 22, "FB"},    {103, 22, "POST"}, {130, 22, "GAIN"},  {161, 29, "WIDTH"},
    {200, 20, "BAL"},  {332, 52, "DELAY"}, {490, 21, "FLT"}, {514, 26, "TYPE"},  {547, 26, "FREQ"},
    {582, 26, "RESO"}, {617, 26, "GAIN"}, {655, 19, "SRC"},  {676, 19, "PHS"},   {695, 26, "DEPTH"},
    {728, 22, "DRIVE"}, {757, 19, "AMT"}, {789, 19, "REV"},  {816, 20, "SEND"},
};

void sectionTitle(Canvas& c, const std::string& text, float x, float baseline, Align align = Align::Left)
{
    drawText(c, text, x, baseline, Face::CondensedBold, 9, accent, align, 1.2f);
}

// The huge default maxWidth means the caption is never shrunk unless a limit is passed.
void caption(Canvas& c, const std::string& text, float cx, float baseline, float maxWidth = 1e9f)
{
    panelLabel(c, text, cx, baseline, 8, palette::label, maxWidth);
}

}  // namespace

Canvas background()
{
    // The base gradient rectangle reaches 10 pixels past every edge, so no edge pixel is left
    // unpainted.
    Canvas c(870, 583);
    c.fill(roundedRect(-10, -10, 880, 600, 0), vertical(0, backTop, 583, backBottom));
    // Faint brushed lines.
    for (int y = 0; y < 583; y += 3)
        c.fillRect(0, y, 870, y + 1, rgb(255, 255, 255, 0.012f));

    // Top row: master, display and modulation, tap tempo and reverb.
    panelBox(c, 8, 8, 212, 170, 6);
    panelBox(c, 664, 8, 862, 170, 6);
    // The display recess between the two top boxes gets a pale-to-paper gradient. The dark 2-pixel
    // line at x 558 splits off the modulation part, whose title starts at 563.
    recess(c, 219, 34, 651, 151, 4, rgb(18, 20, 23));
    c.fill(roundedRect(221, 36, 649, 149, 3), vertical(36, rgb(150, 212, 184), 149, paperDark));
    c.fillRect(558, 38, 560, 147, rgb(18, 20, 23, 0.55f));
    sectionTitle(c, "MASTER", 18, 22);
    caption(c, "POWER", 74.5f, 92);
    caption(c, "INPUT", 70.5f, 112);
    caption(c, "MIX", 121, 112);
    caption(c, "OUTPUT", 170, 112);
    drawText(c, "POLYREPEAT", 155, 49, Face::CondensedBold, 8, labelDim, Align::Center, 2.2f);
    drawText(c, "DISPLAY", 226, 27, Face::CondensedBold, 9, accent, Align::Left, 1.2f);
    drawText(c, "MODULATION", 563, 27, Face::CondensedBold, 9, accent, Align::Left, 1.2f);
    // Captions of the modulation section, printed on its glass.
    dotTextCentred(c, "RATE", 604.5f, 77, ink);
    c.fillRect(604, 72, 606, 74, ink);  // decimal point of the LFO rate
    dotText(c, "PHASE", 569, 88, ink);
    dotText(c, "SPEED", 569, 111, ink);
    dotText(c, "ENV", 569, 136, ink);

    sectionTitle(c, "TAP TEMPO", 674, 22);
    caption(c, "MODE", 743, 39);
    caption(c, "PAD", 794.5f, 90);
    // A dark line above a faint light one makes an engraved divider across the tap tempo box.
    c.fillRect(672, 100, 854, 101, rgb(0, 0, 0, 0.35f));
    c.fillRect(672, 101, 854, 102, rgb(255, 255, 255, 0.05f));
    sectionTitle(c, "REVERB", 853, 114, Align::Right);
    caption(c, "DAMP", 772, 123);
    caption(c, "AMOUNT", 810, 123);

    // The tap rows with their column heads, and the feedback row.
    panelBox(c, 8, 170, 862, 524, 6);
    // Eight rows 36 pixels high start at y 192, so the last one ends at 480. Odd rows get a faint
    // band, and every row gets a dark top line.
    for (int tap = 0; tap < 8; ++tap) {
        const int top = 192 + 36 * tap;
        if (tap % 2 == 1)
            c.fillRect(12, top, 858, top + 36, rgb(255, 255, 255, 0.025f));
        c.fillRect(12, top, 858, top + 1, rgb(0, 0, 0, 0.25f));
    }
    // The double line at 480 marks where the tap rows end and the feedback row begins.
    c.fillRect(12, 480, 858, 481, rgb(0, 0, 0, 0.45f));
    c.fillRect(12, 481, 858, 482, rgb(255, 255, 255, 0.06f));
    for (const Head& head : kHeads) {
        c.fill(roundedRect(head.left + 0.5f, 175, head.left + head.width - 0.5f, 190, 2.5f), rgb(0, 0, 0, 0.22f));
        caption(c, head.text, head.left + head.width / 2.0f, 186, head.width - 3.0f);
    }
    // Group separators. The one between the balance and delay columns ends with the tap rows:
    // in the feedback row the pan knobs and their link lamp stand across it.
    for (int x : {487, 726, 786})
        c.fill(roundedRect(x, 176, x + 1, 518, 0.5f), rgb(0, 0, 0, 0.35f));
    c.fill(roundedRect(228, 176, 229, 480, 0.5f), rgb(0, 0, 0, 0.35f));
    drawText(c, "MASTER FEEDBACK", 388, 505, Face::CondensedBold, 9, accent, Align::Center, 1.6f);
    // Short accent dashes sit on both sides of the centred title.
    c.fill(roundedRect(296, 500, 318, 501, 0.5f), withAlpha(accent, 0.35f));
    c.fill(roundedRect(458, 500, 480, 501, 0.5f), withAlpha(accent, 0.35f));

    // Preset strip: hint line, name field with its list symbol, memo letters.
    c.fill(roundedRect(0, 530, 870, 583, 0), vertical(530, rgb(26, 28, 32), 583, rgb(18, 19, 22)));
    c.fillRect(0, 530, 870, 531, rgb(255, 255, 255, 0.05f));
    // The long recess holds the hint line, and the short one at x 213..377 is the name field, with
    // its small gradient button just to the right.
    recess(c, 5, 549, 850, 565, 3, rgb(14, 15, 18));
    recess(c, 213, 568, 377, 582, 2, field);
    c.fill(roundedRect(378, 568, 390, 581, 2), vertical(568, capTop, 581, capBottom));
    c.fill(triangle(380.5f, 572, 387.5f, 572, 384, 577), palette::label);
    panelLabel(c, "MEMO", 441.5f, 578, 6.5f, labelDim);
    panelLabel(c, "A", 474, 578, 8, palette::label);
    panelLabel(c, "B", 526, 578, 8, palette::label);
    // Right-aligned credit line ending at x 836, in the dim label colour.
    drawText(c, "ZEQ-WORKS   NIMBAR POLYREPEAT 1.7", 836, 578, Face::Condensed, 8, labelDim, Align::Right,
             1.0f);
    return c;
}

Canvas logo()
{
    // An 88x34 badge with an amber disc carrying two dark rings, and two lines of text to its
    // right.
    Canvas c(88, 34);
    c.fill(roundedRect(0.5f, 0.5f, 87.5f, 33.5f, 4), rgb(0, 0, 0, 0.25f));
    c.fill(circle(14, 17, 10), vertical(7, rgb(250, 186, 92), 27, rgb(214, 126, 30)));
    c.fill(ring(14, 17, 6, 1.4f), rgb(60, 34, 6));
    c.fill(ring(14, 17, 2.5f, 1.4f), rgb(60, 34, 6));
    drawText(c, "ZEQ", 29, 16, Face::SansBold, 12, labelBright, Align::Left, 0.5f);
    drawText(c, "NIMBAR", 29.5f, 27, Face::CondensedBold, 9, accent, Align::Left, 1.6f);
    return c;
}

Canvas presetRocker()
{
    // Five frames: normal, hover left, hover right, press left, press right. Each half is its own
    // key cap, split at x 15.5.
    return verticalStrip(31, 14, 5, [](Canvas& c, int k) {
        const bool hoverLeft = k == 1, hoverRight = k == 2, pressLeft = k == 3, pressRight = k == 4;
        keyCap(c, 0.5f, 0.5f, 15.5f, 13.5f, pressLeft, 3);
        keyCap(c, 15.5f, 0.5f, 30.5f, 13.5f, pressRight, 3);
        const Rgba left = pressLeft ? accent : hoverLeft ? labelBright : palette::label;
        const Rgba right = pressRight ? accent : hoverRight ? labelBright : palette::label;
        c.fill(triangle(10, 3.5f, 10, 10.5f, 5, 7), left);
        c.fill(triangle(21, 3.5f, 21, 10.5f, 26, 7), right);
    });
}

Canvas fileButton(bool save)
{
    // Three frames: normal, hover (brighter) and pressed (accent). All of them share a tray made
    // of three rectangles, with an arrow down into it for save and up out of it otherwise.
    return verticalStrip(12, 14, 3, [=](Canvas& c, int k) {
        const Rgba color = k == 2 ? accent : k == 1 ? labelBright : palette::label;
        c.fillRect(2, 11, 10, 12, color);
        c.fillRect(2, 9, 3, 12, color);
        c.fillRect(9, 9, 10, 12, color);
        if (save) {
            c.fillRect(5, 2, 7, 7, color);
            c.fill(triangle(3, 6, 9, 6, 6, 9.5f), color);
        } else {
            c.fillRect(5, 5, 7, 10, color);
            c.fill(triangle(3, 5.5f, 9, 5.5f, 6, 2), color);
        }
    });
}

Canvas wordButton(int width, const std::string& word)
{
    // A width of 37 gives a 39-wide strip, while the label and the highlight are still laid out on
    // 37.
    return verticalStrip(width == 37 ? 39 : width, 10, 3, [=](Canvas& c, int k) {
        const Rgba color = k == 2 ? accent : k == 1 ? labelBright : palette::label;
        // Only the pressed frame gets the tinted background.
        if (k == 2)
            c.fill(roundedRect(0.5f, 0.5f, width - 0.5f, 9.5f, 2), withAlpha(accent, 0.2f));
        panelLabel(c, word, width / 2.0f, 8, 7.5f, color, width - 4.0f);
    });
}

Canvas manualButton()
{
    return verticalStrip(16, 14, 3, [](Canvas& c, int k) {
        const Rgba color = k == 2 ? accent : k == 1 ? labelBright : palette::label;
        c.fill(ring(8, 7, 5.5f, 1.1f), color);
        drawText(c, "?", 8, 10.5f, Face::SansBold, 8.5f, color, Align::Center);
    });
}

Canvas hintsButton()
{
    return verticalStrip(15, 16, 3, [](Canvas& c, int k) {
        // The colours here are a step dimmer than on the other preset buttons: labelDim at rest
        // and label on hover. Pressing also adds a faint disc.
        const Rgba color = k == 2 ? accent : k == 1 ? palette::label : labelDim;
        if (k == 2)
            c.fill(circle(7.5f, 8, 6.5f), withAlpha(accent, 0.22f));
        c.fill(ring(7.5f, 8, 5.5f, 1.1f), color);
        // A dot above a short bar forms an i inside the ring.
        c.fill(circle(7.5f, 5.2f, 0.9f), color);
        c.fill(roundedRect(6.9f, 7, 8.1f, 11.2f, 0.4f), color);
    });
}
