// The texts of the controls that only show values: the master section, modulation and reverb,
// the per-tap families and the feedback section.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "control_info_display.h"
#include "model/control_tag_fold.h"
#include "model/display_arithmetic.h"
#include "model/param_tag.h"

namespace {

// Each per-tap family covers this many consecutive tags, one per tap; the static_assert below ties
// it to the size of the tag span.
constexpr int kTapsPerFamily = 8;

// How a switch's float value picks its first text. notZero takes any nonzero value, aboveHalf
// needs more than 0.5, and belowHalf needs less than 0.5. So exactly 0.5 gives the second text
// under both aboveHalf and belowHalf.
enum class SwitchTest { notZero, aboveHalf, belowHalf };

// One row of kSwitches: the tag it answers, its test, the value line for each outcome and the
// fixed description line.
struct SwitchTexts {
    int32_t tag;
    SwitchTest test;
    const char* whenTrue;
    const char* whenFalse;
    const char* description;
};

// The two-state controls of the master, modulation, reverb and feedback sections.
constexpr SwitchTexts kSwitches[] = {
    {kOnOff, SwitchTest::notZero, "Plugin:    ON", "Plugin:   OFF", "ZeqNimbar Power                     "},
    {kSynchroMod, SwitchTest::notZero, "SYNC LFO:  ON", "SYNC LFO: OFF", "LFO Song Position Synchronization  "},
    {kActiveMod, SwitchTest::notZero, "LFO/EF:    ON", "LFO/EF:   OFF", "On/Off LFO & Envelope Follower Mod "},
    {kModeRev, SwitchTest::belowHalf, "MODE:     TAP", "MODE:     OUT", "Reverb Main Mode                   "},
    {kTypeRev, SwitchTest::belowHalf, "TYPE:  SPRING", "TYPE:   PLATE", "Reverb Main Type                   "},
    {kActiveRev, SwitchTest::aboveHalf, "REVERB:    ON", "REVERB:   OFF", "Reverb Main On/Off                 "},
    {kTapTempoPad, SwitchTest::notZero, "PAD:    TEMPO", "PAD:      TAP", "Tap Pad Mode                       "},
    {kVARiationRev, SwitchTest::belowHalf, "VAR:   LEGACY", "VAR:  REFINED", "Reverb Variation Style             "},
    {kLinkPanFB, SwitchTest::notZero, "LINK PAN:  ON", "LINK PAN: OFF", "Feedback Pan Link                  "},
    {kActiveFilterFB, SwitchTest::notZero, "FB: FLT    ON", "FB: FLT   OFF", "Feedback Filter On/Off             "},
    {kActiveDrvFB, SwitchTest::notZero, "FB: DRV    ON", "FB: DRV   OFF", "Feedback Saturation On/Off         "},
    {kActiveFB, SwitchTest::notZero, "FB:        ON", "FB:       OFF", "Feedback On/Off                    "},
};

// Picked by display::rounded(4 v): v = 0.25 gives 1.0, which picks SQR. A code outside 0..4 leaves
// an empty value line through entryOrNull and copyValueText.
constexpr const char* kWaveTexts[] = {"LFO WAVE: SIN", "LFO WAVE: SQR", "LFO WAVE: TRI", "LFO WAVE: SAW",
                                      "LFO WAVE: RND"};
// Printf formats whose %d takes the tap number. The eight entries are picked by display::rounded(7
// v), so v = 1 picks HSHC.
constexpr const char* kTapFilterTexts[] = {"TAP%d:     LPF", "TAP%d:     BPF", "TAP%d:     HPF", "TAP%d:    PEAK",
                                           "TAP%d:    LSHB", "TAP%d:    LSHC", "TAP%d:    HSHB", "TAP%d:    HSHC"};
// Six feedback filter types, picked by display::rounded(5 v).
constexpr const char* kFeedbackFilterTexts[] = {"FB:     SVLPF", "FB:     SVBPF", "FB:     SVHPF",
                                                "FB:    BiQLPF", "FB:    BiQBPF", "FB:    BiQHPF"};

// Selects which formula and which format arguments writeTapTexts uses for a family.
enum class TapValue { delay, percent, toggle, gain, width, pan, filterType, cutoff, filterGain, split, depth };

// A per-tap family: how its value shows, with the tap number formatted first into every text.
struct TapFamily {
    TapValue kind;
    // A printf format; every kind but gain takes the tap number first. The gain text has no %d and
    // is given only the decibel value.
    const char* text;
    const char* otherText;  // the toggles' text for a value of exactly 0
    const char* description;
};

// In tag order from kDelayTimeTap0, eight tags each, up to kLinkTap7.
constexpr TapFamily kTapFamilies[] = {
    {TapValue::delay, nullptr, nullptr, nullptr},
    {TapValue::percent, "TAP%d: %6.2f %%", nullptr, "Tap %d Amount Feedback              "},
    {TapValue::toggle, "TAP%d:    POST", "TAP%d:     PRE", "Tap %d Pre/Post Tap Feedback        "},
    {TapValue::gain, "OUT: %+6.1f dB", nullptr, "Tap %d Input Gain                   "},
    {TapValue::width, "TAP%d: %+6.1f %%", nullptr, "Tap %d Stereo Width                 "},
    {TapValue::pan, "TAP%d:%3d%%:%3d%%", nullptr, "Tap %d Balance :    Left       Right"},
    {TapValue::filterType, nullptr, nullptr, "Tap %d Filter Type                  "},
    {TapValue::cutoff, "TAP%d:%5d Hz", nullptr, "Tap %d Filter Frequency             "},
    {TapValue::percent, "TAP%d: %6.2f %%", nullptr, "Tap %d Filter Resonance             "},
    {TapValue::filterGain, "TAP%d: %+5.1f dB", nullptr, "Tap %d Filter Gain                 "},
    {TapValue::split, "TAP%d:%3d%%:%3d%%", nullptr, "Tap %d Mod Source :  LFO          EF"},
    {TapValue::depth, "TAP%d: %+6.1f %%", nullptr, "Tap %d Modulation Depth             "},
    {TapValue::toggle, "PHASE%d:   NEG", "PHASE%d:   POS", "Tap %d LFO Phase                    "},
    {TapValue::toggle, "TAP%d: FLT  ON", "TAP%d: FLT OFF", "Tap %d Filter On/Off                "},
    {TapValue::toggle, " PRE FILTER%d", "POST FILTER%d", "Tap %d Saturation Insert            "},
    {TapValue::percent, "TAP%d: %6.2f %%", nullptr, "Tap %d Saturation Drive             "},
    {TapValue::toggle, "TAP%d: DRV  ON", "TAP%d: DRV OFF", "Tap %d Saturation On/Off            "},
    {TapValue::split, "TAP%d:%3d%%:%3d%%", nullptr, "Tap %d Reverb Mix :  Dry         Wet"},
    {TapValue::toggle, "TAP%d: REV  ON", "TAP%d: REV OFF", "Tap %d Reverb On/Off                "},
    {TapValue::toggle, "TAP%d:      ON", "TAP%d:     OFF", "Tap %d On/Off                       "},
    {TapValue::toggle, "LINK %d:    ON", "LINK %d:   OFF", "Tap %d Parameter Link               "},
};
// 21 families of 8 tags must exactly fill kDelayTimeTap0..kLinkTap7. Otherwise the family index
// computed in writeTapTexts could step past the table.
static_assert(std::size(kTapFamilies) * kTapsPerFamily == kLinkTap7 - kDelayTimeTap0 + 1);

// The send-to-feedback switches lie outside the span above, so they get their own family, matched
// by a separate range check.
constexpr TapFamily kTapToFeedback = {TapValue::toggle, "TAP%d:->FB:  ON", "TAP%d:->FB: OFF",
                                      "Send Tap %d to Feedback             "};

template <size_t N>
const char* entryOrNull(const char* const (&list)[N], int32_t code)
{
    // A negative code or one at or past N gives null rather than reading outside the list.
    return code >= 0 && static_cast<size_t>(code) < N ? list[code] : nullptr;
}

// Dry and wet, left and right, LFO and envelope: the shares of 100 % in that order.
struct SplitPair {
    int first;
    int second;
};

// v = 0.25 gives a share of 25, so first is 75 and second is 25; both parts are cut to whole
// percent.
SplitPair splitPair(float v)
{
    const float share = 100.0f * v;
    return {display::truncated(100.0f - share), display::truncated(share)};
}

double clampedTo100(float x)
{
    // The value is clamped before widening, so the fixed-width formats keep their width. For gain,
    // log10(0) is minus infinity, and it comes out as -100.
    return static_cast<double>(std::clamp(x, -100.0f, 100.0f));
}

// 20 log10(4 v^2): 0 dB at 0.5, +12 dB at 1, and -100 dB for silence.
double gainDecibels(float v)
{
    // v = 0.25 gives 4 * 0.0625 = 0.25, which is about -12.0 dB.
    return clampedTo100(20.0f * std::log10(4.0f * v * v));
}

double modulationDepth(float v)
{
    // v = 0 gives -100, 0.5 gives 0, 0.75 gives +50 and 1 gives +100; the clamp only matters for v
    // outside 0..1.
    return clampedTo100((v - 0.5f) * 200.0f);
}

double percentOf(float v)
{
    // Unlike the other helpers this does not clamp: a v above 1 prints above 100 %.
    return static_cast<double>(100.0f * v);
}

template <size_t N>
void copyValueText(char (&out)[N], const char* text)
{
    // Null becomes an empty line. snprintf cuts text longer than N - 1 characters and always ends
    // the array with a terminator.
    std::snprintf(out, N, "%s", text ? text : "");
}

}  // namespace

