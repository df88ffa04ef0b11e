// The display and the modulation section: ink drawings on the display's paper (transparent
// around them, so the glass of the display shows through).
#include <cmath>
#include <string>

#include "dot_font.h"
#include "painters.h"
#include "strips.h"
#include "style.h"

using namespace palette;

namespace {

// An ink outline box; filled (paper text on ink) when lit.
void lcdBox(Canvas& c, float x0, float y0, float x1, float y1, bool lit)
{
    // Lit: a solid ink box with corners rounded by 1.5; unlit: the box minus a copy inset by one
    // pixel, leaving a one-pixel outline at 55% alpha.
    if (lit)
        c.fill(roundedRect(x0, y0, x1, y1, 1.5f), ink);
    else
        c.fill(subtract(roundedRect(x0, y0, x1, y1, 1.5f), roundedRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, 1)),
               withAlpha(ink, 0.55f));
}

void glyphDots(Canvas& c, const DotGlyph& glyph, int x, int y, int scale, Rgba color)
{
    // Each set dot becomes a scale x scale square at its column and row; with scale 2 the 5 x 7
    // glyph covers 10 x 14 pixels.
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 5; ++column) {
            if (dotGlyphPixel(glyph, column, row))
                c.fillRect(x + column * scale, y + row * scale, x + (column + 1) * scale, y + (row + 1) * scale, color);
        }
    }
}

DotGlyph degreeGlyph()
{
    return {0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00};
}

// The graph-view symbol (four bars on a baseline) inside a 20 x 20 box at (x, y): printed on the
// caption, and again in paper on the lit graph button that covers it.
void graphSymbol(Canvas& c, int x, int y, Rgba color)
{
    // Baseline along row 16 from x 3 to 17; bars 2 wide at a 3-pixel pitch rise from it, bar 3
    // spanning x 13..15 and rows 7..16.
    c.fillRect(x + 3, y + 16, x + 17, y + 17, color);
    const int heights[] = {7, 11, 5, 9};
    for (int i = 0; i < 4; ++i)
        c.fillRect(x + 4 + i * 3, y + 16 - heights[i], x + 6 + i * 3, y + 16, color);
}

}  // namespace

Canvas displayCaption()
{
    Canvas c(316, 111);
    // Paper glass under a gradient that starts greener at the top.
    c.fill(roundedRect(0, 0, 316, 111, 3), vertical(0, rgb(150, 212, 184), 111, paper));
    // Subtracting the same box moved 2 pixels down leaves a band along the top edge, shaded 12%
    // black.
    c.fill(subtract(roundedRect(0, 0, 316, 111, 3), roundedRect(0, 2, 316, 111, 3)), rgb(0, 0, 0, 0.12f));
    // Dividers between the text area, the row of buttons and the edit page.
    c.fillRect(221, 4, 222, 107, withAlpha(ink, 0.25f));
    c.fillRect(3, 86, 213, 87, withAlpha(ink, 0.25f));
    // Each field's caption sits between its minus and plus buttons, under the value. The delay
    // range's caption runs under its display (39..87), with a narrow word gap so that it clears
    // both buttons.
    dotText(c, "DEL", 42, 100, ink);
    dotText(c, "ZOOM", 62, 100, ink);
    dotTextCentred(c, "NOTE", 127.5f, 100, ink);
    dotTextCentred(c, "TEMPO", 184, 100, ink);
    c.fillRect(190, 94, 192, 96, ink);  // decimal point of the tempo
    graphSymbol(c, 3, 88, ink);         // under the graph-view button
    return c;
}

Canvas lcdButton(int width, const std::string& text, bool)
{
    return verticalStrip(width, 11, 2, [=](Canvas& c, int k) {
        const bool lit = k == 1;
        lcdBox(c, 0, 0, static_cast<float>(width), 11, lit);
        // Text at y 2 centres the 7-row font in the 11-row frame; frame 1 is the lit one, with
        // paper text on the filled box.
        dotTextCentred(c, text, width / 2.0f, 2, lit ? paper : ink);
    });
}

