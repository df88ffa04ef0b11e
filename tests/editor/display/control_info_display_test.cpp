// The central display's two text lines for each control: the value and description texts of every
// formula, the readouts and page views kept in step, and the title and about scroll on a fake clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "controls/movie_bitmaps.h"
#include "controls/switches.h"
#include "controls/text_lines.h"
#include "editor/display/control_info_display.h"
#include "fake_editor_effect.h"
#include "fake_clock.h"
#include "model/param_tag.h"
#include "platform/services.h"
#include "special_floats.h"

namespace {

// The small line's width in cells; every small-line text the display writes is expected to be
// exactly this long.
constexpr size_t kSmallCells = 35;

// Formats a float with default stream formatting, so recorded calls read "0.5" or "0.28125", not
// fixed decimals; 1.0f prints as "1" and 0.0f as "0".
std::string number(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// Records what the display asks of its neighbours, in order; knows one note name.
class RecordingNeighbours final : public DisplayNeighbours {
public:
    int8_t page = 0;
    float mode = 0.0f;
    // Each override below appends one entry, so tests can compare both which neighbour calls
    // happened and their order against an expected list.
    std::vector<std::string> calls;

    // The display reads the current page and graph mode from these two fields; tests set them
    // before each call.
    int8_t editPage() const override { return page; }
    float graphMode() const override { return mode; }
    // Recorded as "selectEditPage <page> <graph value>"; with page 2 and mode 1.0 this reads
    // "selectEditPage 2 1".
    void selectEditPage(int8_t newPage, float graphValue) override
    {
        calls.push_back("selectEditPage " + std::to_string(newPage) + " " + number(graphValue));
    }
    void setPageIndicator(int8_t indicatorPage) override
    {
        calls.push_back("pageIndicator " + std::to_string(indicatorPage));
    }
    void setTempoDisplay(float v) override { calls.push_back("tempo " + number(v)); }
    void setNoteDisplay(float v) override { calls.push_back("note " + number(v)); }
    void setModFreqDisplay(float v) override { calls.push_back("modFreq " + number(v)); }
    // Writes a name only for 0.5, giving the "T.8" seen on the note rows. For any other value the
    // buffer is left as the display passed it.
    void getNoteValueName(float v, char* text) override
    {
        if (v == 0.5f)
            std::strcpy(text, "  T.8");
    }
};

// The big line as it reads: each cell's character, a lit separator as its character, trailing
// blanks dropped.
std::string cells(const CBigText_2& line)
{
    // The coded text holds two bytes per cell: the character at even positions, then a separator
    // code at the odd position after it.
    std::string shown;
    const std::string coded = line.getText();
    for (size_t i = 0; i < coded.size(); ++i) {
        // Separator codes 2, 3 and 4 become ':', '.' and ';'. Any other odd byte adds nothing, so
        // an unlit separator takes no room in the result. For example, the four bytes 'I', ' ',
        // 'N', 2 read as "IN:".
        if (i % 2 == 0)
            shown += coded[i];
        else if (coded[i] == 2)
            shown += ':';
        else if (coded[i] == 3)
            shown += '.';
        else if (coded[i] == 4)
            shown += ';';
    }
    // When every cell is blank, find_last_not_of returns npos and npos + 1 wraps to 0, so the
    // result is an empty string rather than a throw. This is how rows expecting "" match a cleared
    // line.
    return shown.substr(0, shown.find_last_not_of(' ') + 1);
}

// What the small line shows of a text: its first 35 characters, blank-padded.
std::string smallCells(const std::string& text)
{
    // Appending 35 blanks before cutting pads short texts and truncates long ones. "stale" becomes
    // "stale" followed by 30 blanks, and a 34-character description gains one blank.
    return (text + std::string(kSmallCells, ' ')).substr(0, kSmallCells);
}

class ControlInfoDisplayTest : public ::testing::Test {
protected:
    // Builds only the four controls the display writes to. Each is heap-made with new, so the
    // destructor must release each one.
    ControlInfoDisplayTest()
    {
        controls.bigTextLine = new CBigText_2(CRect(0, 0, 209, 16), nullptr, kBigText, nullptr, nullptr, nullptr);
        controls.smallTextLine = new CSmallText_2(CRect(0, 0, 210, 7), nullptr, kSmallText, nullptr);
        // The timing mode switch gets the timing parameter's tag, so its value can be compared
        // with the timing mode shown.
        controls.timingModeSwitch = new CNewHorizontalSwitch(CRect(0, 0, 40, 10), nullptr, kTimeTempoSync, 3, 10, 3,
                                                             nullptr, CPoint(0, 0));
        // The page strip's value is page / 10 in the tests below, so page 10 lands on its last
        // frame at 1.0.
        controls.editPageStrip =
            new CNewMovieBitmap(CRect(0, 0, 59, 7), nullptr, kLCDSelectEdit, 11, 7, nullptr, CPoint(0, 0));
    }
    ~ControlInfoDisplayTest() override
    {
        // Releases each control made in the constructor with forget() instead of delete.
        controls.bigTextLine->forget();
        controls.smallTextLine->forget();
        controls.timingModeSwitch->forget();
        controls.editPageStrip->forget();
    }

    // The big line as the cells function reads it: separators as characters and trailing blanks
    // trimmed.
    std::string big() const { return cells(*controls.bigTextLine); }
    // The small line's raw text, untrimmed, so its full 35-cell width can be checked.
    std::string small() const { return controls.smallTextLine->getText(); }
    // Texts and a strip state that no call of the display would leave.
    void makeStale()
    {
        controls.bigTextLine->setDisplayText("STALE");
        controls.smallTextLine->setDisplayText("stale");
        // 0.35 is not page / 10 for any whole page, and the strip is marked clean. Any later strip
        // value or dirty flag therefore shows that the display touched the strip.
        controls.editPageStrip->updateValue(0.35f);
        controls.editPageStrip->setDirty(false);
        // Cleared so the recorded calls hold only what the next display call does.
        neighbours.calls.clear();
    }

    FakeEditorEffect effect;
    RecordingNeighbours neighbours;
    DelayZoom zoom;
    ProductControls controls;
    // Members are built in declaration order, so the effect, neighbours, zoom and controls this
    // display refers to already exist when it is built.
    ControlInfoDisplay display{controls, effect, neighbours, zoom};
    FakeClock clock{10000};
    // Installs the fake clock for the fixture's lifetime. The title and about scrolling read time
    // from it, and the tests move it forward only with advance().
    platform::ScopedServices services{{nullptr, &clock, nullptr, nullptr, nullptr, nullptr}};
};

// One expected pair of texts for a control: the tag shown, the engine values the fake effect
// reports, and the big and small texts expected.
struct TextRow {
    int32_t tag;
    // Engine values keyed by parameter tag; several entries let a row set the values of other
    // parameters that the shown control's text depends on.
    std::map<int32_t, float> values;
    const char* big;
    const char* small;
    // The page the neighbours report; it only matters for the page buttons and strip.
    int8_t page = 0;
    // The delay range the editor last received; none yet when negative.
    float rangeCode = -1.0f;
};

// An expected big text of "" means the display must blank the line, as for list indexes past the
// end, such as 1.2 on a selector. Rows for mix-style controls show both ends: 0.25 reads "75%:
// 25%" as dry against wet.
const std::vector<TextRow> kTextRows = {
    // Master section, timing, modulation and reverb.
    {kOnOff, {{kOnOff, 1.0f}}, "Plugin:    ON", "ZeqNimbar Power                     "},
    {kOnOff, {}, "Plugin:   OFF", "ZeqNimbar Power                     "},
    {kInputGain, {}, "IN:  -100.0 dB", "Master Input Gain                  "},
    {kInputGain, {{kInputGain, 0.5f}}, "IN:    +0.0 dB", "Master Input Gain                  "},
    {kOutputGain, {{kOutputGain, 1.0f}}, "OUT:  +12.0 dB", "Master Output Gain                 "},
    {kOutputMix, {{kOutputMix, 0.25f}}, "MIX:  75%: 25%", "Master Mix :        Dry         Wet"},
    {kOutputMix, {{kOutputMix, 0.5f}}, "MIX:  50%: 50%", "Master Mix :        Dry         Wet"},
    {kTimeTempoSync, {}, "TIME:    TIME", "Delay Setup Mode :      miliseconds"},
    {kTimeTempoSync, {{kTimeTempoSync, 0.5f}}, "TIME:    NOTE", "Delay Setup Mode :             Note"},
    {kTimeTempoSync, {{kTimeTempoSync, 0.9f}}, "TIME:    NOTE", "Delay Setup Mode :             Note"},
    {kTimeTempoSync, {{kTimeTempoSync, 1.0f}}, "TIME:    SYNC", "Delay Setup Mode: Note + Tempo Sync"},
    {kCurrentTempo, {}, "     30.0 BPM", "Current Tempo from Host Application"},
    {kCurrentTempo, {{kCurrentTempo, 1.0f}, {kTapTempoPad, 1.0f}}, "    350.0 BPM", "Current Tempo                      "},
    {kCurrentTempoUp, {{kCurrentTempo, 0.28125f}, {kCurrentTempoUp, 0.9f}}, "    120.0 BPM",
     "Current Tempo from Host Application"},
    {kCurrentTempoDown, {{kCurrentTempo, 0.5f}}, "    190.0 BPM", "Current Tempo from Host Application"},
    {kTapPad, {{kCurrentTempo, 0.28125f}, {kTapTempoPad, 1.0f}}, "    120.0 BPM", "Tap Pad Mode: Set Tempo            "},
    {kTapPad, {{kCurrentTempo, 0.28125f}}, "    120.0 BPM", "Tap Pad Mode: Set Taps Delay Time  "},
    {kCurrentNote, {{kCurrentNote, 0.5f}}, "NOTE:      T.8", "Delay Time Quantize Type           "},
    {kCurrentNoteUp, {{kCurrentNote, 0.5f}, {kCurrentNoteUp, 0.2f}}, "NOTE:      T.8",
     "Delay Time Quantize Type           "},
    {kZoomDelay, {}, "TIME: 1000 ms", "Delay Range                       ", 0, 2.0f},
    {kZoomDelayPlus, {}, "NOTE:  1 Beat", "Delay Range                       ", 0, 6.0f},
    {kZoomDelayMinus, {}, "NOTE: 11 Bars", "Delay Range                       ", 0, 17.0f},
    {kZoomDelay, {}, "TIME: 8000 ms", "Delay Range                       ", 0, 18.0f},
    {kZoomDelay, {}, "", "Delay Range                       "},
    {kNumMod, {{kFreqMod, 0.5f}, {kFreqModProcess, 0.5f}, {kNumMod, 0.75f}, {kDenomMod, 1.0f}}, "Num:4/Denom:96",
     "LFO Freq  3.00 Hz in Note Mode      "},
    {kDenomMod, {{kFreqMod, 0.5f}, {kFreqModProcess, 0.5f}, {kDenomMod, 0.5f}}, "Num:1/Denom:12",
     "LFO Freq  3.00 Hz in Note Mode      "},
    {kNumMod, {{kFreqMod, 0.5f}, {kFreqModProcess, 0.25f}}, "NOTE Disable", "LFO Freq  3.00 Hz in Note Mode      "},
    // Ratio values outside 0..1 show the ends of the lists.
    {kNumMod, {{kNumMod, 2.0f}, {kDenomMod, -1.0f}}, "Num:8/Denom: 1", "LFO Freq  0.01 Hz in Note Mode      "},
    {kDenomMod, {{kNumMod, -3.0f}, {kDenomMod, 40.0f}}, "Num:1/Denom:96", "LFO Freq  0.01 Hz in Note Mode      "},
    {kFreqMod, {}, "LFO:   0.01 Hz", "LFO Frequency                      "},
    {kFreqMod, {{kFreqMod, 1.0f}}, "LFO:  15.00 Hz", "LFO Frequency                      "},
    {kPhaseMod, {{kPhaseMod, 1.0f}}, "LFO:   +90.0 ?", "LFO Phase                          "},
    {kPhaseMod, {{kPhaseMod, 0.25f}}, "LFO:   -45.0 ?", "LFO Phase                          "},
    {kSourceMod, {}, "EF: MASTER IN", "EF Signal Source                  "},
    {kSourceMod, {{kSourceMod, 0.5f}}, "EF:  IN TAP 5", "EF Signal Source                  "},
    {kSourceMod, {{kSourceMod, 1.0f}}, "EF:MASTER OUT", "EF Signal Source                  "},
    {kSourceMod, {{kSourceMod, 1.2f}}, "", "EF Signal Source                  "},
    {kSpeedMod, {}, "EF:     1.0 ms", "EF Attack/Release Time             "},
    {kSpeedMod, {{kSpeedMod, 1.0f}}, "EF:  1000.0 ms", "EF Attack/Release Time             "},
    {kSynchroMod, {{kSynchroMod, 1.0f}}, "SYNC LFO:  ON", "LFO Song Position Synchronization  "},
    {kSynchroMod, {}, "SYNC LFO: OFF", "LFO Song Position Synchronization  "},
    {kWaveMod, {{kWaveMod, 0.5f}}, "LFO WAVE: TRI", "LFO Waveform                       "},
    {kWaveMod, {{kWaveMod, 1.0f}}, "LFO WAVE: RND", "LFO Waveform                       "},
    {kWaveMod, {{kWaveMod, 1.2f}}, "", "LFO Waveform                       "},
    {kActiveMod, {}, "LFO/EF:   OFF", "On/Off LFO & Envelope Follower Mod "},
    {kModeRev, {{kModeRev, 0.4f}}, "MODE:     TAP", "Reverb Main Mode                   "},
    {kModeRev, {{kModeRev, 0.5f}}, "MODE:     OUT", "Reverb Main Mode                   "},
    {kTypeRev, {}, "TYPE:  SPRING", "Reverb Main Type                   "},
    {kTypeRev, {{kTypeRev, 1.0f}}, "TYPE:   PLATE", "Reverb Main Type                   "},
    {kDampRev, {{kDampRev, 0.5f}}, "DAMP:   50.0 %", "Reverb Main Damp                   "},
    {kAmtRev, {{kAmtRev, 0.25f}}, "AMT:  75%: 25%", "Reverb Main Amt :   Dry         Wet"},
    {kActiveRev, {{kActiveRev, 0.5f}}, "REVERB:   OFF", "Reverb Main On/Off                 "},
    {kActiveRev, {{kActiveRev, 0.6f}}, "REVERB:    ON", "Reverb Main On/Off                 "},
    {kTapTempoPad, {{kTapTempoPad, 1.0f}}, "PAD:    TEMPO", "Tap Pad Mode                       "},
    {kTapTempoPad, {}, "PAD:      TAP", "Tap Pad Mode                       "},
    {kVARiationRev, {}, "VAR:   LEGACY", "Reverb Variation Style             "},
    {kVARiationRev, {{kVARiationRev, 0.5f}}, "VAR:  REFINED", "Reverb Variation Style             "},

    // The per-tap families, through parameters, bars and arrows; other taps' values stand beside.
    {kDelayTimeTap2, {{kDelayTimeTap2Proces_ms, 250.7f}, {kDelayTimeTap0Proces_ms, 999.0f}}, "DEL3:  250 ms",
     "Tap 3 Delay Time:                ms"},
    {kDelayTimeTap7Up, {{kDelayTimeTap7Proces_ms, 8000.0f}}, "DEL8: 8000 ms", "Tap 8 Delay Time:                ms"},
    {kDelayTimeTap4Down,
     {{kTimeTempoSync, 0.5f}, {kDelayTimeTap4Proces_note, 3.0f}, {kDelayTimeTap4Proces_ms, 700.0f}, {kCurrentNote, 0.5f}},
     "DEL5:   3:  T.8", "Tap 5 Delay Time: Value        Note"},
    {kAmtTap1Display, {{kAmtTap1, 0.5f}, {kAmtTap1Display, 0.9f}}, "TAP2:  50.00 %",
     "Tap 2 Amount Feedback              "},
    {kAmtPostTap7, {{kAmtPostTap7, 1.0f}}, "TAP8:    POST", "Tap 8 Pre/Post Tap Feedback        "},
    {kAmtPostTap7, {}, "TAP8:     PRE", "Tap 8 Pre/Post Tap Feedback        "},
    {kGainTap3Display, {{kGainTap3, 0.5f}}, "OUT:   +0.0 dB", "Tap 4 Input Gain                   "},
    {kWidthTap0, {{kWidthTap0, 0.5f}}, "TAP1:    MONO", "Tap 1 Stereo Width                 "},
    {kWidthTap0, {{kSideTap0, -1.0f}}, "TAP1: -STEREO", "Tap 1 Stereo Width                 "},
    {kWidthTap0, {{kSideTap0, 0.996f}}, "TAP1: +STEREO", "Tap 1 Stereo Width                 "},
    {kWidthTap0, {{kSideTap0, -1.996f}}, "TAP1: -200.0 %", "Tap 1 Stereo Width                 "},
    {kWidthTap0, {{kSideTap0, 2.0f}}, "TAP1: +200.0 %", "Tap 1 Stereo Width                 "},
    {kWidthTap0, {{kSideTap0, 0.5f}}, "TAP1:  +50.0 %", "Tap 1 Stereo Width                 "},
    {kWidthTap5Display, {{kSideTap5, -0.25f}, {kSideTap0, 1.0f}}, "TAP6:  -25.0 %", "Tap 6 Stereo Width                 "},
    {kPanTap0, {}, "TAP1:100%:  0%", "Tap 1 Balance :    Left       Right"},
    {kPanTap0, {{kPanTap0, 0.5f}}, "TAP1:100%:100%", "Tap 1 Balance :    Left       Right"},
    {kPanTap0, {{kPanTap0, 0.75f}}, "TAP1: 51%:100%", "Tap 1 Balance :    Left       Right"},
    {kPanTap0, {{kPanTap0, 1.0f}}, "TAP1:  0%:100%", "Tap 1 Balance :    Left       Right"},
    {kPanTap7Display, {{kPanTap7, 0.25f}}, "TAP8:100%: 50%", "Tap 8 Balance :    Left       Right"},
    {kTypeFilter2, {{kTypeFilter2, 0.5f}}, "TAP3:    LSHB", "Tap 3 Filter Type                  "},
    {kTypeFilter2, {{kTypeFilter2, 1.0f}}, "TAP3:    HSHC", "Tap 3 Filter Type                  "},
    {kTypeFilter2, {{kTypeFilter2, 1.2f}}, "", "Tap 3 Filter Type                  "},
    {kCutFilter0, {}, "TAP1:   20 Hz", "Tap 1 Filter Frequency             "},
    {kCutFilter0, {{kCutFilter0, 1.0f}}, "TAP1:20000 Hz", "Tap 1 Filter Frequency             "},
    {kCutFilter3Display, {{kCutFilter3, 0.5f}}, "TAP4:  632 Hz", "Tap 4 Filter Frequency             "},
    {kResoBandFilter4, {{kResoBandFilter4, 0.25f}}, "TAP5:  25.00 %", "Tap 5 Filter Resonance             "},
    {kGainFilter0, {{kGainFilter0, 1.0f}}, "TAP1: +18.0 dB", "Tap 1 Filter Gain                 "},
    {kGainFilter0, {}, "TAP1: -18.0 dB", "Tap 1 Filter Gain                 "},
    {kGainFilter6Display, {{kGainFilter6, 0.75f}}, "TAP7:  +9.0 dB", "Tap 7 Filter Gain                 "},
    {kSourceFilter0, {{kSourceFilter0, 0.25f}}, "TAP1: 75%: 25%", "Tap 1 Mod Source :  LFO          EF"},
    {kDepthFilter0, {}, "TAP1: -100.0 %", "Tap 1 Modulation Depth             "},
    {kDepthFilter1Display, {{kDepthFilter1, 0.75f}}, "TAP2:  +50.0 %", "Tap 2 Modulation Depth             "},
    {kPhaseFilter0, {{kPhaseFilter0, 1.0f}}, "PHASE1:   NEG", "Tap 1 LFO Phase                    "},
    {kPhaseFilter0, {}, "PHASE1:   POS", "Tap 1 LFO Phase                    "},
    {kActiveFilter3, {{kActiveFilter3, 1.0f}}, "TAP4: FLT  ON", "Tap 4 Filter On/Off                "},
    {kPrePostDrv0, {{kPrePostDrv0, 1.0f}}, " PRE FILTER1", "Tap 1 Saturation Insert            "},
    {kPrePostDrv0, {}, "POST FILTER1", "Tap 1 Saturation Insert            "},
    {kSaturationDrv5Display, {{kSaturationDrv5, 1.0f}}, "TAP6: 100.00 %", "Tap 6 Saturation Drive             "},
    {kActiveDrv0, {}, "TAP1: DRV OFF", "Tap 1 Saturation On/Off            "},
    {kDryWetRev2Display, {{kDryWetRev2, 0.25f}}, "TAP3: 75%: 25%", "Tap 3 Reverb Mix :  Dry         Wet"},
    {kActiveRev7, {{kActiveRev7, 1.0f}}, "TAP8: REV  ON", "Tap 8 Reverb On/Off                "},
    {kOnOffTap0, {}, "TAP1:     OFF", "Tap 1 On/Off                       "},
    {kLinkTap4, {{kLinkTap4, 1.0f}}, "LINK 5:    ON", "Tap 5 Parameter Link               "},
    {kTapToFB5, {{kTapToFB5, 1.0f}}, "TAP6:->FB:  ON", "Send Tap 6 to Feedback             "},
    {kTapToFB5, {}, "TAP6:->FB: OFF", "Send Tap 6 to Feedback             "},

    // The feedback section; the mode and the tap select are spelt out cell by cell.
    {kModeFB, {}, "  POLYREPEAT", "Feedback Mode                      "},
    {kModeFB, {{kModeFB, 1.0f}}, "    MULTITAB", "Feedback Mode                      "},
    {kModeFB, {{kModeFB, 1.5f}}, "    MULTITAB", "Feedback Mode                      "},
    {kModeFB, {{kModeFB, 2.0f}}, "     MULTIFB", "Feedback Mode                      "},
    {kSelectFB, {}, "TAP - to FB", "Feedback Tap Select                "},
    {kSelectFB, {{kSelectFB, 0.375f}}, "TAP 3 to FB", "Feedback Tap Select                "},
    {kGainFB, {{kGainFB, 0.5f}}, "FB:    50.00 %", "Feedback Gain                      "},
    {kPanRFB, {{kPanRFB, 0.25f}}, "PanR: 75%: 25%", "FB Right Pan :     Left       Right"},
    {kPanLFB, {{kPanLFB, 1.0f}}, "PanL:  0%:100%", "FB Left Pan :      Left       Right"},
    {kLinkPanFB, {{kLinkPanFB, 1.0f}}, "LINK PAN:  ON", "Feedback Pan Link                  "},
    {kTypeFilterFB, {{kTypeFilterFB, 0.6f}}, "FB:    BiQLPF", "Feedback Filter Type               "},
    {kTypeFilterFB, {{kTypeFilterFB, 1.0f}}, "FB:    BiQHPF", "Feedback Filter Type               "},
    {kTypeFilterFB, {{kTypeFilterFB, 1.2f}}, "", "Feedback Filter Type               "},
    {kCutFilterFB, {{kCutFilterFB, 1.0f}}, "FB:  20000 Hz", "Feedback Filter Frequency          "},
    {kResoBandFilterFB, {{kResoBandFilterFB, 0.25f}}, "FB:    25.00 %", "Feedback Filter Resonance          "},
    {kSourceFilterFB, {{kSourceFilterFB, 0.25f}}, "FB:   75%: 25%", "Feedback Mod Source :LFO         EF"},
    {kDepthFilterFB, {{kDepthFilterFB, 1.0f}}, "FB:   +100.0 %", "Feedback Modulation Depth          "},
    {kActiveFilterFB, {}, "FB: FLT   OFF", "Feedback Filter On/Off             "},
    {kSaturationDrvFB, {{kSaturationDrvFB, 0.125f}}, "FB:    12.50 %", "Feedback Saturation Drive          "},
    {kActiveDrvFB, {{kActiveDrvFB, 1.0f}}, "FB: DRV    ON", "Feedback Saturation On/Off         "},
    {kActiveFB, {}, "FB:       OFF", "Feedback On/Off                    "},

    // The editor's own controls.
    {kMeterMode, {}, "METER:  INPUT", "Meter Mode                         "},
    {kMeterMode, {{kMeterMode, 0.5f}}, "METER: OUTPUT", "Meter Mode                         "},
    {kMeterMode, {{kMeterMode, 1.0f}}, "METER:COMPARE", "Meter Mode                         "},
    {kMeterMode, {{kMeterMode, 1.5f}}, "", "Meter Mode                         "},
    {kLCD_Left, {}, "    TAP GAIN", "Select Edit Parameter              "},
    {kLCD_Right, {}, "  TAP FB AMT", "Select Edit Parameter              ", 10},
    {kLCDSelectEdit, {}, "    FLT FREQ", "Select Edit Parameter              ", 3},
    {kLCDSelectEdit, {}, "", "Select Edit Parameter              ", 11},
    {kMIDILearnZeqNimbar, {}, "MIDI LEARN", "MIDI CC  easy learn                 "},
    {kMIDIResetZeqNimbar, {}, "MIDI RESET", "MIDI CC  setings reset             "},
    {kMIDILoadZeqNimbar, {}, "MIDI LOAD", "MIDI CC  setings load              "},
    {kMIDISaveZeqNimbar, {}, "MIDI SAVE", "MIDI CC  setings save              "},
    {kGraphDelay, {}, "GRAPH", "Graph Mode Display Switch          "},
    {kPanic, {}, "<<<PANIC>>>", "Feedback overload PANIC !!!        "},
};

TEST_F(ControlInfoDisplayTest, EachControlShowsItsValueAndWhatItIs)
{
    for (const TextRow& row : kTextRows) {
        // The trace names the row's tag and expected text, so a failure inside the loop points at
        // its row.
        SCOPED_TRACE("tag " + std::to_string(row.tag) + ", expecting \"" + row.big + "\"");
        effect.engineValues = row.values;
        neighbours.page = row.page;
        // A fresh zoom per row keeps one row's delay range from carrying into the next. A row
        // without a range code leaves it never updated, which the zoom reports as no range.
        zoom = DelayZoom{};
        if (row.rangeCode >= 0.0f)
            zoom.update(row.rangeCode, 0.0f, 1.0f);
        // Resetting to stale texts before each call proves that an expected empty line was cleared
        // by this call, not left blank from before.
        makeStale();
        display.showControlInfo(row.tag);
        EXPECT_EQ(big(), row.big);
        EXPECT_EQ(small(), smallCells(row.small));
    }
    // Showing a control's info must only read parameters; the fake effect counts any writes, and
    // none are allowed across all rows.
    EXPECT_EQ(effect.parameterChanges, 0);
}

// A negative tag is ignored completely: no texts, no strip change and no neighbour call, not even
// the page indicator.
TEST_F(ControlInfoDisplayTest, NegativeTagChangesNothing)
{
    neighbours.page = 4;
    makeStale();
    display.showControlInfo(-1);
    EXPECT_EQ(big(), "STALE");
    EXPECT_EQ(small(), smallCells("stale"));
    EXPECT_FLOAT_EQ(controls.editPageStrip->getValue(), 0.35f);
    EXPECT_FALSE(controls.editPageStrip->isDirty());
    EXPECT_TRUE(neighbours.calls.empty());
}

// Tags with no texts of their own leave both lines as they were, yet still move the page strip and
// indicator to the current page.
TEST_F(ControlInfoDisplayTest, TagsWithoutTextsRefreshOnlyThePageStripAndIndicator)
{
    neighbours.page = 7;
    // Covers tags with no texts, sentinel counts, the big text control's own tag and a tag far
    // past every parameter (5000).
    for (int32_t tag : {int32_t{kSyncMod}, int32_t{kNumParams}, int32_t{kEndMIDIparameters}, int32_t{kResetOnOffKick},
                        int32_t{kResetRevKick}, int32_t{kAmtPostTap0Ghost}, int32_t{kBigText}, 5000}) {
        SCOPED_TRACE("tag " + std::to_string(tag));
        // Every parameter reads 0.5 here, so any text the display wrote would differ from "STALE".
        effect.everyValue = 0.5f;
        makeStale();
        display.showControlInfo(tag);
        EXPECT_EQ(big(), "STALE");
        EXPECT_EQ(small(), smallCells("stale"));
        // Page 7 puts the strip at 7 / 10 = 0.7, and it is marked dirty so it redraws.
        EXPECT_FLOAT_EQ(controls.editPageStrip->getValue(), 0.7f);
        EXPECT_TRUE(controls.editPageStrip->isDirty());
        EXPECT_EQ(neighbours.calls, std::vector<std::string>{"pageIndicator 7"});
    }
}

// Expected neighbour calls for one tag, in order, with the page and graph mode the neighbours
// report.
struct NeighbourRow {
    int32_t tag;
    std::map<int32_t, float> values;
    std::vector<std::string> calls;
    int8_t page = 0;
    float mode = 0.0f;
};

TEST_F(ControlInfoDisplayTest, ReadoutsAndPagesFollowTheControlShown)
{
    // In each row the readout or page call comes before the page indicator, and the indicator is
    // the last call.
    const std::vector<NeighbourRow> rows = {
        // The tempo readout shows the tempo parameter's value, whichever of its controls is shown.
        {kCurrentTempo, {{kCurrentTempo, 0.28125f}}, {"tempo 0.28125", "pageIndicator 0"}},
        {kCurrentTempoUp, {{kCurrentTempo, 0.5f}, {kCurrentTempoUp, 1.0f}}, {"tempo 0.5", "pageIndicator 0"}},
        {kCurrentTempoDown, {{kCurrentTempo, 0.75f}}, {"tempo 0.75", "pageIndicator 0"}},
        {kTapPad, {{kCurrentTempo, 0.25f}}, {"tempo 0.25", "pageIndicator 0"}},
        {kCurrentNote, {{kCurrentNote, 0.5f}}, {"note 0.5", "pageIndicator 0"}},
        {kCurrentNoteDown, {{kCurrentNote, 0.25f}, {kCurrentNoteDown, 1.0f}}, {"note 0.25", "pageIndicator 0"}},
        {kNumMod, {{kFreqMod, 0.5f}, {kNumMod, 1.0f}}, {"modFreq 0.5", "pageIndicator 0"}},
        {kDenomMod, {{kFreqMod, 0.25f}}, {"modFreq 0.25", "pageIndicator 0"}},
        {kFreqMod, {{kFreqMod, 0.75f}}, {"modFreq 0.75", "pageIndicator 0"}},
        // The page buttons and strip bring in the selected page's bars, then its scale.
        {kLCD_Left, {}, {"selectEditPage 4 0", "pageIndicator 4"}, 4},
        {kLCD_Right, {}, {"selectEditPage 9 0", "pageIndicator 9"}, 9},
        {kLCDSelectEdit, {}, {"selectEditPage 2 1", "pageIndicator 2"}, 2, 1.0f},
        {kPanTap0, {}, {"pageIndicator 5"}, 5},
    };
    // Each row also checks the strip against page / 10; rows without a page expect strip value 0.
    for (const NeighbourRow& row : rows) {
        SCOPED_TRACE("tag " + std::to_string(row.tag));
        effect.engineValues = row.values;
        neighbours.page = row.page;
        neighbours.mode = row.mode;
        makeStale();
        display.showControlInfo(row.tag);
        // Order matters: the vectors must match entry by entry.
        EXPECT_EQ(neighbours.calls, row.calls);
        EXPECT_FLOAT_EQ(controls.editPageStrip->getValue(), static_cast<float>(row.page) / 10.0f);
    }
}

// The last page reaches the strip's end exactly; EXPECT_EQ rather than a float tolerance checks
// that 10 / 10 gives 1.0 with no rounding gap.
TEST_F(ControlInfoDisplayTest, LastPageShowsTheStripsLastFrame)
{
    neighbours.page = 10;
    display.showControlInfo(kLCDSelectEdit);
    EXPECT_EQ(controls.editPageStrip->getValue(), 1.0f);
}

TEST_F(ControlInfoDisplayTest, TimingModeSwitchFollowsTheTimingMode)
{
    // The order 0.5, 1.0, 0.0 makes each step a change from the previous value, so a switch left
    // unset would fail.
    for (float mode : {0.5f, 1.0f, 0.0f}) {
        effect.engineValues = {{kTimeTempoSync, mode}};
        display.showControlInfo(kTimeTempoSync);
        // The switch takes the timing mode's value unchanged, including the midpoint 0.5.
        EXPECT_EQ(controls.timingModeSwitch->getValue(), mode);
    }
}

// The title shows a 12-cell window of the scrolling title; moving it needs strictly more than 300
// ms since the last move.
TEST_F(ControlInfoDisplayTest, TitleMovesOneCharacterWhenMoreThan300MsHavePassed)
{
    // The first call shows the title from its start, whatever the fake clock's starting time.
    display.showControlInfo(kZeqNimbar);
    EXPECT_EQ(big(), "Zeq Nimbar P");
    clock.advance(200);
    display.showControlInfo(kZeqNimbar);
    EXPECT_EQ(big(), "Zeq Nimbar P");
    // After 200 + 100 = 300 ms the window still must not move.
    clock.advance(100);
    display.showControlInfo(kZeqNimbar);
    EXPECT_EQ(big(), "Zeq Nimbar P") << "300 ms are not more than 300 ms";
    // One more millisecond, 301 ms in all, moves the window by exactly one character.
    clock.advance(1);
    display.showControlInfo(kZeqNimbar);
    EXPECT_EQ(big(), "eq Nimbar Po");
    // Showing the title still sends the page indicator last.
    EXPECT_EQ(neighbours.calls.back(), "pageIndicator 0");
}

TEST_F(ControlInfoDisplayTest, TitleWrapsToItsStart)
{
    std::vector<std::string> windows;
    const size_t titleLength = std::strlen(ControlInfoDisplay::kTitle);
    // Each call after a 301 ms advance moves the window one character, so step n shows the title
    // from character n. Running to titleLength inclusive gives one full cycle plus the start
    // again.
    for (size_t step = 0; step <= titleLength; ++step) {
        display.showControlInfo(kZeqNimbar);
        windows.push_back(big());
        clock.advance(301);
    }
    // In this stretch the dots fill cells as characters rather than lit separators, so each takes
    // a cell of its own.
    EXPECT_EQ(windows[21], " 1.7.1"); // the dots are characters of their own here
    // Near the end the window shows the title's trailing blanks followed by its start, so the
    // title joins back onto itself.
    EXPECT_EQ(windows[30], "     Zeq Nim");
    // After exactly titleLength moves the window is back where it began.
    EXPECT_EQ(windows[titleLength], windows[0]);
}

TEST_F(ControlInfoDisplayTest, AboutLineMovesOnceEvery80MsWhenCalledEvery20Ms)
{
    const std::string about = "ABCDEFGHIJ";
    // The about line scrolls the given text repeated, on the small line, while the title tag is
    // shown.
    display.setAboutText(about.c_str(), static_cast<int32_t>(about.size()));
    std::vector<std::string> shown;
    for (int call = 0; call < 10; ++call) {
        display.showControlInfo(kZeqNimbar);
        shown.push_back(small());
        clock.advance(20);
    }
    // "ABCDEFGHIJ" repeated three and a half times fills the 35 cells; each move starts the repeat
    // one character later.
    const std::string first = "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDE";
    const std::string second = "BCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEF";
    const std::string third = "CDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFG";
    // At 0, 20, 40 and 60 ms the line stays; at 80 ms it moves. The next move comes at 160 ms,
    // four calls later.
    EXPECT_EQ(shown, (std::vector<std::string>{first, first, first, first, second, second, second, second, third,
                                                 third}));
}

TEST_F(ControlInfoDisplayTest, AboutLineWrapsAfterItsLength)
{
    const std::string about = "ABCDEFGHIJ";
    // Steps of 61 ms move the line by one character on every call, so step n starts at character n
    // of the text.
    display.setAboutText(about.c_str(), static_cast<int32_t>(about.size()));
    std::vector<std::string> shown;
    for (size_t step = 0; step <= about.size(); ++step) {
        display.showControlInfo(kZeqNimbar);
        shown.push_back(small());
        clock.advance(61);
    }
    // Step 9 starts at the last character, and the text repeats right after it, giving "JAB".
    EXPECT_EQ(shown[9].substr(0, 3), "JAB");
    // After as many moves as the text has characters, the line is back at its start.
    EXPECT_EQ(shown[about.size()], shown[0]);
}

TEST_F(ControlInfoDisplayTest, AboutLineWithoutTextIsEmptyAndNeverReadsPastTheText)
{
    makeStale();
    // With no about text set, the small line is all blanks at full width.
    display.showControlInfo(kZeqNimbar);
    EXPECT_EQ(small(), smallCells(""));

    // A length counted beyond the text's end stops at its end.
    const std::string about = "ABC";
    // The given length of 1000 exceeds the three-character text; the expected line repeats only
    // "ABC", so nothing after the text's end appears.
    display.setAboutText(about.c_str(), 1000);
    clock.advance(61);
    display.showControlInfo(kZeqNimbar);
    // The three characters repeat for all 35 cells, cut after 11 full repeats and "AB".
    EXPECT_EQ(small(), "ABCABCABCABCABCABCABCABCABCABCABCAB");
}

TEST_F(ControlInfoDisplayTest, ValuesOutsideTheirRangesNeverBreakTheLines)
{
    const std::string about = "About";
    display.setAboutText(about.c_str(), static_cast<int32_t>(about.size()));
    makeStale();
    // NaN, both infinities, near-float-limit values, a huge value and a negative value go to every
    // parameter, to the zoom's three inputs and, through the page, to the strip.
    for (float value : {kNaN, kInf, -kInf, 3.0e38f, -3.0e38f, 1.0e9f, -7.0f}) {
        effect.everyValue = value;
        zoom.update(value, value, value);
        // Finite values use page 11, one past the last page; non-finite ones use page 0.
        neighbours.page = static_cast<int8_t>(std::isfinite(value) ? 11 : 0);
        // Runs from below zero through kTagCount inclusive, so negative tags and the first tag
        // past the list are covered too.
        for (int32_t tag = -3; tag <= kTagCount; ++tag) {
            display.showControlInfo(tag);
            // Whatever the value, the small line stays exactly 35 characters long. ASSERT stops at
            // the first tag that breaks this, so one failure does not flood the output.
            ASSERT_EQ(std::strlen(controls.smallTextLine->getText()), kSmallCells) << "tag " << tag;
        }
        // 400 ms is more than both scroll thresholds, so the title and about line move between
        // rounds and their scrolling is exercised with each value.
        clock.advance(400);
    }
    // A NaN reads as 0.
    effect.everyValue = kNaN;
    // A NaN on the power switch reads as off, the same as 0.
    display.showControlInfo(kOnOff);
    EXPECT_EQ(big(), "Plugin:   OFF");
}

TEST_F(ControlInfoDisplayTest, ClosedWindowLeavesOnlyTheNeighbours)
{
    // A default-constructed ProductControls, without any of the controls the fixture builds.
    ProductControls closed;
    ControlInfoDisplay closedDisplay{closed, effect, neighbours, zoom};
    effect.everyValue = 0.5f;
    // Every tag up to the title's must pass without the display writing to controls that were
    // never made.
    for (int32_t tag = 0; tag <= kZeqNimbar; ++tag)
        closedDisplay.showControlInfo(tag);
    // The neighbours are still told the page, so the indicator keeps working without the display's
    // own controls.
    EXPECT_EQ(neighbours.calls.back(), "pageIndicator 0");
}

}  // namespace
