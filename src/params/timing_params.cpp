// Timing modes, tempo, note value, zoom range and the eight tap delays with their arrows.
// Every delay written here stays inside the tap line, whatever value or sample rate led to it.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/parameter_formulas.h"
#include "model/tempo_mapping.h"
#include "parameter_model.h"
#include "parameter_values.h"

namespace {

// Note values "1", "1T", "2", ... "128T": the first upper bound a value does not exceed picks the note.
constexpr double kNoteUpperBounds[] = {0.063, 0.126, 0.188, 0.251, 0.313, 0.376, 0.438, 0.501,
                                       0.563, 0.626, 0.688, 0.751, 0.813, 0.876, 0.938};
constexpr int32_t kNoteDivisors[] = {1, 1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 128, 192};

// Ceiling for the millisecond arrows in time mode; a stored value at or past it is set to it by an
// up arrow.
constexpr int32_t kLongestArrowMs = 8000;
// Below 100 ms of the 8-second line a tap's feedback is taken before its processing.
constexpr float kShortestPostDelay = 0.0125f;
// Zoom codes 0 to 5 are time spans and 6 to 18 note spans; convertZoomToTime reads a code above 6
// as that code minus 6 bars, and 18 is the top that zoomInRange allows.
constexpr float kFirstNoteZoom = 6.0f;
constexpr float kWholeLineZoom = 18.0f;

// Walks the 15 bounds while the value exceeds them, and the count reached indexes the 16 divisors;
// 0.2 passes 0.063, 0.126 and 0.188, stops at 0.251 and gives index 3, divisor 3, while a value
// above every bound gives index 15.
int32_t noteDivisorFor(float noteValue)
{
    int32_t note = 0;
    while (note < 15 && double(noteValue) > kNoteUpperBounds[note])
        ++note;
    return kNoteDivisors[note];
}

// A host's double as a float; values beyond the float range become infinities.
float hostFloat(double x)
{
    // A NaN fails both tests and comes out of the cast as NaN.
    if (x > FLT_MAX)
        return INFINITY;
    if (x < -FLT_MAX)
        return -INFINITY;
    return static_cast<float>(x);
}

// Clamps a zoom code to 0..18; a NaN code fails both comparisons and comes back unchanged.
float zoomInRange(float code)
{
    return code < 0.0f ? 0.0f : (code > kWholeLineZoom ? kWholeLineZoom : code);
}

}  // namespace

// Samples are clamped to the line and notes floored at zero; ms is stored unchecked, so callers
// bound it.
void ParameterModel::storeTapDelay(int tap, int32_t samples, int32_t notes, int32_t ms)
{
    engine.timing.tapDelaySamples.store(tap, clampInt(samples, 0, engine.frame.lineLength.load()));
    engine.timing.tapDelayNotes.store(tap, notes < 0 ? 0 : notes);
    engine.timing.tapDelayMs.store(tap, ms);
}

// With no host tempo nothing changes; a reported tempo is always kept as lastHostTempo but
// replaces tempoBpm and tempoValue only when isFollowedHostTempo accepts it.
void ParameterModel::queryHostTempo()
{
    const std::optional<double> hostTempo = host.hostTempo();
    if (!hostTempo)
        return;
    const float tempo = hostFloat(*hostTempo);
    engine.timing.lastHostTempo.store(tempo);
    if (isFollowedHostTempo(tempo)) {
        engine.timing.tempoBpm.store(tempo);
        engine.timing.tempoValue.store(tempoValueFromBpm(tempo));
    }
}

void ParameterModel::applyTempoGrid()
{
    storeTempoGrid(engine.timing, tempoGridFor(formulaSampleRate(), engine.frame.lineLength.load(),
                                               engine.timing.tempoBpm.load(), engine.timing.noteDivisor.load()));
}

// Refits the stored note count, not the samples, to whole bars; ms here is rounded, not truncated.
void ParameterModel::quantiseTap(int tap)
{
    const int32_t lineLength = engine.frame.lineLength.load();
    const NoteDelay delay = fitNotesInWholeBars(engine.timing.tapDelayNotes.load(tap), engine.timing.noteSamples.load(),
                                                engine.timing.wholeBarsSamples.load());
    const int32_t samples = clampInt(delay.samples, 0, lineLength);
    storeTapDelay(tap, samples, delay.notes, roundedDelayMs(samples, formulaSampleRate()));
    engine.timing.tapDelayShown.store(tap, static_cast<float>(samples) / static_cast<float>(lineLength));
}