Canvas lcdLamp(int width, const std::string& text)
{
    return verticalStrip(width, 11, 2, [=](Canvas& c, int k) {
        if (k == 1)
            c.fill(roundedRect(0, 0, static_cast<float>(width), 11, 1.5f), ink);
        // Unlit lamps have no box at all, only the word at 35% alpha.
        dotTextCentred(c, text, width / 2.0f, 2, k == 1 ? paper : withAlpha(ink, 0.35f));
    });
}

Canvas lcdArrow(bool right, bool plusMinus)
{
    return verticalStrip(11, 11, 2, [=](Canvas& c, int k) {
        const bool lit = k == 1;
        lcdBox(c, 0, 0, 11, 11, lit);
        const Rgba color = lit ? paper : ink;
        // plusMinus draws a 5-pixel minus and, with right, the vertical stroke that turns it into
        // a plus; otherwise a triangle points right or left.
        if (plusMinus) {
            c.fillRect(3, 5, 8, 6, color);
            if (right)
                c.fillRect(5, 3, 6, 8, color);
        } else if (right) {
            c.fill(triangle(4, 2.5f, 4, 8.5f, 8, 5.5f), color);
        } else {
            c.fill(triangle(7, 2.5f, 7, 8.5f, 3, 5.5f), color);
        }
    });
}

Canvas lcdChoiceRow(int width, int height, const char* const* words, int count)
{
    return verticalStrip(width, height, count, [=](Canvas& c, int k) {
        // zone is fractional: 83 / 3 gives about 27.7 pixels per word, and the half-pixel insets
        // leave a one-pixel gap between neighbouring highlights. The highlight marks the word
        // whose index equals the frame.
        const float zone = static_cast<float>(width) / count;
        for (int i = 0; i < count; ++i) {
            const float x0 = i * zone + 0.5f, x1 = (i + 1) * zone - 0.5f;
            if (i == k)
                c.fill(roundedRect(x0, 0, x1, static_cast<float>(height), 1.5f), ink);
            // (height - 7) / 2 is integer division: 11 rows put the text at y 2.
            dotTextCentred(c, words[i], (x0 + x1) / 2, (height - 7) / 2, i == k ? paper : ink);
        }
    });
}

Canvas lcdChoiceColumn(int width, int height, const char* const* words, int count)
{
    return verticalStrip(width, height, count, [=](Canvas& c, int k) {
        const float zone = static_cast<float>(height) / count;
        for (int i = 0; i < count; ++i) {
            const float y0 = i * zone, y1 = (i + 1) * zone - 0.5f;
            if (i == k)
                c.fill(roundedRect(0, y0, static_cast<float>(width), y1, 1.5f), ink);
            // The text row is the rounded zone centre less 3.5: with 35 rows and 3 words zone 0
            // spans 0..11.17, centre 5.58, so y = 2.
            dotTextCentred(c, words[i], width / 2.0f, static_cast<int>(std::lround((y0 + y1) / 2 - 3.5f)),
                           i == k ? paper : ink);
        }
    });
}

Canvas waveformSwitch()
{
    return verticalStrip(79, 11, 5, [](Canvas& c, int k) {
        const float zone = 79.0f / 5;
        for (int i = 0; i < 5; ++i) {
            const float x0 = i * zone + 0.5f, x1 = (i + 1) * zone - 0.5f;
            if (i == k)
                c.fill(roundedRect(x0, 0, x1, 11, 1.5f), ink);
            const Rgba color = i == k ? paper : ink;
            // Each symbol is a 13-point polyline across its zone, inset 2.5 pixels at the sides,
            // between rows 2.5 and 8.5.
            const float left = x0 + 2.5f, right = x1 - 2.5f, top = 2.5f, bottom = 8.5f, mid = 5.5f;
            float px = left, py = mid;
            for (int step = 0; step <= 12; ++step) {
                const float t = step / 12.0f;
                float y = mid;
                switch (i) {
                // One sine period of amplitude 3 around mid.
                case 0: y = mid - 3 * std::sin(t * 6.2832f); break;
                case 1: y = t < 0.5f ? top : bottom; break;
                // Triangle: up to top at t 0.25, down to bottom at t 0.75, back to mid at t 1 (8.5
                // - 12 * 0.25 = 5.5).
                case 2: y = t < 0.25f ? mid - 12 * t : t < 0.75f ? top + 12 * (t - 0.25f) : bottom - 12 * (t - 0.75f); break;
                // Saw: a ramp from bottom (8.5) up to top (2.5).
                case 3: y = bottom - 6 * t; break;
                default: {
                    // The random steps come from a fixed table, one level per point, so every
                    // render draws the same shape.
                    static const float levels[] = {mid, top, top, bottom - 1, bottom - 1, mid - 1, mid - 1,
                                                   top + 1, top + 1, bottom, bottom, mid + 1, mid + 1};
                    y = levels[step];
                }
                }
                const float x = left + t * (right - left);
                if (step > 0)
                    c.fill(capsule(px, py, x, y, 0.55f), color);
                px = x;
                py = y;
            }
        }
    });
}

