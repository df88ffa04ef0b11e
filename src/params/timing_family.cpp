/*
 * Converts the delay timing parameters: timing mode, tempo, note length, display zoom and each
 * tap's delay. The mode and tempo handlers share one order: store the value, take the host tempo
 * in sync mode, rebuild the tempo grid, move the zoom code between its time and note ranges,
 * quantise the taps in note modes, then let the LFO follow the tempo. During a preset push the
 * host queries, zoom conversions and editor updates are skipped. readOut exposes derived values
 * such as tap delays in milliseconds and notes.
 */
#include "timing_family.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/parameter_formulas.h"
#include "engine_field.h"
#include "model/tempo_mapping.h"
#include "parameter_values.h"

namespace {

constexpr EngineField<TimingParams> kTimingFields[] = {
    valueField(kTimeTempoSync, &TimingParams::timingMode),
    valueField(kCurrentTempo, &TimingParams::tempoValue),
    valueField(kCurrentNote, &TimingParams::noteValue),
    valueField(kZoomDelay, &TimingParams::zoomCode),
    tapField(kDelayTimeTap0, &TimingParams::tapDelay),
};

// Note values "1", "1T", "2", ... "128T": the first upper bound a value does not exceed picks the note.
constexpr double kNoteUpperBounds[] = {0.063, 0.126, 0.188, 0.251, 0.313, 0.376, 0.438, 0.501,
                                       0.563, 0.626, 0.688, 0.751, 0.813, 0.876, 0.938};
// One divisor per note index 0 to 15; index 15 is reached only past the last bound.
constexpr int32_t kNoteDivisors[] = {1, 1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 128, 192};

constexpr float kFirstNoteZoom = 6.0f;
constexpr float kWholeLineZoom = 18.0f;

int32_t noteDivisorFor(float noteValue)
{
    int32_t note = 0;
    // Example: 0.2 passes the bounds 0.063, 0.126 and 0.188 and stops at 0.251, giving index 3 and
    // divisor 3; anything above 0.938 gives 192.
    while (note < 15 && double(noteValue) > kNoteUpperBounds[note])
        ++note;
    return kNoteDivisors[note];
}

// A host's double as a float; values beyond the float range become infinities.
float hostFloat(double x)
{
    // NaN fails both tests and passes through as NaN.
    if (x > FLT_MAX)
        return INFINITY;
    if (x < -FLT_MAX)
        return -INFINITY;
    return static_cast<float>(x);
}

float zoomInRange(float code)
{
    // Codes 0 to 5 are the time spans produced by convertZoomToTime and 6 to 18 the note spans of
    // convertZoomToNotes; anything else is clamped to 0 to 18.
    return code < 0.0f ? 0.0f : (code > kWholeLineZoom ? kWholeLineZoom : code);
}

}  // namespace

TimingFamily::TimingFamily(TimingParams& timingParams, const EngineFrame& engineFrame, EngineRequests& engineRequests,
                           LfoFamily& lfoFamily, ParameterModelHost& modelHost, ParameterModel& model)
    : timing(timingParams), frame(engineFrame), requests(engineRequests), lfo(lfoFamily), host(modelHost),
      router(model)
{
}

bool TimingFamily::converts(int32_t tag)
{
    return holdsTag(kTimingFields, tag) || isTapTag(tag, kDelayTimeTap0Down) || isTapTag(tag, kDelayTimeTap0Up);
}

float TimingFamily::engineValue(int32_t tag) const
{
    return engineValueOf(timing, kTimingFields, tag);
}

bool TimingFamily::readsOut(int32_t tag)
{
    return isTapTag(tag, kDelayTimeTap0Proces_ms) || isTapTag(tag, kDelayTimeTap0Proces_note) ||
           isTapTag(tag, kDelayDisplay0) || tag == kDelayTimeMax || tag == kBarInTime || tag == kCurrentTempoProcess;
}

float TimingFamily::readOut(int32_t tag) const
{
    if (isTapTag(tag, kDelayTimeTap0Proces_ms))
        return static_cast<float>(timing.tapDelayMs.load(tag - kDelayTimeTap0Proces_ms));
    if (isTapTag(tag, kDelayTimeTap0Proces_note))
        return static_cast<float>(timing.tapDelayNotes.load(tag - kDelayTimeTap0Proces_note));
    if (isTapTag(tag, kDelayDisplay0))
        return timing.tapDelayShown.load(tag - kDelayDisplay0);
    switch (tag) {
    case kDelayTimeMax: return timing.wholeBarsFraction.load();
    case kBarInTime: return static_cast<float>(timing.barsInLine.load());
    case kCurrentTempoProcess: return timing.tempoBpm.load();
    default: return 0.0f;
    }
}

void TimingFamily::queryHostTempo()
{
    const std::optional<double> hostTempo = host.hostTempo();
    // Without a host tempo nothing changes. Otherwise the host tempo is always remembered, but it
    // becomes the working tempo only when isFollowedHostTempo accepts it.
    if (!hostTempo)
        return;
    const float tempo = hostFloat(*hostTempo);
    timing.lastHostTempo.store(tempo);
    if (isFollowedHostTempo(tempo)) {
        timing.tempoBpm.store(tempo);
        timing.tempoValue.store(tempoValueFromBpm(tempo));
    }
}