void ParameterModel::quantiseAllTaps()
{
    for (int tap = 0; tap < kTapCount; ++tap)
        quantiseTap(tap);
}

void ParameterModel::convertZoomToNotes()
{
    const float zoom = zoomInRange(engine.timing.zoomCode.load());
    // Codes already in the note range return here; the negated comparison also returns for a NaN
    // code.
    if (!(zoom < kFirstNoteZoom))
        return;
    const double sampleRate = formulaSampleRate();
    const double bar = engine.timing.barSamples.load();
    int32_t notes = 0;
    // Worked case: code 3.5 at 48000 Hz with a 96000-sample bar takes the 3-to-4 band, trunc(4 *
    // 48000 / 96000) = 2, stored as code 8; codes above 4 map straight to 12.
    if (zoom > 4.0f)
        notes = 12;
    else if (zoom > 3.0f)
        notes = truncToInt(4.0 * sampleRate / bar);
    else if (zoom > 2.0f)
        notes = truncToInt(2.0 * sampleRate / bar);
    else if (zoom > 1.0f)
        notes = std::max(1, truncToInt(0.5 * sampleRate / bar));
    else if (zoom > 0.0f)
        notes = truncToInt(0.5 * bar / sampleRate);
    else
        notes = truncToInt(0.1 * bar / sampleRate);
    // Clamping the count to 0..12 keeps the stored code within 6..18.
    engine.timing.zoomCode.store(kFirstNoteZoom + static_cast<float>(clampInt(notes, 0, 12)));
}

void ParameterModel::convertZoomToTime()
{
    const float zoom = zoomInRange(engine.timing.zoomCode.load());
    // Codes 5 and below are already time spans and return; a code between 5 and 6 is read as a
    // quarter bar.
    if (!(zoom > 5.0f))
        return;
    const double sampleRate = formulaSampleRate();
    const double bar = engine.timing.barSamples.load();
    // The span in seconds, and the shortest TIME span that holds it.
    const double seconds = zoom > kFirstNoteZoom ? (zoom - kFirstNoteZoom) * bar / sampleRate : bar / (4.0 * sampleRate);
    float code = 0.0f;
    // Worked case: code 8 with a 96000-sample bar at 48000 Hz spans 2 bars, 4 seconds, which is
    // not above 4 but is above 2, giving code 4; 0.1 s or less gives code 0.
    if (seconds > 4.0)
        code = 5.0f;
    else if (seconds > 2.0)
        code = 4.0f;
    else if (seconds > 1.0)
        code = 3.0f;
    else if (seconds > 0.5)
        code = 2.0f;
    else if (seconds > 0.1)
        code = 1.0f;
    engine.timing.zoomCode.store(code);
}

void ParameterModel::applyTimingMode(float v)
{
    const float mode = v <= 0.25f ? kTimingTime : (v < 0.75f ? kTimingNote : kTimingSync);
    // While pushing() holds, the host is not asked for its tempo and the zoom is neither converted
    // nor sent to the editor, but the grid and the taps are still updated.
    const bool push = pushing();
    engine.timing.timingMode.store(mode);
    if (mode == kTimingSync && !push)
        queryHostTempo();
    // The host tempo is fetched before this, so the grid is built from the tempo now in effect and
    // the taps below are fitted against it.
    applyTempoGrid();
    if (mode != kTimingTime) {
        if (!push) {
            convertZoomToNotes();
            host.notifyEditor(kZoomDelay, engine.timing.zoomCode.load());
        }
        // Note and sync modes snap every tap to whole notes within the bars; switching to time
        // mode leaves the tap samples as they stand.
        quantiseAllTaps();
    } else if (!push) {
        convertZoomToTime();
        host.notifyEditor(kZoomDelay, engine.timing.zoomCode.load());
    }
    // applyLfoNoteRate runs again after each mode change while the LFO's note sync is on, since
    // the tempo grid may have moved.
    if (engine.lfo.lfoNoteSync.load() != 0.0f)
        applyLfoNoteRate();
    host.notifyEditor(kCurrentTempo, 0.0f);
}