Canvas envelopeSource()
{
    return verticalStrip(27, 11, 10, [](Canvas& c, int k) {
        lcdBox(c, 0, 0, 27, 11, false);
        // Frame 0 is IN, frames 1..8 are T1..T8 and frame 9 is OUT; every frame keeps the unlit
        // box.
        const std::string text = k == 0 ? "IN" : k == 9 ? "OUT" : "T" + std::to_string(k);
        dotTextCentred(c, text, 13.5f, 2, ink);
    });
}

Canvas dotGlyphStrip(int count, bool digitsFirst)
{
    // The digit strip's order: digits, blank, capitals, small letters, signs, blank.
    static const std::string order = std::string("0123456789 ") + "ABCDEFGHIJKLMNOPQRSTUVWXYZ" +
                                     "abcdefghijklmnopqrstuvwxyz" + "+-.:/%#()<>=?!*'&,_";
    return verticalStrip(5, 7, count, [=](Canvas& c, int k) {
        int code = k;
        // With digitsFirst the frame index picks a character from order; order holds 82
        // characters, so frames 82..99 of a 100-frame strip are blanks. Without it the frame index
        // is the character code itself, as in the 128-frame strip.
        if (digitsFirst)
            code = k < static_cast<int>(order.size()) ? static_cast<unsigned char>(order[k]) : ' ';
        // dotGlyph gives the filled box for codes outside 32..126, so frames 0..31 and 127 of the
        // code-ordered strip are boxes.
        glyphDots(c, dotGlyph(code), 0, 0, 1, ink);
    });
}

Canvas bigGlyphStrip()
{
    return verticalStrip(11, 16, 128, [](Canvas& c, int k) {
        // The frame index is the character code, except that the '?' frame holds the degree glyph.
        // Doubled dots start one row down, filling rows 1..14 of the 16.
        glyphDots(c, k == '?' ? degreeGlyph() : dotGlyph(k), 0, 1, 2, ink);
    });
}

Canvas bigDigitStrip()
{
    return verticalStrip(11, 16, 100, [](Canvas& c, int k) {
        // Only frames 0..9 hold digits; the other 90 frames stay empty.
        if (k < 10)
            glyphDots(c, dotGlyph('0' + k), 0, 1, 2, ink);
    });
}

Canvas bigTextBackground()
{
    Canvas c(209, 16);
    DotGlyph all{};
    // With bit 4 as the leftmost column, 0x1F sets all five columns of every row, giving the full
    // grid of unlit dots.
    all.fill(0x1F);
    for (int cell = 0; cell < 12; ++cell) {
        // Cells sit at an 18-pixel pitch: 10 pixels of glyph, then a separator column at cell * 18
        // + 14.
        glyphDots(c, all, cell * 18, 1, 2, inkFaint);
        // The last cell has no separator after it; cell 11 ends at x 208, inside the 209-pixel
        // width.
        if (cell < 11) {
            const int x = cell * 18 + 12 + 2;
            for (int y : {4, 9, 13})
                c.fillRect(x, y, x + 2, y + 2, inkFaint);
        }
    }
    return c;
}

Canvas separatorStrip()
{
    return verticalStrip(7, 16, 4, [](Canvas& c, int k) {
        // Frame 1 is colon, 2 period, 3 both and 0 neither; dots not in use are drawn faint, at
        // the same rows 4, 9 and 13 as the unlit separators of the text line.
        const bool colon = k == 1 || k == 3;
        const bool period = k == 2 || k == 3;
        for (int y : {4, 9})
            c.fillRect(2, y, 4, y + 2, colon ? ink : inkFaint);
        c.fillRect(2, 13, 4, 15, period ? ink : inkFaint);
    });
}