void TimingFamily::applyTempoGrid()
{
    // Reads the tempo and note divisor already stored, so callers update those first.
    storeTempoGrid(timing, tempoGridFor(formulaSampleRate(frame), frame.lineLength.load(), timing.tempoBpm.load(),
                                        timing.noteDivisor.load()));
}

void TimingFamily::convertZoomToNotes()
{
    const float zoom = zoomInRange(timing.zoomCode.load());
    // Only time codes below 6 convert; a NaN code also returns here.
    if (!(zoom < kFirstNoteZoom))
        return;
    const double sampleRate = formulaSampleRate(frame);
    const double bar = timing.barSamples.load();
    int32_t notes = 0;
    // Example: zoom 3.5 at 48000 Hz with a 96000-sample bar gives 4 * 48000 / 96000 = 2, stored as
    // code 8.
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
    // The count is clamped to 0 to 12, so the code stays within 6 to 18.
    timing.zoomCode.store(kFirstNoteZoom + static_cast<float>(clampInt(notes, 0, 12)));
}

void TimingFamily::convertZoomToTime()
{
    const float zoom = zoomInRange(timing.zoomCode.load());
    if (!(zoom > 5.0f))
        return;
    const double sampleRate = formulaSampleRate(frame);
    const double bar = timing.barSamples.load();
    // The span in seconds, and the shortest TIME span that holds it.
    const double seconds = zoom > kFirstNoteZoom ? (zoom - kFirstNoteZoom) * bar / sampleRate : bar / (4.0 * sampleRate);
    float code = 0.0f;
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
    // Spans of 0.1 s or less give code 0.
    timing.zoomCode.store(code);
}

void TimingFamily::applyTimingMode(float v)
{
    // v up to 0.25 selects time, below 0.75 note, and the rest sync.
    const float mode = v <= 0.25f ? kTimingTime : (v < 0.75f ? kTimingNote : kTimingSync);
    const bool push = host.isPushingPreset();
    timing.timingMode.store(mode);
    if (mode == kTimingSync && !push)
        queryHostTempo();
    applyTempoGrid();
    if (mode != kTimingTime) {
        if (!push) {
            convertZoomToNotes();
            host.notifyEditor(kZoomDelay, timing.zoomCode.load());
        }
        // Taps are quantised in note and sync modes even while a preset is pushed.
        quantiseAllTaps();
    } else if (!push) {
        convertZoomToTime();
        host.notifyEditor(kZoomDelay, timing.zoomCode.load());
    }
    lfo.followTempo();
    host.notifyEditor(kCurrentTempo, 0.0f);
}

Conversion TimingFamily::applyTempo(float v)
{
    const float mode = timing.timingMode.load();
    const bool push = host.isPushingPreset();
    timing.tempoValue.store(v);
    timing.tempoBpm.store(tempoBpmFromValue(unitValue(v)));
    // Only after processing has started, in sync mode and outside a push, does the host tempo
    // override the knob; otherwise the knob's tempo is recorded as the last host tempo.
    if (frame.hasProcessed.load() && mode == kTimingSync && !push)
        queryHostTempo();
    else
        timing.lastHostTempo.store(timing.tempoBpm.load());
    applyTempoGrid();
    if (mode != kTimingTime) {
        if (!push) {
            // A bar span longer than the line shrinks to the whole bars that fit.
            const float fitting = static_cast<float>(double(timing.barsInLine.load()) + kFirstNoteZoom);
            const float zoom = timing.zoomCode.load();
            // Example: with 3 bars in the line, fitting is 9, so code 12 becomes 9; code 18 and
            // codes below 9 are kept.
            if (fitting <= zoom && zoom < kWholeLineZoom)
                timing.zoomCode.store(fitting);
            host.notifyEditor(kZoomDelay, timing.zoomCode.load());
        }
        quantiseAllTaps();
    }
    lfo.followTempo();
    if (mode == kTimingSync) {
        // The host drives the tempo: shown, never stored into the preset.
        host.setTempoDisplay(timing.tempoValue.load());
        // In sync mode the tempo goes to the display instead, and the result tells the caller not
        // to store it back.
        return Conversion::endsWithoutStoreBack;
    }
    return Conversion::done;
}

void TimingFamily::applyNote(float v)
{
    const int32_t divisor = noteDivisorFor(v);
    const float noteSamples = noteSamplesFor(formulaSampleRate(frame), divisor, timing.tempoBpm.load());
    timing.noteValue.store(v);
    timing.noteDivisor.store(divisor);
    timing.noteSamples.store(noteSamples);
    if (host.isPushingPreset())
        return;  // the pushed timing mode or tempo quantises the taps
    const bool noteMode = timing.timingMode.load() != kTimingTime;
    for (int tap = 0; tap < kTapCount; ++tap) {
        // Each tap's note count is its delay rounded to the nearest note: 30000 samples over
        // 12000-sample notes gives 2.5 + 0.5, so 3; negative counts become 0.
        const int32_t notes = truncToInt(double(timing.tapDelaySamples.load(tap)) / noteSamples + 0.5);
        timing.tapDelayNotes.store(tap, notes < 0 ? 0 : notes);
        if (noteMode)
            quantiseTap(tap);
    }
}

Conversion TimingFamily::apply(int32_t tag, float v)
{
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
    case kZoomDelay:
        // The zoom code is stored raw; zoomInRange clamps it only where it is read for conversion.
        timing.zoomCode.store(v);
        return Conversion::done;
    default:
        // Other tags change nothing and return done.
        return Conversion::done;
    }
}
