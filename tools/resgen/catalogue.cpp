/*
 * Lists every picture the tool generates as ImageSpec records, in a vector built once and then
 * shared. build fills the list from literal specs, from two helpers that work out knob and key
 * sizes, and from a loop that appends the per-tap pictures; catalogue keeps the result in a
 * function-local static. Each spec only stores a paint callback, so listing the catalogue paints
 * nothing: a caller runs paint when it wants the Canvas. Heights are those of the whole strip with
 * its frames stacked, and widths those of the whole row with its cells side by side.
 */
#include "catalogue.h"

#include <string>

#include "painters.h"

namespace {

// Knob strips always have 101 frames, so the caller gives the height of one frame and the spec
// stores the stacked total.
ImageSpec knob(int id, int width, int frameHeight, const std::string& shows, bool bipolar = false)
{
    // knob(196, 51, 50, ...) becomes a 51 x 5050 strip of 101 frames of 50 rows. The lambda copies
    // width, frameHeight and bipolar by value, so it stays valid after knob returns and the spec
    // can be painted later.
    return {id, width, frameHeight * 101, 101, 1, shows + " knob, 101 frames",
            [=] { return knobStrip(width, frameHeight, bipolar); }};
}

// Keys are two-frame strips whose height is given as the stacked total; tallLed is passed through
// to ledKey unchanged.
ImageSpec key(int id, int width, int height, const std::string& text, const std::string& shows, bool tallLed = false)
{
    // ledKey receives the height of one frame, height / 2: key(208, 36, 58, ...) paints two frames
    // of 36 x 29. The totals used below (58, 24, 30, 60, 26) are all even, so the halves are
    // exact.
    return {id, width, height, 2, 1, shows + " (off, on)", [=] { return ledKey(width, height / 2, text, tallLed); }};
}

// Word tables for the LCD choice strips, held at namespace scope with static storage so the
// capture-free lambdas below can pass them to lcdChoiceRow and lcdChoiceColumn whenever paint
// runs; the count 3 passed with them matches each array's length.
const char* const kTimingWords[] = {"TIME", "NOTE", "SYNC"};
const char* const kMeterWords[] = {"IN", "OUT", "COM"};

// Builds the full list; called only from catalogue(). The order is that of the initializer
// followed by the appended tap pictures, not sorted by id.
std::vector<ImageSpec> build()
{
    // Fields follow ImageSpec order: id, width, height, frames, cells, shows, paint. Strip heights
    // are frame height times frames, e.g. 135 holds 201 frames of 36 rows (7236) and 185 holds 100
    // glyphs of 7 rows (700); rows of cells keep one frame and multiply the width, e.g. 143 is 8
    // cells of 27 (216) and 144 is 6 of 27 (162). Painters without arguments, such as background,
    // are passed directly; those that need arguments are wrapped in lambdas.
    std::vector<ImageSpec> list = {
        {12100, 870, 583, 1, 1, "window background with every section, label and the preset strip", background},
        {129, 88, 34, 1, 1, "logo", logo},

        // Master section and reverb.
        {197, 57, 114, 2, 1, "power button (off, on)", powerButton},
        knob(196, 51, 50, "input gain"),
        knob(237, 50, 50, "output gain"),
        knob(195, 48, 50, "dry/wet mix"),
        {219, 57, 114, 2, 1, "tap pad (rest, pressed)", [] { return tapPad(false); }},
        {220, 57, 114, 2, 1, "tap pad lit while a tap series runs (rest, pressed)", [] { return tapPad(true); }},
        {221, 38, 80, 2, 1, "tap-pad mode TAP / TEMPO", [] { return choiceSwitch(38, 40, "TAP", "TEMPO", false); }},
        {248, 35, 58, 2, 1, "reverb variation LEGACY / REFINED",
         [] { return choiceSwitch(35, 29, "LEGACY", "REFINED", true); }},
        key(208, 36, 58, "REV", "reverb on/off"),
        {207, 35, 80, 2, 1, "reverb mode TAP / OUT", [] { return choiceSwitch(35, 40, "TAP", "OUT", false); }},
        {209, 38, 80, 2, 1, "reverb type SPRING / PLATE", [] { return choiceSwitch(38, 40, "SPRING", "PLATE", false); }},
        knob(205, 38, 41, "reverb damping"),
        knob(206, 40, 39, "reverb amount"),

        // Tap rows.
        knob(238, 33, 35, "tap feedback amount"),
        key(240, 13, 24, "P", "feedback point pre/post"),
        knob(133, 35, 34, "tap gain"),
        knob(131, 35, 34, "tap width"),
        knob(222, 35, 34, "tap balance", true),
        {138, 15, 66, 2, 1, "delay up arrow (rest, pressed)", [] { return delayArrow(true); }},
        {137, 15, 66, 2, 1, "delay down arrow (rest, pressed)", [] { return delayArrow(false); }},
        {135, 226, 7236, 201, 1, "delay-time slider, 201 frames of 226 x 36", delaySlider},
        key(141, 19, 30, "FB", "tap to feedback"),
        key(194, 19, 30, "LNK", "tap link"),
        key(198, 21, 30, "ON", "tap drive on/off"),
        key(204, 21, 30, "PST", "tap drive before/after the filter"),
        knob(223, 38, 35, "tap drive amount"),
        key(203, 21, 60, "", "tap reverb send on/off", true),
        knob(224, 37, 35, "tap reverb send"),
        key(201, 21, 60, "", "filter on/off (taps and feedback)", true),
        {143, 216, 30, 1, 8, "tap filter types LPF BPF HPF PEAK LSHB LSHC HSHB HSHC, 8 cells of 27 x 30",
         [] { return filterTypeRow(false); }},
        {249, 216, 30, 1, 8, "tap filter list: hover overlay (white) in its first cell",
         [] { return filterOverlay(false, false); }},
        {250, 216, 30, 1, 8, "tap filter list: current-item overlay (red) in its first cell",
         [] { return filterOverlay(false, true); }},
        knob(225, 35, 34, "filter cutoff"),
        knob(226, 35, 34, "filter resonance"),
        knob(227, 35, 35, "filter gain", true),
        knob(228, 30, 35, "modulation source LFO/envelope", true),
        knob(229, 38, 35, "modulation depth"),
        key(142, 12, 24, "+", "LFO phase POS/NEG"),

        // Feedback row.
        key(210, 21, 60, "", "master feedback on/off", true),
        {242, 68, 81, 3, 1, "feedback mode POLYREPEAT / MULTITAP / MULTIFB", feedbackModeStrip},
        {241, 19, 243, 9, 1, "feedback source TAP - and TAP 1..8", feedbackSourceStrip},
        knob(134, 37, 36, "feedback gain"),
        knob(132, 36, 35, "feedback pan left", true),
        knob(231, 41, 35, "feedback pan right", true),
        key(193, 12, 26, "", "pan link"),
        {144, 162, 30, 1, 6, "feedback filter types SVLP SVBP SVHP BQLP BQBP BQHP, 6 cells of 27 x 30",
         [] { return filterTypeRow(true); }},
        {251, 162, 30, 1, 6, "feedback filter list: hover overlay (white) in its first cell",
         [] { return filterOverlay(true, false); }},
        {252, 162, 30, 1, 6, "feedback filter list: current-item overlay (red) in its first cell",
         [] { return filterOverlay(true, true); }},
        knob(232, 37, 34, "feedback filter cutoff"),
        knob(233, 37, 34, "feedback filter resonance"),
        knob(234, 39, 34, "feedback modulation source", true),
        knob(235, 39, 34, "feedback modulation depth"),
        {243, 50, 66, 2, 1, "PANIC button (rest, pressed)", panicButton},
        key(199, 21, 60, "", "feedback drive on/off", true),
        knob(236, 39, 34, "feedback drive amount"),

        // Central display.
        {170, 316, 111, 1, 1,
         "display glass with its captions (DEL ZOOM, NOTE, TEMPO, decimal point, graph symbol)",
         displayCaption},
        {171, 26, 22, 2, 1, "MIDI activity lamp (off, lit)", [] { return lcdLamp(26, "MIDI"); }},
        {172, 33, 22, 2, 1, "MIDI LEARN (off, on)", [] { return lcdButton(33, "LEARN", false); }},
        {174, 13, 22, 2, 1, "MIDI map reset X (rest, pressed)", [] { return lcdButton(13, "X", true); }},
        {173, 13, 22, 2, 1, "MIDI settings load L (rest, pressed)", [] { return lcdButton(13, "L", true); }},
        {175, 13, 22, 2, 1, "MIDI settings save S (rest, pressed)", [] { return lcdButton(13, "S", true); }},
        {188, 83, 33, 3, 1, "timing mode TIME / NOTE / SYNC", [] { return lcdChoiceRow(83, 11, kTimingWords, 3); }},
        {176, 11, 22, 2, 1, "minus (rest, pressed)", [] { return lcdArrow(false, true); }},
        {177, 11, 22, 2, 1, "plus (rest, pressed)", [] { return lcdArrow(true, true); }},
        {185, 5, 700, 100, 1, "5 x 7 glyphs: 0-9, blank, A-Z, a-z and signs, blank", [] { return dotGlyphStrip(100, true); }},
        {192, 145, 803, 73, 1, "level meter, one more segment per frame", meterStrip},
        {163, 21, 105, 3, 1, "meter mode IN / OUT / COM", [] { return lcdChoiceColumn(21, 35, kMeterWords, 3); }},
        {178, 3, 22, 2, 1, "clip lamp (off, lit)", clipLamp},
        {166, 8, 22, 2, 1, "meter letter R (off, lit)", [] { return meterLetter('R'); }},
        {165, 8, 22, 2, 1, "meter letter L (off, lit)", [] { return meterLetter('L'); }},
        {164, 17, 14, 2, 1, "meter source label IN / OUT", sourceLabel},
        {190, 165, 22, 2, 1, "dB scale (empty, -oo -30 -24 -18 -12 -6 0dB)", dbScale},
        {153, 5, 81, 1, 1, "edge scale beside the bars", edgeScale},
        {161, 17, 2090, 22, 1, "value scales of the eleven edit pages: bars (0-10), graphs (11-21)", pageScales},
        {167, 11, 22, 2, 1, "previous page (rest, pressed)", [] { return lcdArrow(false, false); }},
        {168, 11, 22, 2, 1, "next page (rest, pressed)", [] { return lcdArrow(true, false); }},
        {179, 59, 77, 11, 1, "edit page names TAP GAIN ... TAP FB AMT", pageNames},

        // Text lines, delay range, graphs.
        {244, 209, 16, 1, 1, "big text line: twelve cells of unlit dots and separators", bigTextBackground},
        {245, 11, 2048, 128, 1, "big text glyphs 11 x 16 by character code (0-31 box, '?' degree)", bigGlyphStrip},
        {246, 7, 64, 4, 1, "big text separators: none, colon, period, colon and period", separatorStrip},
        {247, 5, 896, 128, 1, "small text glyphs 5 x 7 by character code", [] { return dotGlyphStrip(128, false); }},
        {157, 48, 380, 19, 1, "delay range value over the DEL ZOOM caption, one per range code", rangeDisplay},
        {162, 306, 133, 19, 1, "time scale under the delay graphs, one per range code", timeScale},
        {160, 20, 40, 2, 1, "graph view button over the caption's symbol (off, on)", graphButton},
        {159, 306, 219, 3, 1, "delay graph background: bottom baseline, middle line, width lines", graphBackground},

        // Modulation section.
        {169, 40, 22, 2, 1, "LFO on (off, on)", [] { return lcdButton(40, "LFO", false); }},
        {187, 27, 22, 2, 1, "LFO sync (off, on)", [] { return lcdButton(27, "SYNC", false); }},
        {191, 79, 55, 5, 1, "LFO waveform: sine, square, triangle, saw, random", waveformSwitch},
        {158, 11, 22, 2, 1, "numerator step (rest, pressed)", [] { return lcdArrow(true, true); }},
        {189, 11, 22, 2, 1, "denominator step (rest, pressed)", [] { return lcdArrow(true, true); }},
        {182, 73, 444, 37, 1, "LFO phase bar, 37 frames", [] { return lfoBar(false); }},
        {183, 73, 444, 37, 1, "LFO speed bar, 37 frames", [] { return lfoBar(true); }},
        {186, 27, 110, 10, 1, "envelope source IN, T1..T8, OUT", envelopeSource},

        // Edit page bars.
        {180, 10, 3321, 41, 1, "centred value bar, 41 frames of 10 x 81", [] { return barStrip(0); }},
        {181, 10, 3321, 41, 1, "bottom value bar, 41 frames of 10 x 81", [] { return barStrip(1); }},
        {184, 10, 3321, 41, 1, "width bar growing from the middle, 41 frames of 10 x 81", [] { return barStrip(2); }},

        // Loaded but shown by no control.
        {154, 11, 1600, 100, 1, "big digits 11 x 16 (not shown by any control)", bigDigitStrip},
        {155, 2, 4, 1, 1, "two-dot mark (not shown by any control)", dotPair},
        {156, 2, 14, 1, 1, "divider (not shown by any control)", divider},

        // Preset strip.
        {19997, 31, 70, 5, 1, "preset previous/next: rest, hover left, hover right, pressed left, pressed right",
         presetRocker},
        {19991, 12, 42, 3, 1, "load / recall (normal, hover, pressed)", [] { return fileButton(false); }},
        {19995, 12, 42, 3, 1, "save / store (normal, hover, pressed)", [] { return fileButton(true); }},
        {19990, 39, 30, 3, 1, "default bank BANK (normal, hover, pressed)", [] { return wordButton(37, "BANK"); }},
        {19988, 50, 30, 3, 1, "default preset PRESET (normal, hover, pressed)", [] { return wordButton(50, "PRESET"); }},
        {19989, 16, 42, 3, 1, "manual ? (normal, hover, pressed)", manualButton},
        {19979, 15, 48, 3, 1, "hints on/off: off, hover while off, on", hintsButton},
    };
    // Each of the eight taps adds two pictures, giving ids 211..218 for the tap keys and 145..152
    // for the display switches; tap runs 0..7 while the labels and painters use 1..8.
    for (int tap = 0; tap < 8; ++tap) {
        // [tap] copies the loop variable into each lambda, so every painter keeps its own tap
        // number after the loop ends.
        list.push_back({211 + tap, 29, 62, 2, 1, "tap " + std::to_string(tap + 1) + " on/off (off, on)",
                        [tap] { return tapKey(tap + 1); }});
        list.push_back({145 + tap, 7, 18, 2, 1, "display tap switch " + std::to_string(tap + 1) + " (off, on)",
                        [tap] { return tapSwitch(tap + 1); }});
    }
    // The finished vector initialises the static in catalogue().
    return list;
}

}  // namespace

// Every caller gets the same list; the first call builds it.
const std::vector<ImageSpec>& catalogue()
{
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe; later calls skip build() entirely, and no picture is painted
    // here.
    static const std::vector<ImageSpec> list = build();
    return list;
}