// The switch table is tried first, then the continuous controls. False tells the caller that the
// tag is none of these, and in that case neither text is touched.
bool ControlInfoDisplay::writeMasterTexts(int32_t tag, float v, Texts& texts)
{
    // A linear scan over the table; the first row with the tag wins.
    for (const SwitchTexts& entry : kSwitches) {
        if (entry.tag != tag)
            continue;
        const bool first = entry.test == SwitchTest::notZero    ? v != 0.0f
                           : entry.test == SwitchTest::aboveHalf ? v > 0.5f
                                                                 : v < 0.5f;
        copyValueText(texts.value, first ? entry.whenTrue : entry.whenFalse);
        copyValueText(texts.description, entry.description);
        return true;
    }
    switch (tag) {
    case kInputGain:
        std::snprintf(texts.value, sizeof texts.value, "IN:  %+6.1f dB", gainDecibels(v));
        copyValueText(texts.description, "Master Input Gain                  ");
        return true;
    case kOutputGain:
        std::snprintf(texts.value, sizeof texts.value, "OUT: %+6.1f dB", gainDecibels(v));
        copyValueText(texts.description, "Master Output Gain                 ");
        return true;
    case kOutputMix: {
        const SplitPair mix = splitPair(v);
        std::snprintf(texts.value, sizeof texts.value, "MIX: %3d%%:%3d%%", mix.first, mix.second);
        copyValueText(texts.description, "Master Mix :        Dry         Wet");
        return true;
    }
    // The phase spans -90 to +90 for v from 0 to 1, so the clamp to ±100 only acts on out-of-range
    // input.
    case kPhaseMod:
        // The big line's font draws '?' as a degree sign.
        std::snprintf(texts.value, sizeof texts.value, "LFO:   %+5.1f ?", clampedTo100((v - 0.5f) * 180.0f));
        copyValueText(texts.description, "LFO Phase                          ");
        return true;
    case kSourceMod: {
        // Adding 0.5 before the floor gives the nearest of ten steps: v = 0.5 gives floor(5.0) =
        // 5, which reads "IN TAP 5". A source outside 0..9 leaves the value line as it was, but
        // the description is still written.
        const int32_t source = display::truncated(std::floor(9.0f * v + 0.5f));
        if (source == 0)
            copyValueText(texts.value, "EF: MASTER IN");
        else if (source == 9)
            copyValueText(texts.value, "EF:MASTER OUT");
        else if (source >= 1 && source <= 8)
            std::snprintf(texts.value, sizeof texts.value, "EF:  IN TAP %d", static_cast<int>(source));
        copyValueText(texts.description, "EF Signal Source                  ");
        return true;
    }
    case kSpeedMod: {
        // The root runs from 0.032 to 1.0, and squaring it times 1000 gives about 1.0 ms at v = 0
        // and 1000 ms at v = 1.
        const float root = 0.968f * v + 0.032f;
        std::snprintf(texts.value, sizeof texts.value, "EF:  %6.1f ms", static_cast<double>(1000.0f * root * root));
        copyValueText(texts.description, "EF Attack/Release Time             ");
        return true;
    }
    case kWaveMod:
        copyValueText(texts.value, entryOrNull(kWaveTexts, display::rounded(4.0f * v)));
        copyValueText(texts.description, "LFO Waveform                       ");
        return true;
    case kDampRev:
        std::snprintf(texts.value, sizeof texts.value, "DAMP:  %5.1f %%", percentOf(v));
        copyValueText(texts.description, "Reverb Main Damp                   ");
        return true;
    case kAmtRev: {
        const SplitPair amount = splitPair(v);
        std::snprintf(texts.value, sizeof texts.value, "AMT: %3d%%:%3d%%", amount.first, amount.second);
        copyValueText(texts.description, "Reverb Main Amt :   Dry         Wet");
        return true;
    }
    default:
        // Returning false here leaves both text lines unchanged.
        return false;
    }
}