Canvas meterStrip()
{
    return verticalStrip(145, 11, 73, [](Canvas& c, int k) {
        // Frame k lights the first k of 72 segments, from none in frame 0 to all in frame 72; at a
        // 2-pixel pitch, segments 62..71 are taller, rows 2 to 9 instead of 3 to 8.
        for (int segment = 0; segment < 72; ++segment) {
            const int x = segment * 2;
            const bool hot = segment >= 62;
            c.fillRect(x, hot ? 2 : 3, x + 1, hot ? 9 : 8, segment < k ? ink : inkFaint);
        }
    });
}

Canvas clipLamp()
{
    return verticalStrip(3, 11, 2, [](Canvas& c, int k) { c.fillRect(0, 2, 3, 9, k == 1 ? ink : inkFaint); });
}

Canvas meterLetter(char letter)
{
    return verticalStrip(8, 11, 2, [=](Canvas& c, int k) {
        dotText(c, std::string(1, letter), 1, 2, k == 1 ? ink : withAlpha(ink, 0.3f));
    });
}

Canvas sourceLabel()
{
    return verticalStrip(17, 7, 2, [](Canvas& c, int k) { dotTextCentred(c, k == 0 ? "IN" : "OUT", 8.5f, 0, ink); });
}

Canvas dbScale()
{
    return verticalStrip(165, 11, 2, [](Canvas& c, int k) {
        // Frame 0 stays empty.
        if (k == 0)
            return;
        const struct {
            const char* text;
            float db;
        } marks[] = {{"-oo", -1000}, {"-30", -30}, {"-24", -24}, {"-18", -18}, {"-12", -12}, {"-6", -6}, {"0dB", 0}};
        for (const auto& mark : marks) {
            // Places a mark along 144 pixels from x 9 with v = 1 + dB * ln 10 / 100: -30 dB gives
            // about 0.31 (x near 53.5) and 0 dB gives x 153; -oo is clamped to v 0, x 9.
            const float v = std::max(0.0f, 1.0f + mark.db * std::log(10.0f) / 100.0f);
            dotTextCentred(c, mark.text, 9 + 144 * v, 2, ink);
        }
    });
}

Canvas edgeScale()
{
    Canvas c(5, 81);
    for (int i = 0; i <= 8; ++i) {
        // Nine ticks every 10 rows, from 0 to 80; ticks 0, 4 and 8 run the full width from x 0,
        // the others start at x 2.
        const int y = std::min(80, i * 10);
        c.fillRect(i % 4 == 0 ? 0 : 2, y, 5, y + 1, ink);
    }
    return c;
}

Canvas pageScales()
{
    // Pages with a centred baseline: gain, width, balance, filter gain, source, depth.
    static const bool centred[11] = {true, true, true, false, false, true, true, true, false, false, false};
    return verticalStrip(17, 95, 22, [](Canvas& c, int k) {
        // Frames 0..10 are the bar scales and 11..21 the graph scales of the same eleven pages;
        // bars span rows 11..91, graphs rows 0..70.
        const int page = k % 11;
        const bool graph = k >= 11;
        const int top = graph ? 0 : 11;
        const int bottom = graph ? 70 : 91;
        for (int i = 0; i <= 4; ++i) {
            // Five ticks at quarter points, longer at the ends and middle: the bar scales get rows
            // 11, 31, 51, 71 and 91.
            const int y = top + (bottom - top) * i / 4;
            c.fillRect(i % 2 == 0 ? 12 : 14, y, 17, y + 1, ink);
        }
        const int middle = (top + bottom) / 2;
        // Page 1 gets W and M instead of numbers; centred pages get +, 0 and -, the rest 10, 5 and
        // 0.
        if (page == 1) {
            dotText(c, "W", 4, top, ink);
            dotText(c, "M", 4, bottom - 6, ink);
        } else if (centred[page]) {
            dotText(c, "+", 4, top, ink);
            dotText(c, "0", 4, middle - 3, ink);
            dotText(c, "-", 4, bottom - 6, ink);
        } else {
            dotText(c, "10", 0, top, ink);
            dotText(c, "5", 4, middle - 3, ink);
            dotText(c, "0", 4, bottom - 6, ink);
        }
    });
}

