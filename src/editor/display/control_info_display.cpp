/*
 * Routes one control's tag to the central display's two text lines. The logo's tag steps the title
 * and about scrolls on timers, so they only move while calls keep arriving. Any other tag has
 * writeTexts fill a Texts pair through its helpers, and show writes the pair into the lines. For
 * the rate and edit-page tags, the neighbouring readouts and bars are updated as well. The scroll
 * positions and last step times persist between calls, and every non-negative tag ends by
 * refreshing the page strip and indicator.
 */
#include "control_info_display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "controls/movie_bitmaps.h"
#include "controls/switches.h"
#include "controls/text_lines.h"
#include "model/display_arithmetic.h"
#include "model/param_tag.h"
#include "model/tempo_mapping.h"
#include "platform/services.h"

namespace {

// A title step needs strictly more than 300 ms since the last one, and an about step more than 60
// ms.
constexpr uint32_t kTitleStepMs = 300;
constexpr uint32_t kAboutStepMs = 60;
// The big line has 12 cells; its coded layout needs a separator between cells, hence buffers of 2
// × 12 bytes.
constexpr int kBigCells = 12;
// The small line has 35 cells, and its buffer adds one byte for the terminator.
constexpr int kSmallCells = 35;

// Indexed by the clamped ratio indices, 0..4 for numerators and 0..12 for denominators.
constexpr int kLfoNumerators[] = {1, 2, 3, 4, 8};
constexpr int kLfoDenominators[] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96};

// Indexed by the zoom's range code, 0..18; any other code shows the empty text.
constexpr const char* kDelayRangeTexts[] = {
    "TIME:  100 ms", "TIME:  500 ms", "TIME: 1000 ms", "TIME: 2000 ms", "TIME: 4000 ms",
    "TIME: 8000 ms", "NOTE:  1 Beat", "NOTE:   1 Bar", "NOTE:  2 Bars", "NOTE:  3 Bars",
    "NOTE:  4 Bars", "NOTE:  5 Bars", "NOTE:  6 Bars", "NOTE:  7 Bars", "NOTE:  8 Bars",
    "NOTE:  9 Bars", "NOTE: 10 Bars", "NOTE: 11 Bars", "TIME: 8000 ms"};

// Indexed by 2 × meter value, so 0.5 gives index 1, OUTPUT.
constexpr const char* kMeterModeTexts[] = {"METER:  INPUT", "METER: OUTPUT", "METER:COMPARE"};

// Indexed by edit page 0..10, each right-aligned in the 12 big cells.
constexpr const char* kEditPageTexts[] = {"    TAP GAIN", "   TAP WIDTH", "     TAP BAL", "    FLT FREQ",
                                          "    FLT RESO", "    FLT GAIN", "  MOD SOURCE", "   MOD DEPTH",
                                          "   TAP DRIVE", "  TAP REVERB", "  TAP FB AMT"};

struct FixedTexts {
    int32_t tag;
    const char* value;
    const char* description;
};

// The button tags whose lines never depend on the value; writeEditorTexts scans this list.
constexpr FixedTexts kButtonTexts[] = {
    {kMIDILearnZeqNimbar, "MIDI LEARN", "MIDI CC  easy learn                 "},
    {kMIDIResetZeqNimbar, "MIDI RESET", "MIDI CC  setings reset             "},
    {kMIDILoadZeqNimbar, "MIDI LOAD", "MIDI CC  setings load              "},
    {kMIDISaveZeqNimbar, "MIDI SAVE", "MIDI CC  setings save              "},
    {kGraphDelay, "GRAPH", "Graph Mode Display Switch          "},
    {kPanic, "<<<PANIC>>>", "Feedback overload PANIC !!!        "},
};

// The entry of a list for a code, or the empty text when the code names none.
template <size_t N>
const char* entryOr(const char* const (&list)[N], int32_t code)
{
    // A negative or too large code yields "" rather than reading past the list.
    return code >= 0 && static_cast<size_t>(code) < N ? list[code] : "";
}

// The LFO rate in hertz as the display prints it: never below 0.01 Hz.
double shownLfoRate(float value)
{
    // The clamp keeps a zero or negative rate printing as 0.01.
    return static_cast<double>(std::max(display::lfoRateHertzOf(value), 0.01f));
}

template <size_t N>
void copyText(char (&out)[N], const char* text)
{
    // snprintf cuts the text to N - 1 characters and always terminates it.
    std::snprintf(out, N, "%s", text);
}

}  // namespace

ControlInfoDisplay::ControlInfoDisplay(ProductControls& productControls, EffectForEditor& effectServices,
                                       DisplayNeighbours& displayNeighbours, const DelayZoom& delayZoom)
    : controls(productControls), effect(effectServices), neighbours(displayNeighbours), zoom(delayZoom)
{
}