ParameterModel::Conversion ParameterModel::applyTempo(float v)
{
    const float mode = engine.timing.timingMode.load();
    const bool push = pushing();
    engine.timing.tempoValue.store(v);
    engine.timing.tempoBpm.store(tempoBpmFromValue(unitValue(v)));
    // Only after the engine has processed, in sync mode and not while pushing, is the host asked,
    // and its answer may replace the tempo just stored; otherwise the stored tempo is recorded as
    // the last host tempo.
    if (engine.frame.hasProcessed.load() && mode == kTimingSync && !push)
        queryHostTempo();
    else
        engine.timing.lastHostTempo.store(engine.timing.tempoBpm.load());
    applyTempoGrid();
    if (mode != kTimingTime) {
        if (!push) {
            // A bar span longer than the line shrinks to the whole bars that fit.
            const float fitting = static_cast<float>(double(engine.timing.barsInLine.load()) + kFirstNoteZoom);
            const float zoom = engine.timing.zoomCode.load();
            // Worked case: with 3 bars in the line the fitting code is 9; a zoom of 11 drops to 9,
            // while 18, the whole-line code, and anything below 9 stay.
            if (fitting <= zoom && zoom < kWholeLineZoom)
                engine.timing.zoomCode.store(fitting);
            host.notifyEditor(kZoomDelay, engine.timing.zoomCode.load());
        }
        quantiseAllTaps();
    }
    if (engine.lfo.lfoNoteSync.load() != 0.0f)
        applyLfoNoteRate();
    if (mode == kTimingSync) {
        // The host drives the tempo: shown, never stored into the preset.
        host.setTempoDisplay(engine.timing.tempoValue.load());
        return Conversion::endsWithoutStoreBack;
    }
    return Conversion::done;
}

void ParameterModel::applyNote(float v)
{
    const int32_t divisor = noteDivisorFor(v);
    const float noteSamples = noteSamplesFor(formulaSampleRate(), divisor, engine.timing.tempoBpm.load());
    engine.timing.noteValue.store(v);
    engine.timing.noteDivisor.store(divisor);
    engine.timing.noteSamples.store(noteSamples);
    if (pushing())
        return;  // the pushed timing mode or tempo quantises the taps
    const bool noteMode = engine.timing.timingMode.load() != kTimingTime;
    for (int tap = 0; tap < kTapCount; ++tap) {
        // Each tap's notes are re-derived from its samples at the new note size, rounded to
        // nearest: 88200 samples over 22050-sample notes give 4; in note or sync mode the tap is
        // then refitted to whole bars.
        const int32_t notes = truncToInt(double(engine.timing.tapDelaySamples.load(tap)) / noteSamples + 0.5);
        engine.timing.tapDelayNotes.store(tap, notes < 0 ? 0 : notes);
        if (noteMode)
            quantiseTap(tap);
    }
}

void ParameterModel::applyTapDelay(int tap, float v)
{
    // Sets this tap's bit in the fade-restart request mask before the delay changes.
    engine.requests.fadeRestart.fetchOr(1u << tap);
    engine.timing.tapDelay.store(tap, v);
    // The raw value, before any fitting, decides whether the tap's post amount is zeroed, through
    // a nested applyParameter call.
    if (v < kShortestPostDelay)
        applyParameter(kAmtPostTap0Ghost + tap, 0.0f);

    const int32_t lineLength = engine.frame.lineLength.load();
    const float sampleRate = formulaSampleRate();
    const float noteSamples = engine.timing.noteSamples.load();
    // Worked case: a 384000-sample line at 48000 Hz and a unit value of 0.5 give a span of 192000,
    // so 4000 ms, 192000 samples and, with 24000-sample notes, 8 notes.
    const double span = double(lineLength) * unitValue(v);
    int32_t ms = truncToInt(span * 1000.0 / sampleRate + 0.5);
    int32_t samples = clampInt(truncToInt(span), 0, lineLength);
    int32_t notes = truncToInt(double(samples) / noteSamples + 0.5);
    float shown = unitValue(v);
    // In note or sync mode the note count is fitted to whole bars and samples, ms and the shown
    // fraction follow the fit; in time mode ms stays rounded from the span and the shown value
    // stays the unit value.
    if (engine.timing.timingMode.load() != kTimingTime) {
        const NoteDelay delay = fitNotesInWholeBars(notes, noteSamples, engine.timing.wholeBarsSamples.load());
        notes = delay.notes;
        samples = clampInt(delay.samples, 0, lineLength);
        ms = truncatedDelayMs(samples, sampleRate);
        shown = static_cast<float>(samples) / static_cast<float>(lineLength);
    }
    storeTapDelay(tap, samples, notes, ms);
    engine.timing.tapDelayShown.store(tap, shown);
}