bool ControlInfoDisplay::writeTapTexts(int32_t tag, Texts& texts)
{
    // The bars and the delay arrows show the parameter they stand for.
    const int32_t parameter = foldControlTag(tag);
    const TapFamily* family = nullptr;
    int32_t firstTag = 0;
    if (parameter >= kDelayTimeTap0 && parameter <= kLinkTap7) {
        // For example, parameter kDelayTimeTap0 + 19 gives index 2 (pre/post feedback) and
        // firstTag kDelayTimeTap0 + 16, so n below is 4.
        const int32_t index = (parameter - kDelayTimeTap0) / kTapsPerFamily;
        family = &kTapFamilies[index];
        firstTag = kDelayTimeTap0 + index * kTapsPerFamily;
    } else if (parameter >= kTapToFB0 && parameter <= kTapToFB7) {
        family = &kTapToFeedback;
        firstTag = kTapToFB0;
    } else {
        return false;
    }
    // The tap number runs 1..8 and is the value every family's %d prints.
    const int n = parameter - firstTag + 1;
    const float v = engineValue(parameter);
    char* out = texts.value;
    const size_t size = sizeof texts.value;
    // Every description is a printf format taking the tap number. The delay family has none in the
    // table and picks one of two below.
    const char* description = family->description;

    switch (family->kind) {
    case TapValue::delay:
        // A zero tempo-sync value shows milliseconds, and any other value shows a count with the
        // current note name. Either way the text reads the tap's processed delay from tag base + n
        // - 1, so those tags must run consecutively by tap.
        if (engineValue(kTimeTempoSync) == 0.0f) {
            std::snprintf(out, size, "DEL%d: %4d ms", n,
                          static_cast<int>(display::truncated(engineValue(kDelayTimeTap0Proces_ms + n - 1))));
            description = "Tap %d Delay Time:                ms";
        } else {
            // The buffer starts zeroed, and getNoteValueName may leave it untouched for a value
            // that names no note. The text then shows an empty name, and the forced last byte
            // keeps it terminated.
            char name[10] = {};
            neighbours.getNoteValueName(engineValue(kCurrentNote), name);
            name[sizeof name - 1] = '\0';
            std::snprintf(out, size, "DEL%d:%4d:%s", n,
                          static_cast<int>(display::truncated(engineValue(kDelayTimeTap0Proces_note + n - 1))), name);
            description = "Tap %d Delay Time: Value        Note";
        }
        break;
    case TapValue::percent:
        std::snprintf(out, size, family->text, n, percentOf(v));
        break;
    case TapValue::toggle:
        // Any nonzero value picks the first text; exactly 0 picks otherText.
        std::snprintf(out, size, v != 0.0f ? family->text : family->otherText, n);
        break;
    case TapValue::gain:
        std::snprintf(out, size, family->text, gainDecibels(v));
        break;
    case TapValue::width: {
        // The width is read from the tap's kSideTap value rather than from v. The snapped values
        // 0, -100 and +100 read as words instead of numbers.
        const float width = display::snappedWidthPercent(engineValue(kSideTap0 + n - 1));
        if (width == 0.0f)
            std::snprintf(out, size, "TAP%d:    MONO", n);
        else if (width == -100.0f)
            std::snprintf(out, size, "TAP%d: -STEREO", n);
        else if (width == 100.0f)
            std::snprintf(out, size, "TAP%d: +STEREO", n);
        else
            std::snprintf(out, size, family->text, n, static_cast<double>(width));
        break;
    }
    case TapValue::pan: {
        // steps runs 0..201. Up to v = 0.5 the left side stays at 100 and the right side is steps.
        // Above that, the right side stays at 100 and the left side is 201 - steps. v = 0.25 gives
        // floor(50.25) = 50, so "100%: 50%". v = 0.75 gives 150, so " 51%:100%".
        const int32_t steps = display::truncated(std::floor(201.0f * v));
        const bool leftSide = v <= 0.5f;
        std::snprintf(out, size, family->text, n, leftSide ? 100 : static_cast<int>(201 - steps),
                      leftSide ? static_cast<int>(steps) : 100);
        break;
    }
    case TapValue::filterType:
        // A code outside 0..7 writes nothing, so the value line keeps its earlier text.
        if (const char* type = entryOrNull(kTapFilterTexts, display::rounded(7.0f * v)))
            std::snprintf(out, size, type, n);
        break;
    case TapValue::cutoff:
        std::snprintf(out, size, family->text, n, static_cast<int>(display::cutoffHertzOf(v)));
        break;
    case TapValue::filterGain:
        // The gain as it comes back from the linear factor the filter is given.
        std::snprintf(out, size, family->text, n,
                      static_cast<double>(20.0f * std::log10(display::powerOf(10.0, (36.0f * v - 18.0f) / 20.0f))));
        break;
    case TapValue::split: {
        const SplitPair pair = splitPair(v);
        std::snprintf(out, size, family->text, n, pair.first, pair.second);
        break;
    }
    case TapValue::depth:
        std::snprintf(out, size, family->text, n, modulationDepth(v));
        break;
    }
    // This runs for every family, including gain, whose value format ignores n but whose
    // description still prints it.
    std::snprintf(texts.description, sizeof texts.description, description, n);
    return true;
}

