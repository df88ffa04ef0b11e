// The tap delays: a delay value, the arrows, and the quantising of note delays to whole bars.
// TimingFamily spans this file and timing_family.cpp: the delays alone are half of its code.
#include "timing_family.h"

#include <cstdint>

#include "engine/parameter_formulas.h"
#include "parameter_model.h"
#include "parameter_values.h"
#include "routing_family.h"

namespace {

// Ceiling for the millisecond arrows in time mode; an up arrow from a stored value already at or
// past it lands exactly on it.
constexpr int32_t kLongestArrowMs = 8000;

}  // namespace

// Every tap write goes through here: samples are clamped to 0..line length and a negative note
// count becomes 0, but milliseconds are stored as given, so callers bound ms themselves.
void TimingFamily::storeTapDelay(int tap, int32_t samples, int32_t notes, int32_t ms)
{
    timing.tapDelaySamples.store(tap, clampInt(samples, 0, frame.lineLength.load()));
    timing.tapDelayNotes.store(tap, notes < 0 ? 0 : notes);
    timing.tapDelayMs.store(tap, ms);
}

void TimingFamily::quantiseTap(int tap)
{
    const int32_t lineLength = frame.lineLength.load();
    // Refits the tap's stored note count, not its samples, against the current note size and
    // whole-bar span, so both must already hold the grid of the tempo in effect.
    const NoteDelay delay = fitNotesInWholeBars(timing.tapDelayNotes.load(tap), timing.noteSamples.load(),
                                                timing.wholeBarsSamples.load());
    const int32_t samples = clampInt(delay.samples, 0, lineLength);
    // Milliseconds here come from roundedDelayMs, while the value and arrow paths use
    // truncatedDelayMs for the same samples.
    storeTapDelay(tap, samples, delay.notes, roundedDelayMs(samples, formulaSampleRate(frame)));
    // Only the shown position follows the fitted samples; the tap's stored value is left as it
    // was.
    timing.tapDelayShown.store(tap, static_cast<float>(samples) / static_cast<float>(lineLength));
}

void TimingFamily::quantiseAllTaps()
{
    for (int tap = 0; tap < kTapCount; ++tap)
        quantiseTap(tap);
}

void TimingFamily::applyTapDelay(int tap, float v)
{
    // Sets this tap's bit in the fade-restart request mask before anything changes; tap 3 sets the
    // bit worth 8.
    requests.fadeRestart.fetchOr(1u << tap);
    timing.tapDelay.store(tap, v);
    // The raw value, before any fitting to bars, decides whether the tap's post amount is zeroed
    // through the router.
    if (RoutingFamily::isTooShortForPost(v))
        router.applyParameter(kAmtPostTap0Ghost + tap, 0.0f);

    const int32_t lineLength = frame.lineLength.load();
    const float sampleRate = formulaSampleRate(frame);
    const float noteSamples = timing.noteSamples.load();
    // Worked case: a 352800-sample line at 44100 Hz and a unit value of 0.25 give a span of 88200,
    // so 2000 ms, 88200 samples and, with 22050-sample notes, 4 notes.
    const double span = double(lineLength) * unitValue(v);
    int32_t ms = truncToInt(span * 1000.0 / sampleRate + 0.5);
    int32_t samples = clampInt(truncToInt(span), 0, lineLength);
    int32_t notes = truncToInt(double(samples) / noteSamples + 0.5);
    float shown = unitValue(v);
    // In note or sync mode the note count is fitted to whole bars, and samples, ms and the shown
    // fraction all follow the fitted delay; in time mode the shown value stays the unit value and
    // ms stays rounded from the unclamped span.
    if (timing.timingMode.load() != kTimingTime) {
        const NoteDelay delay = fitNotesInWholeBars(notes, noteSamples, timing.wholeBarsSamples.load());
        notes = delay.notes;
        samples = clampInt(delay.samples, 0, lineLength);
        ms = truncatedDelayMs(samples, sampleRate);
        shown = static_cast<float>(samples) / static_cast<float>(lineLength);
    }
    storeTapDelay(tap, samples, notes, ms);
    timing.tapDelayShown.store(tap, shown);
}

void TimingFamily::applyDelayArrow(int tap, bool up)
{
    requests.fadeRestart.fetchOr(1u << tap);
    const int32_t lineLength = frame.lineLength.load();
    const float sampleRate = formulaSampleRate(frame);
    const float noteSamples = timing.noteSamples.load();
    int32_t notes = timing.tapDelayNotes.load(tap);
    int32_t ms = timing.tapDelayMs.load(tap);
    int32_t samples = 0;
    if (timing.timingMode.load() != kTimingTime) {
        // One note up or down; up stops at the whole bars of the line, down at zero.
        if (up) {
            // Saturates at INT32_MAX; a step that would pass the whole bars of the line is taken
            // back, so the count stays where it was.
            notes = notes < INT32_MAX ? notes + 1 : notes;
            samples = noteDelaySamples(notes, noteSamples);
            if (samples > timing.wholeBarsSamples.load()) {
                --notes;
                samples = noteDelaySamples(notes, noteSamples);
            }
        } else {
            // Down from zero tries -1; if that yields a negative sample count, both notes and
            // samples reset to 0.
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
        // The new ms becomes rounded samples clamped to the line, then the nearest note count; 500
        // ms at 48000 Hz is 24000 samples.
        samples = clampInt(truncToInt(double(ms) * sampleRate / 1000.0 + 0.5), 0, lineLength);
        notes = truncToInt(double(samples) / noteSamples + 0.5);
    }
    storeTapDelay(tap, samples, notes, ms);
    // The arrow overwrites the tap's stored value as well as its shown form with the fraction of
    // the line reached; 24000 samples of a 352800-sample line give about 0.068.
    const float fraction = static_cast<float>(samples) / static_cast<float>(lineLength);
    timing.tapDelay.store(tap, fraction);
    timing.tapDelayShown.store(tap, fraction);
    // Here the post check uses the fraction actually reached rather than a raw value.
    if (RoutingFamily::isTooShortForPost(fraction))
        router.applyParameter(kAmtPostTap0Ghost + tap, 0.0f);
}