void ParameterModel::applyDelayArrow(int tap, bool up)
{
    engine.requests.fadeRestart.fetchOr(1u << tap);
    const int32_t lineLength = engine.frame.lineLength.load();
    const float sampleRate = formulaSampleRate();
    const float noteSamples = engine.timing.noteSamples.load();
    int32_t notes = engine.timing.tapDelayNotes.load(tap);
    int32_t ms = engine.timing.tapDelayMs.load(tap);
    int32_t samples = 0;
    if (engine.timing.timingMode.load() != kTimingTime) {
        // One note up or down; up stops at the whole bars of the line, down at zero.
        if (up) {
            // Saturates at INT32_MAX; a step past the whole bars of the line is taken back.
            notes = notes < INT32_MAX ? notes + 1 : notes;
            samples = noteDelaySamples(notes, noteSamples);
            if (samples > engine.timing.wholeBarsSamples.load()) {
                --notes;
                samples = noteDelaySamples(notes, noteSamples);
            }
        } else {
            // Down from zero tries -1; a negative sample count from that resets notes and samples
            // to 0.
            notes = notes > 0 ? notes - 1 : -1;
            samples = noteDelaySamples(notes, noteSamples);
            if (samples < 0) {
                notes = 0;
                samples = 0;
            }
        }
        samples = clampInt(samples, 0, lineLength);
        ms = truncatedDelayMs(samples, sampleRate);
    } else {
        // One millisecond up or down, within 0..8000 ms.
        if (up)
            ms = ms >= kLongestArrowMs ? kLongestArrowMs : ms + 1;
        else
            ms = ms <= 0 ? 0 : ms - 1;
        // The ms value becomes rounded samples clamped to the line, then the nearest note count.
        samples = clampInt(truncToInt(double(ms) * sampleRate / 1000.0 + 0.5), 0, lineLength);
        notes = truncToInt(double(samples) / noteSamples + 0.5);
    }
    storeTapDelay(tap, samples, notes, ms);
    // The stored value and its shown form both become the fraction of the line reached.
    const float fraction = static_cast<float>(samples) / static_cast<float>(lineLength);
    engine.timing.tapDelay.store(tap, fraction);
    engine.timing.tapDelayShown.store(tap, fraction);
    // This post check uses the fraction reached, not a raw value.
    if (fraction < kShortestPostDelay)
        applyParameter(kAmtPostTap0Ghost + tap, 0.0f);
}

ParameterModel::Conversion ParameterModel::applyTiming(int32_t tag, float v)
{
    // Tap tags are tested before the switch, the delay value first and then the down and up
    // arrows; the tap index is the tag's offset from its tap-0 tag.
    if (isTapTag(tag, kDelayTimeTap0)) {
        applyTapDelay(tag - kDelayTimeTap0, v);
        return Conversion::done;
    }
    if (isTapTag(tag, kDelayTimeTap0Down)) {
        applyDelayArrow(tag - kDelayTimeTap0Down, false);
        return Conversion::done;
    }
    if (isTapTag(tag, kDelayTimeTap0Up)) {
        applyDelayArrow(tag - kDelayTimeTap0Up, true);
        return Conversion::done;
    }
    switch (tag) {
    case kTimeTempoSync:
        applyTimingMode(v);
        return Conversion::done;
    case kCurrentTempo:
        return applyTempo(v);
    case kCurrentNote:
        applyNote(v);
        return Conversion::done;
    // The zoom code is stored as sent; the zoom conversions clamp it through zoomInRange when they
    // read it.
    case kZoomDelay: engine.timing.zoomCode.store(v); return Conversion::done;
    default:
        // Any other tag is left untouched and reported as notMine.
        return Conversion::notMine;
    }
}