Canvas pageNames()
{
    static const char* const names[] = {"TAP GAIN",  "TAP WIDTH",  "TAP BAL",   "FLT.FREQ",  "FLT.RESO",  "FLT.GAIN",
                                        "MOD.SOURCE", "MOD.DEPTH", "TAP DRIVE", "TAP REVERB", "TAP FB AMT"};
    // Frame k is page name k, in the same page order as the scales.
    return verticalStrip(59, 7, 11, [](Canvas& c, int k) { dotTextCentred(c, names[k], 29.5f, 0, ink); });
}

Canvas tapSwitch(int number)
{
    // Lit frame: the number in paper on a filled 7 x 9 box; unlit: the number alone at 45% alpha.
    return verticalStrip(7, 9, 2, [=](Canvas& c, int k) {
        if (k == 1) {
            c.fill(roundedRect(0, 0, 7, 9, 1), ink);
            dotText(c, std::to_string(number), 1, 1, paper);
        } else {
            dotText(c, std::to_string(number), 1, 1, withAlpha(ink, 0.45f));
        }
    });
}

Canvas barStrip(int kind)
{
    return verticalStrip(10, 81, 41, [=](Canvas& c, int k) {
        // Frame k maps to v = k / 40, so frame 40 is full.
        const float v = k / 40.0f;
        // A faint track shows behind every bar.
        c.fillRect(2, 0, 8, 81, withAlpha(ink, 0.08f));
        float top = 0, bottom = 0;
        // Kind 0 grows from the centre line at 40.5 toward 81 * (1 - v): frame 10 fills
        // 40.5..60.75 and frame 40 fills 0..40.5. Kind 1 rises from the bottom; kind 2 spreads
        // both ways, frame 20 covering 20.25..60.75.
        if (kind == 0) {
            top = std::min(40.5f, 81 * (1 - v));
            bottom = std::max(40.5f, 81 * (1 - v));
            c.fillRect(1, 40, 9, 41, withAlpha(ink, 0.5f));
        } else if (kind == 1) {
            top = 81 * (1 - v);
            bottom = 81;
        } else {
            top = 40.5f - 40.5f * v;
            bottom = 40.5f + 40.5f * v;
        }
        c.fill(roundedRect(2, top, 8, bottom, 0.5f), ink);
    });
}

Canvas lfoBar(bool speed)
{
    return verticalStrip(73, 12, 37, [=](Canvas& c, int k) {
        const float v = k / 36.0f;
        c.fill(subtract(roundedRect(0, 0, 73, 12, 1.5f), roundedRect(1, 1, 72, 11, 1)), withAlpha(ink, 0.55f));
        for (int tick = 1; tick < 4; ++tick)
            c.fillRect(tick * 18, 9, tick * 18 + 1, 11, withAlpha(ink, 0.4f));
        if (speed) {
            // Speed fills from x 2 to 2 + round(69v), reaching 71 at frame 36.
            c.fillRect(2, 3, 2 + static_cast<int>(std::lround(v * 69)), 9, ink);
        } else {
            // Phase is a 2-pixel marker over a faint line, moving from x 2 to 69.
            const int x = 2 + static_cast<int>(std::lround(v * 67));
            c.fillRect(2, 5, 71, 7, withAlpha(ink, 0.25f));
            c.fillRect(x, 2, x + 2, 10, ink);
        }
    });
}

Canvas rangeDisplay()
{
    // Only the value, level with the tempo and note digits: the rest of the frame stays clear,
    // so the caption under it shows through.
    return verticalStrip(48, 20, 19, [](Canvas& c, int k) {
        static const int ms[] = {100, 500, 1000, 2000, 4000, 8000};
        std::string amount;
        // Codes 0..5 are times, 6 one beat, 7 one bar, 8..17 two to eleven bars, 18 BUFFER.
        if (k < 6)
            amount = std::to_string(ms[k]) + " ms";
        else if (k == 6)
            amount = "1 BEAT";
        else if (k == 7)
            amount = "1 BAR";
        else if (k < 18)
            amount = std::to_string(k - 6) + " BARS";
        else
            amount = "BUFFER";
        dotTextCentred(c, amount, 24, 0, ink);
    });
}