void ControlInfoDisplay::setAboutText(const char* text, int32_t length)
{
    aboutText = text;
    // Never past the text's end, whatever length the caller counted.
    aboutLength = text && length > 0 ? static_cast<int32_t>(strnlen(text, static_cast<size_t>(length))) : 0;
}

float ControlInfoDisplay::engineValue(int32_t tag)
{
    const float value = effect.getEngineValue(tag);
    // A NaN becomes 0 so that the comparisons and list indices below stay defined.
    return std::isnan(value) ? 0.0f : value;
}

void ControlInfoDisplay::showControlInfo(int32_t tag)
{
    if (tag < 0)
        return;
    // The logo has no texts; each call may step one or both scrolls.
    if (tag == kZeqNimbar) {
        scrollTitleAndAbout();
    } else {
        Texts texts;
        const float v = engineValue(tag);
        if (writeTexts(tag, v, texts)) {
            show(texts);
            // What the lines describe decides the readouts and the bars shown with them.
            if (tag == kNumMod || tag == kDenomMod || tag == kFreqMod)
                neighbours.setModFreqDisplay(engineValue(kFreqMod));
            else if (tag >= kLCD_Left && tag <= kLCDSelectEdit)
                neighbours.selectEditPage(neighbours.editPage(), neighbours.graphMode());
        }
    }
    // Runs for every non-negative tag, including the logo and tags without texts.
    refreshPageStrip();
}

bool ControlInfoDisplay::writeTexts(int32_t tag, float v, Texts& texts)
{
    switch (tag) {
    case kTimeTempoSync:
        // The switch's picture follows the engine value as a side effect of showing the texts.
        if (controls.timingModeSwitch)
            controls.timingModeSwitch->updateValue(v);
        if (v == 0.0f) {
            copyText(texts.value, "TIME:    TIME");
            copyText(texts.description, "Delay Setup Mode :      miliseconds");
        } else if (v > 0.9f) {
            copyText(texts.value, "TIME:    SYNC");
            copyText(texts.description, "Delay Setup Mode: Note + Tempo Sync");
        } else {
            copyText(texts.value, "TIME:    NOTE");
            copyText(texts.description, "Delay Setup Mode :             Note");
        }
        return true;
    case kCurrentTempo:
    case kCurrentTempoUp:
    case kCurrentTempoDown:
    case kTapPad:
        // All four tags show the current tempo; only kTapPad changes the description.
        writeTempoTexts(tag, texts);
        return true;
    case kCurrentNote:
    case kCurrentNoteDown:
    case kCurrentNoteUp: {
        // Reads kCurrentNote itself, so the up and down tags show the resulting note and not their
        // own value.
        const float note = engineValue(kCurrentNote);
        char name[10] = {};
        neighbours.getNoteValueName(note, name);
        // The forced terminator keeps the %s read inside name even if the name filled all ten
        // bytes.
        name[sizeof name - 1] = '\0';
        neighbours.setNoteDisplay(note);
        std::snprintf(texts.value, sizeof texts.value, "NOTE:    %s", name);
        copyText(texts.description, "Delay Time Quantize Type           ");
        return true;
    }
    case kZoomDelay:
    case kZoomDelayPlus:
    case kZoomDelayMinus:
        copyText(texts.value, entryOr(kDelayRangeTexts, zoom.rangeCode()));
        copyText(texts.description, "Delay Range                       ");
        return true;
    case kNumMod:
    case kDenomMod:
        writeLfoRatioTexts(texts);
        return true;
    case kFreqMod:
        std::snprintf(texts.value, sizeof texts.value, "LFO:  %5.2f Hz", shownLfoRate(v));
        copyText(texts.description, "LFO Frequency                      ");
        return true;
    default:
        // Relies on the editor-only tags lying consecutively in ParamTag from kMeterMode to
        // kPanic.
        if (tag >= kMeterMode && tag <= kPanic) {
            writeEditorTexts(tag, v, texts);
            return true;
        }
        // Tried in order, and the first helper returning true wins; if none does, showControlInfo
        // leaves both lines unchanged.
        return writeMasterTexts(tag, v, texts) || writeTapTexts(tag, texts) || writeFeedbackTexts(tag, v, texts);
    }
}

void ControlInfoDisplay::writeTempoTexts(int32_t tag, Texts& texts)
{
    const float tempo = engineValue(kCurrentTempo);
    neighbours.setTempoDisplay(tempo);
    // Rounds up to hundredths before printing one decimal: 120.004 becomes 120.01 and prints as
    // "120.0".
    const float bpm = std::ceil(tempoBpmFromValue(tempo) * 100.0f) / 100.0f;
    std::snprintf(texts.value, sizeof texts.value, "    %5.1f BPM", static_cast<double>(bpm));
    // A non-zero kTapTempoPad means the pad sets the tempo; 0 means it sets the tap delay times.
    const bool tapSetsTempo = engineValue(kTapTempoPad) != 0.0f;
    if (tag == kTapPad)
        copyText(texts.description, tapSetsTempo ? "Tap Pad Mode: Set Tempo            " : "Tap Pad Mode: Set Taps Delay Time  ");
    else
        copyText(texts.description, tapSetsTempo ? "Current Tempo                      " : "Current Tempo from Host Application");
}