// A plain switch on the tag. Each case sets the value line and picks a fixed description, which is
// copied once at the end. An unknown tag returns false and leaves both lines untouched.
bool ControlInfoDisplay::writeFeedbackTexts(int32_t tag, float v, Texts& texts)
{
    char* out = texts.value;
    const size_t size = sizeof texts.value;
    const char* description = nullptr;
    switch (tag) {
    case kModeFB:
        // Only the mode and select cases set coded; every other case leaves the flag as it was.
        texts.coded = true;
        // Exactly 0 reads POLYREPEAT and 2 or more reads MULTIFB. Anything between, including
        // negative values, reads MULTITAB.
        copyValueText(texts.value, v == 0.0f  ? "    P O L Y R E P E A T"
                                   : v >= 2.0f ? "          M U L T I F B"
                                               : "        M U L T I T A B");
        description = "Feedback Mode                      ";
        break;
    case kSelectFB:
        texts.coded = true;
        if (v == 0.0f)
            copyValueText(texts.value, "T A P   -   t o   F B");
        else
            std::snprintf(out, size, "T A P   %d   t o   F B", static_cast<int>(display::truncated(8.0f * v)));
        description = "Feedback Tap Select                ";
        break;
    case kGainFB:
        std::snprintf(out, size, "FB:   %6.2f %%", percentOf(v));
        description = "Feedback Gain                      ";
        break;
    case kPanRFB:
    case kPanLFB: {
        const SplitPair pan = splitPair(v);
        // Both pans share one formula: v = 0.25 reads " 75%: 25%". Only the prefix and description
        // tell right from left.
        const bool right = tag == kPanRFB;
        std::snprintf(out, size, right ? "PanR:%3d%%:%3d%%" : "PanL:%3d%%:%3d%%", pan.first, pan.second);
        description = right ? "FB Right Pan :     Left       Right" : "FB Left Pan :      Left       Right";
        break;
    }
    case kTypeFilterFB:
        // A code outside 0..5 leaves the value line empty.
        copyValueText(texts.value, entryOrNull(kFeedbackFilterTexts, display::rounded(5.0f * v)));
        description = "Feedback Filter Type               ";
        break;
    case kCutFilterFB:
        std::snprintf(out, size, "FB:  %5d Hz", static_cast<int>(display::cutoffHertzOf(v)));
        description = "Feedback Filter Frequency          ";
        break;
    case kResoBandFilterFB:
        std::snprintf(out, size, "FB:   %6.2f %%", percentOf(v));
        description = "Feedback Filter Resonance          ";
        break;
    case kSourceFilterFB: {
        const SplitPair source = splitPair(v);
        std::snprintf(out, size, "FB:  %3d%%:%3d%%", source.first, source.second);
        description = "Feedback Mod Source :LFO         EF";
        break;
    }
    case kDepthFilterFB:
        std::snprintf(out, size, "FB:   %+6.1f %%", modulationDepth(v));
        description = "Feedback Modulation Depth          ";
        break;
    case kSaturationDrvFB:
        std::snprintf(out, size, "FB:   %6.2f %%", percentOf(v));
        description = "Feedback Saturation Drive          ";
        break;
    default:
        return false;
    }
    // Every case that breaks out of the switch sets description first, so the copied line is never
    // the null it starts as.
    copyValueText(texts.description, description);
    return true;
}