Canvas timeScale()
{
    struct Grid {
        std::vector<int> offsets;
    };
    const Grid eight{{38, 74, 111, 147, 184, 221, 257, 294}};
    const Grid six{{50, 99, 147, 196, 245, 294}};
    const Grid ten{{30, 60, 89, 118, 147, 177, 206, 235, 265, 294}};
    const Grid seven{{43, 85, 127, 168, 210, 252, 294}};
    const Grid nine{{34, 66, 99, 131, 164, 196, 229, 261, 294}};
    const Grid eleven{{28, 54, 81, 107, 134, 161, 187, 214, 241, 267, 294}};
    return verticalStrip(306, 7, 19, [&](Canvas& c, int code) {
        // Code 0 uses the same grid as zoom 1; every grid ends at x 294, and the choice sets how
        // many lines there are.
        const int zoom = std::max(1, code);
        const Grid& grid = zoom == 9 || zoom == 12 ? six
                           : zoom == 11 || zoom == 16 ? ten
                           : zoom == 13               ? seven
                           : zoom == 15               ? nine
                           : zoom == 17               ? eleven
                                                      : eight;
        static const int ms[] = {100, 500, 1000, 2000, 4000, 8000};
        const int lines = static_cast<int>(grid.offsets.size());
        for (int j = 0; j < lines; ++j) {
            const int x = grid.offsets[static_cast<size_t>(j)];
            c.fillRect(x, 0, x + 1, 3, ink);
            std::string text;
            // Time codes (0..5, and 18 as 8000 ms) label every second line with its share of the
            // range: code 2 (1000 ms) on eight lines labels 250, 500, 750, 1000. Codes 7 and up
            // number every line, and code 6 labels only the last line with 1.
            if (code < 6 || code == 18) {
                const int range = code == 18 ? 8000 : ms[code];
                if (j % 2 == 1)
                    text = std::to_string(range * (j + 1) / lines);
            } else if (code >= 7) {
                text = std::to_string(j + 1);
            } else if (j == lines - 1) {
                text = "1";
            }
            if (!text.empty()) {
                const int width = dotTextWidth(text);
                // Labels end 2 pixels left of their tick, held inside the 306-pixel width.
                dotText(c, text, std::min(306 - width, x - width - 2), 0, ink);
            }
        }
    });
}

Canvas graphBackground()
{
    return verticalStrip(306, 73, 3, [](Canvas& c, int k) {
        // Every frame has the paper fill, a top line, a line at x 1 and the baseline at row 70;
        // frames 1 and 2 add the middle line at row 35.
        c.fillRect(0, 0, 306, 73, paper);
        c.fillRect(0, 0, 306, 1, ink);
        c.fillRect(1, 0, 2, 73, ink);
        c.fillRect(0, 70, 306, 71, ink);
        if (k > 0)
            c.fillRect(0, 35, 306, 36, ink);
        // Dotted rows per frame, one dot on every second pixel from x 2.
        static const std::vector<int> dotted[] = {{18, 35, 52}, {18, 52}, {9, 18, 52, 62}};
        for (int y : dotted[k]) {
            for (int x = 2; x < 306; x += 2)
                c.fillRect(x, y, x + 1, y + 1, ink);
        }
    });
}

Canvas graphButton()
{
    // Off: a frame around the caption's symbol; on: filled, the symbol in paper.
    return verticalStrip(20, 20, 2, [](Canvas& c, int k) {
        const bool lit = k == 1;
        lcdBox(c, 0, 0, 20, 20, lit);
        // The lit frame uses the same graphSymbol as the caption, so its paper symbol lines up
        // with the printed one it covers.
        if (lit)
            graphSymbol(c, 0, 0, paper);
    });
}

Canvas dotPair()
{
    Canvas c(2, 4);
    // Dots on rows 0 and 3.
    c.fillRect(0, 0, 2, 1, ink);
    c.fillRect(0, 3, 2, 4, ink);
    return c;
}

Canvas divider()
{
    Canvas c(2, 14);
    // A dark column at 60% ink beside a light one at 25% white.
    c.fillRect(0, 0, 1, 14, withAlpha(ink, 0.6f));
    c.fillRect(1, 0, 2, 14, rgb(255, 255, 255, 0.25f));
    return c;
}