void ControlInfoDisplay::writeLfoRatioTexts(Texts& texts)
{
    const float rate = engineValue(kFreqMod);
    // The ratio says nothing once the rate was set by hand: the rate in force is then not the
    // one the note mode derived.
    if (rate == engineValue(kFreqModProcess)) {
        // Values outside 0..1 show the nearest end of each list.
        const int32_t numerator = std::clamp(display::rounded(4.0f * engineValue(kNumMod)), 0, 4);
        const int32_t denominator = std::clamp(display::rounded(12.0f * engineValue(kDenomMod)), 0, 12);
        std::snprintf(texts.value, sizeof texts.value, "Num:%d/Denom:%2d", kLfoNumerators[numerator],
                      kLfoDenominators[denominator]);
    } else {
        copyText(texts.value, "NOTE Disable");
    }
    // The description shows the rate in force even when the ratio is disabled.
    std::snprintf(texts.description, sizeof texts.description, "LFO Freq %5.2f Hz in Note Mode      ",
                  shownLfoRate(rate));
}

void ControlInfoDisplay::writeEditorTexts(int32_t tag, float v, Texts& texts)
{
    if (tag == kMeterMode) {
        copyText(texts.value, entryOr(kMeterModeTexts, display::rounded(2.0f * v)));
        copyText(texts.description, "Meter Mode                         ");
        return;
    }
    if (tag >= kLCD_Left && tag <= kLCDSelectEdit) {
        // The page comes from the neighbours, not from v.
        copyText(texts.value, entryOr(kEditPageTexts, neighbours.editPage()));
        copyText(texts.description, "Select Edit Parameter              ");
        return;
    }
    // A tag in the editor range that is missing here leaves texts empty, and show writes those
    // empty texts to both lines.
    for (const FixedTexts& button : kButtonTexts) {
        if (button.tag == tag) {
            copyText(texts.value, button.value);
            copyText(texts.description, button.description);
        }
    }
}

void ControlInfoDisplay::show(const Texts& texts)
{
    // Lines of a closed window are null and skipped.
    if (controls.bigTextLine) {
        if (texts.coded)
            controls.bigTextLine->setCodedText(texts.value);
        else
            controls.bigTextLine->setDisplayText(texts.value);
    }
    if (controls.smallTextLine)
        controls.smallTextLine->setDisplayText(texts.description);
}

void ControlInfoDisplay::scrollTitleAndAbout()
{
    const uint32_t now = platform::services().clock->tickCountMs();
    // Unsigned differences: the tick count's wrap does not stop the scroll.
    if (now - lastTitleStep > kTitleStepMs) {
        // The length counts the title's trailing blanks, which part its end from its start as it
        // wraps.
        constexpr auto titleLength = static_cast<int32_t>(std::string_view(kTitle).size());
        int32_t p = titleScrollPos;
        // The next step starts one character further on, back at 0 after the last character.
        titleScrollPos = p + 1 >= titleLength ? 0 : p + 1;
        // Twelve characters with a blank separator between neighbours, wrapping to the start.
        char line[2 * kBigCells] = {};
        for (int k = 0; k < kBigCells; ++k, ++p) {
            if (p >= titleLength)
                p = 0;
            line[2 * k] = kTitle[p];
            if (k + 1 < kBigCells)
                line[2 * k + 1] = ' ';
        }
        if (controls.bigTextLine)
            controls.bigTextLine->setCodedText(line);
        lastTitleStep = now;
    }
    if (now - lastAboutStep > kAboutStepMs) {
        char line[kSmallCells + 1] = {};
        // Restarts at 0 if a new, shorter about text left the old position past its end.
        int32_t p = aboutScrollPos < aboutLength ? aboutScrollPos : 0;
        // With no about text, the position stays 0 and the loop below leaves the line empty.
        aboutScrollPos = p + 1 >= aboutLength ? 0 : p + 1;
        // A text shorter than 35 characters repeats from its start to fill the cells.
        for (int i = 0; i < kSmallCells && aboutLength > 0; ++i, ++p) {
            if (p >= aboutLength)
                p = 0;
            line[i] = aboutText[p];
        }
        if (controls.smallTextLine)
            controls.smallTextLine->setDisplayText(line);
        lastAboutStep = now;
    }
}

void ControlInfoDisplay::refreshPageStrip()
{
    const int8_t page = neighbours.editPage();
    if (controls.editPageStrip) {
        // Frame n of the strip's eleven names page n.
        controls.editPageStrip->updateValue(static_cast<float>(page / 10.0));
        controls.editPageStrip->setDirty(true);
    }
    // The indicator follows the page on every call, in the layout of the current view.
    neighbours.setPageIndicator(page);
}
