/*
 * Builds, at compile time, the texts of every host parameter from one table: each row gives a tag
 * range, a name pattern, a unit label, a value formatter and a hint. A row is either one tag or
 * kTapsPerFamily consecutive tags whose names differ only in the tap digit. Compile-time checks
 * prove that the rows tile 0..kNumParams - 1 in order, that each pattern marks the tap correctly,
 * and that every expanded name and label fits the host's buffers. The per-tap names are expanded
 * once into kMemberNames, so a name lookup only indexes that array, while parameterFamilyTexts
 * scans the rows to find the range that holds a tag.
 */
#include "parameter_family_texts.h"

#include <array>
#include <string_view>

#include "hint_sentences.h"
#include "parameter_names.h"

namespace {

// A row for one tag; irregularTap stays 0 and tap is always 0 for it, so memberName never takes
// the irregular name here.
constexpr ParameterFamilyTexts single(int32_t tag, const char* name, const char* label, DisplayFunction display,
                                      const char* hint)
{
    return {tag, 1, name, label, display, hint};
}

// A row for kTapsPerFamily consecutive tags starting at first; irregularTap counts from 1, so 3
// names the member at first + 2.
constexpr ParameterFamilyTexts perTap(int32_t first, const char* name, const char* label, DisplayFunction display,
                                      const char* hint, int32_t irregularTap = 0,
                                      const char* irregularName = nullptr)
{
    return {first, kTapsPerFamily, name, label, display, hint, irregularTap, irregularName};
}

// In tag order. The names are kept exactly as hosts and saved automation know them.
constexpr ParameterFamilyTexts kFamilies[] = {
    single(kOnOff, "POWER", "", display::onOff, "Bypasses the audio processesing"),
    single(kInputGain, "Input", "dB", display::gainDecibels, "Sets the input level"),
    single(kOutputGain, "Output", "dB", display::gainDecibels, "Sets the output level"),
    single(kOutputMix, "Mix", "%", display::dryWet,
           "Sets the proportion of Dry (unaffected) to Wet (processed) signal in the final output"),
    single(kTimeTempoSync, "TimeMode", "", display::timeMode,
           "Sets the Timing mode of the plug-in between TIME, NOTE and SYNC (plug-in tempo synchronized to host "
           "tempo)"),
    single(kCurrentTempo, "Tempo", "BPM", display::tempoBpm, "Sets the master tempo of plugi-in used in NOTE mode"),
    single(kCurrentNote, "Note", "", display::noteValue, "Selects the musical note value to quantize the delays"),
    single(kZoomDelay, "ZoomDel", "", display::zoomRange, "Sets the range of the delay slider in each Tap"),
    // The LFO's sync switch has neither a name nor a value text of its own.
    single(kSyncMod, "-----", "", display::none, "-----"),
    single(kNumMod, "NumMod", "", display::lfoNumerator,
           "Adjusts the LFO frequency quantized to the musical notes related to numerator value"),
    single(kDenomMod, "DenomMod", "", display::lfoDenominator,
           "Adjusts the LFO frequency quantized to the musical notes related to denominator value"),
    single(kFreqMod, "FreqMod", "Hz", display::lfoRateHertz, "Adjusts the LFO frequency"),
    single(kPhaseMod, "PhaseMod", "Deg", display::lfoPhaseDegrees,
           "Sets the phase offset (-90 and +90 degrees) between two LFO signals"),
    single(kSourceMod, "SourceEF", "", display::envelopeSource, "Sets the Envelope Follower input signal source"),
    single(kSpeedMod, "SpeedEF", "ms", display::envelopeSpeedMs, "Adjusts the Envelope Follower attack/release time"),
    single(kSynchroMod, "SyncMod", "", display::onUnlessZero,
           "Sets the LFO phase synchronization to the start of each bar if the host application can send song "
           "position information"),
    single(kWaveMod, "WaveMod", "", display::lfoWave,
           "Selects between the five LFO waveform types: sine wave, square wave, triangle wave, sawtooth wave, and "
           "a random waveform"),
    single(kActiveMod, "ActMod", "", display::onOff, "Sets the Modulation module enabled or disabled"),
    single(kModeRev, "ModeRev", "", display::outTap,
           "Sets the Reverb module mode. The reverb can operate in either TAP or OUTPUT mode."),
    single(kTypeRev, "TypeRev", "", display::plateSpring, "Sets the Reverb module type between PLATE and SPRING"),
    single(kDampRev, "DampRev", "%", display::percentUpTo100,
           "Controls how quickly the reverb reflections dampen (reverb time)"),
    single(kAmtRev, "AmtRev", "%", display::dryWet, "Adjusts the proportion of dry to wet (reverberated) signal"),
    single(kActiveRev, "ActRev", "", display::onOff, "Sets the Reverb module enabled or disabled"),
    single(kTapTempoPad, "Tap_Pad", "", display::tempoTap,
           "Sets the Tappad mode between taping the delay time of Taps and the master tempo for the plugin"),

    perTap(kDelayTimeTap0, "DelayT%d", "ms", display::delayMilliseconds,
           "Adjusts the Delay Time in millisecond in TIME mode, or the Delay Note in NOTE mode"),
    perTap(kAmtTap0, "AmtFBT%d", "%", display::percentUpTo100, "Sets the feedback amount of the Tab"),
    // Tap 3's feedback switch has always been spelled with a lower-case b.
    perTap(kAmtPostTap0, "FBPostT%d", "", display::postPre,
           "In POLYREPEAT mode, determines if the Tap will feed back before the processing section, or after the "
           "processing section",
           3, "FbPostT3"),
    perTap(kGainTap0, "GainT%d", "dB", display::gainDecibels, "Adjusts input signal gain for the Tap"),
    perTap(kWidthTap0, "WidthT%d", "%", display::stereoWidth, "Sets the width of the stereo field of the Tap"),
    perTap(kPanTap0, "PanTap%d", "%", display::dryWet,
           "Adjusts the balance between the right stereo image and left stereo image"),
    perTap(kTypeFilter0, "TypeFT%d", "", display::tapFilterType, "Selects the filter type for the Tap"),
    perTap(kCutFilter0, "FreqFT%d", "Hz", display::cutoffHertz,
           "Adjusts the cutoff frequency for the filter of the Tap"),
    perTap(kResoBandFilter0, "ResoFT%d", "%", display::percent, "Adjusts the filter resonance of the Tap"),
    perTap(kGainFilter0, "GainFT%d", "dB", display::filterGainDecibels,
           "Adjusts the filter gain of the Tap while the Shelving, BP or PEAK filters is selected"),
    perTap(kSourceFilter0, "SourceF%d", "%", display::dryWet, hint::kModulationMix),
    perTap(kDepthFilter0, "DepthFT%d", "%", display::modulationDepth, hint::kModulationDepth),
    perTap(kPhaseFilter0, "PhaseFT%d", "", display::negPos,
           "Sets the modulation LFO signal on ther second phase depending on the LFO phase setup"),
    perTap(kActiveFilter0, "ActFltT%d", "", display::onOff, "Activates or deactivates the filter module for the Tap"),
    perTap(kPrePostDrv0, "PreDrvT%d", "", display::prePost,
           "Determines if the DRIVE module will process the Tap before the FILTER module, or after the FILTER "
           "module"),
    perTap(kSaturationDrv0, "DriveT%d", "%", display::percent, "Adjuststhe depth of the DRIVE for the Tap"),
    perTap(kActiveDrv0, "ActDrvT%d", "", display::onOff,
           "Activates or deactivates the drive (saturation) module for the Tap"),
    perTap(kDryWetRev0, "RevTap%d", "%", display::dryWet, "Adjusts the send value to the reverb for the Tap"),
    perTap(kActiveRev0, "ActRevT%d", "", display::onOff, "Sets the send tap signal to the reverb enabled or disabled"),
    perTap(kOnOffTap0, "ActTap%d", "", display::onOff, "Sets the Tap enabled or disabled"),
    perTap(kLinkTap0, "LinkTap%d", "", display::linkNoLink,
           "Allows to link the parameter controls of two or more Taps together"),

    single(kModeFB, "ModeFB", "", display::feedbackMode,
           "Sets the Master Feedback module modes: POLYREPEAT, MULTITAP or MULTIFB"),
    perTap(kTapToFB0, "TAPtoFB%d", "", display::toFeedbackOff,
           "In POLYREPEAT mode, turns on feedback for the Tap. In MULTITAP mode, determines which Tap is sent to "
           "the Master Feedback module"),
    single(kSelectFB, "SelectFB", "", display::feedbackSource,
           "Select the Tap that will be the source for the Master Feedback processing"),
    single(kGainFB, "GainFB", "%", display::percent, "Adjusts the level of the feedback"),
    single(kPanRFB, "PanFB_R", "%", display::dryWet,
           "Sets the panorama for the right channel signal of the Master Feedback"),
    single(kPanLFB, "PanFB_L", "%", display::dryWet,
           "Sets the panorama for the left channel signal of the Master Feedback"),
    single(kLinkPanFB, "LinkPanFB", "", display::linkUnlessZero, "Sets the panorama knobs linked"),
    single(kTypeFilterFB, "TypeFFB", "", display::feedbackFilterType,
           "Selects the filter type for the Feedback module"),
    single(kCutFilterFB, "FreqFFB", "Hz", display::cutoffHertz,
           "Adjusts the cutoff frequency for the filter of the Feedback module"),
    single(kResoBandFilterFB, "ResoFFB", "%", display::percent, "Adjusts the filter resonance of the Feedback module"),
    single(kSourceFilterFB, "SourceFB", "%", display::dryWet, hint::kModulationMix),
    single(kDepthFilterFB, "DepthFB", "%", display::modulationDepth, hint::kModulationDepth),
    single(kActiveFilterFB, "ActFltFB", "", display::onOff,
           "Activates or deactivates the filter module for the Feedback module"),
    single(kSaturationDrvFB, "DriveFB", "%", display::percent,
           "Adjuststhe depth of the DRIVE for the Master Feedback processing"),
    single(kActiveDrvFB, "ActDrvFB", "", display::onOff,
           "Activates or deactivates the drive (saturation) module for the Master Feedback processing"),
    single(kActiveFB, "ActiveFB", "", display::onOff, "Sets the Master Feedback module enabled or disabled"),
    single(kVARiationRev, "VarRev", "", display::refinedLegacy,
           "Sets the Reverb variation to the classic Zeq Nimbar Polyrepeat style, or the new style"),
};

// Each host parameter has exactly one row: the rows follow each other without gap or overlap.
constexpr bool rowsCoverEveryParameterOnce()
{
    // Walks the rows with a running tag: each row must start where the previous one ended. For
    // example, a single starting at 0 moves next to 1, and a per-tap family moves it on by
    // kTapsPerFamily. A row out of tag order, a duplicated tag or a skipped tag makes first differ
    // from next, and the check fails.
    int32_t next = 0;
    for (const ParameterFamilyTexts& row : kFamilies) {
        // Only the two sizes that single and perTap produce are accepted, so a hand-written row of
        // any other size fails as well.
        if (row.first != next || (row.size != 1 && row.size != kTapsPerFamily))
            return false;
        next += row.size;
    }
    // The last row must end exactly at kNumParams, so no trailing parameter is left without a row
    // and no row reaches past the parameters.
    return next == kNumParams;
}
// Evaluated by the compiler: reordering kFamilies or adding a tag without a row stops the build
// rather than shifting names at run time.
static_assert(rowsCoverEveryParameterOnce());

// How often the name marks the tap with "%d"; -1 for a '%' that marks something else.
constexpr int tapMarksIn(std::string_view name)
{
    int marks = 0;
    // Steps from each '%' to the next, and each one must begin "%d". "DelayT%d" gives 1 and
    // "-----" gives 0. A trailing '%' gives -1, because substr(at, 2) is then just "%".
    for (size_t at = name.find('%'); at != std::string_view::npos; at = name.find('%', at + 1)) {
        if (name.substr(at, 2) != "%d")
            return -1;
        ++marks;
    }
    return marks;
}

// A per-tap family's name marks the tap once, a single's not at all; an irregular name is a
// member's whole name.
constexpr bool namePatternsAreWellFormed()
{
    for (const ParameterFamilyTexts& row : kFamilies) {
        // A single needs no mark and a per-tap family exactly one, so memberName writes exactly
        // one tap digit for each member.
        if (tapMarksIn(row.name) != (row.size == 1 ? 0 : 1))
            return false;
        // An irregular member must lie inside its family (tap 1..size), only per-tap rows may have
        // one, and its name is copied whole, so it may contain no '%'.
        if (row.irregularTap != 0 &&
            (row.irregularTap > row.size || row.size == 1 || tapMarksIn(row.irregularName) != 0))
            return false;
    }
    return true;
}
static_assert(namePatternsAreWellFormed());

// A member's name, zero-padded to the host's buffer.
using MemberName = std::array<char, kParameterNameBufferSize>;

// Copies the pattern and replaces "%d" with the tap's digit counted from 1, so "GainT%d" with tap
// 2 gives "GainT3". For tap 2 of the kAmtPostTap0 family, tap + 1 equals irregularTap 3, so
// "FbPostT3" is copied unchanged.
constexpr MemberName memberName(const ParameterFamilyTexts& row, int32_t tap)
{
    const std::string_view pattern = tap + 1 == row.irregularTap ? row.irregularName : row.name;
    // Value-initialized to zeros, so every byte after the copied characters already serves as the
    // terminator.
    MemberName name{};
    size_t length = 0;
    for (size_t at = 0; at < pattern.size(); ++at) {
        // The ++at below skips the 'd' so that it is not copied after the digit.
        if (pattern.substr(at, 2) == "%d") {
            // at() throws once length reaches the buffer size. Because kMemberNames is a constant,
            // such a throw stops the build instead of writing past the array.
            name.at(length++) = static_cast<char>('1' + tap);
            ++at;
        } else {
            name.at(length++) = pattern[at];
        }
    }
    return name;
}

// Expands each row into its members at their tags. Since rowsCoverEveryParameterOnce holds, every
// index is written exactly once.
constexpr std::array<MemberName, kNumParams> memberNames()
{
    std::array<MemberName, kNumParams> names{};
    for (const ParameterFamilyTexts& row : kFamilies) {
        for (int32_t tap = 0; tap < row.size; ++tap)
            names[static_cast<size_t>(row.first + tap)] = memberName(row, tap);
    }
    return names;
}

// Computed by the compiler, so name lookups at run time do no formatting.
constexpr std::array<MemberName, kNumParams> kMemberNames = memberNames();

// Names and labels leave room for the terminating zero in the host's buffers.
constexpr bool textsFitBuffers()
{
    // The last byte must stay zero: a name filling all kParameterNameBufferSize bytes would leave
    // no room for the terminator. "LinkPanFB" has 9 characters, so byte 9 of a 10-byte buffer
    // stays zero.
    for (const MemberName& name : kMemberNames) {
        if (name.back() != 0)
            return false;
    }
    for (const ParameterFamilyTexts& row : kFamilies) {
        // A label needs its length plus one byte; with a 4-byte buffer the longest allowed label
        // has 3 characters, such as "BPM".
        if (std::string_view(row.label).size() >= kParameterLabelBufferSize)
            return false;
    }
    return true;
}
static_assert(textsFitBuffers());

}  // namespace

const ParameterFamilyTexts* parameterFamilyTexts(int32_t tag)
{
    // Needed before the scan: a negative tag is below the first row's end, so without this check
    // it would match that row.
    if (tag < 0 || tag >= kNumParams)
        return nullptr;
    for (const ParameterFamilyTexts& row : kFamilies) {
        // Rows are in tag order, so the first row whose end lies past tag is the one holding it.
        // For example, kDelayTimeTap0 + 5 passes every single before it and stops at the
        // delay-time row, which ends at kDelayTimeTap0 + kTapsPerFamily.
        if (tag < row.first + row.size)
            return &row;
    }
    // Not reached for a tag in range, because the rows end exactly at kNumParams.
    return nullptr;
}

std::string_view parameterMemberName(int32_t tag)
{
    if (tag < 0 || tag >= kNumParams)
        return "";
    // The view is built from data() of a zero-padded array, so it stops at the first zero and
    // holds the member's name without its padding.
    return kMemberNames[static_cast<size_t>(tag)].data();
}
