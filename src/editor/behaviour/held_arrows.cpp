/*
 * Steps the note value, the tempo and a tap's delay from arrow presses, and repeats those steps
 * from the editor's idle while the arrow stays down. Each kind keeps a Hold: a press sets held and
 * firstRepeat and makes one step, and a release clears it. Each idle compares the current tick
 * with the hold's last step tick to see whether another step is due. All reads, writes and
 * refreshes go through Effects. Delay steps use the effect's own arrow action and then carry
 * linked taps along.
 */
#include "held_arrows.h"

#include <algorithm>

#include "gui/core/cbutton_state.h"
#include "model/param_tag.h"
#include "timing_switch.h"

namespace {

constexpr float kNoteStep = 0.0625f;
// 0.1 BPM, and 0.4 BPM after four seconds of holding.
constexpr float kTempoStep = 0.0003125f;
constexpr float kFastTempoStep = 0.00125f;
constexpr float kTimeTiming = 0.0f;

// Unsigned subtraction keeps the elapsed time right across a wrap of the millisecond counter:
// since 0xFFFFFFF0 and now 0x10 give 32.
bool passed(uint32_t now, uint32_t since, uint32_t milliseconds)
{
    return now - since > milliseconds;
}

}  // namespace

bool HeldArrows::noteArrow(int32_t tag, float value, uint32_t now)
{
    if (tag != kCurrentNoteDown && tag != kCurrentNoteUp)
        return false;
    float n = effects.engineValue(kCurrentNote);
    // The note value wraps around. Up past 1 goes to kNoteStep, and down below kNoteStep goes to 1
    // (0.0625 down gives 0, then 1). The negated test also sends a NaN to 1.
    if (value != 0.0f && !note.held) {
        if (tag == kCurrentNoteUp) {
            n += kNoteStep;
            if (n > 1.0f)
                n = kNoteStep;
        } else {
            n -= kNoteStep;
            if (!(n >= kNoteStep))
                n = 1.0f;
        }
        note = {true, true, now};
    } else if (value == 0.0f && note.held) {
        note = {};
    }
    effects.automate(kCurrentNote, n);
    effects.refreshDelayControls();
    return true;
}

bool HeldArrows::tempoArrow(int32_t tag, float value, uint32_t now)
{
    if (tag != kCurrentTempoUp && tag != kCurrentTempoDown)
        return false;
    // In SYNC the host's tempo rules, so the arrow counts as handled but changes nothing.
    if (effects.engineValue(kTimeTempoSync) >= kSyncTiming)
        return true;
    float t = effects.engineValue(kCurrentTempo);
    if (value != 0.0f && !tempo.held) {
        t = tag == kCurrentTempoUp ? std::min(t + kTempoStep, 1.0f) : std::max(t - kTempoStep, 0.0f);
        tempo = {true, true, now};
    } else if (value == 0.0f && tempo.held) {
        tempo = {};
    }
    // Set on every report, so during a hold it keeps the press time that repeatTempo measures its
    // two- and four-second thresholds from.
    tempoPressTick = now;
    effects.automate(kCurrentTempo, t);
    effects.refreshDelayControls();
    return true;
}

bool HeldArrows::delayArrow(int32_t tag, float value, int32_t buttons, uint32_t now)
{
    const bool up = tag >= kDelayTimeTap0Up && tag <= kDelayTimeTap0Up + 7;
    if (!up && !(tag >= kDelayTimeTap0Down && tag <= kDelayTimeTap0Down + 7))
        return false;
    if (value != 0.0f && !delay.held) {
        const int tap = tag - (up ? kDelayTimeTap0Up : kDelayTimeTap0Down);
        // The first step is always a single arrow action, since tenInTime is false. The tick is
        // taken after the step.
        delay = {true, true, 0};
        delayStep(tap, up, false, buttons);
        delay.tick = now;
        delayUp = up;
        delayTap = tap;
    } else {
        // Every report that is not a fresh press ends the hold, and that includes a second press
        // while held.
        delay = {};
        delayTap = 0;
    }
    effects.refreshDelayGraphs();
    return true;
}

void HeldArrows::repeat(uint32_t now, int32_t buttons)
{
    repeatNote(now);
    repeatTempo(now);
    repeatDelay(now, buttons);
}

void HeldArrows::releaseAll()
{
    note = {};
    tempo = {};
    delay = {};
    delayTap = 0;
}

void HeldArrows::noteStep(bool up, uint32_t now)
{
    note.tick = now;
    float n = effects.engineValue(kCurrentNote) + (up ? kNoteStep : -kNoteStep);
    if (up && n > 1.0f)
        n = kNoteStep;
    if (!up && !(n >= kNoteStep))
        n = 1.0f;
    effects.automate(kCurrentNote, n);
    effects.showControlInfo(up ? kCurrentNoteUp : kCurrentNoteDown);
    note.firstRepeat = false;
}

void HeldArrows::repeatNote(uint32_t now)
{
    for (const bool up : {true, false}) {
        // Held state alone is not enough: the button must still be down. The refresh runs on every
        // idle of a hold, whether or not a step was due.
        if (!note.held || !effects.arrowDown(up ? kCurrentNoteUp : kCurrentNoteDown))
            continue;
        // The first repeat waits 1500 ms, and later ones come every 200 ms.
        if (passed(now, note.tick, note.firstRepeat ? 1500 : 200))
            noteStep(up, now);
        effects.refreshDelayControls();
    }
}

void HeldArrows::tempoStep(bool up, float step, uint32_t now)
{
    tempo.tick = now;
    const float t = effects.engineValue(kCurrentTempo);
    effects.automate(kCurrentTempo, up ? std::min(t + step, 1.0f) : std::max(t - step, 0.0f));
    effects.showControlInfo(up ? kCurrentTempoUp : kCurrentTempoDown);
    tempo.firstRepeat = false;
}

void HeldArrows::repeatTempo(uint32_t now)
{
    for (const bool up : {true, false}) {
        if (!tempo.held || !effects.arrowDown(up ? kCurrentTempoUp : kCurrentTempoDown))
            continue;
        // After two seconds of holding a step comes with every idle.
        const uint32_t interval = passed(now, tempoPressTick, 2000) ? 1 : 50;
        if (tempo.firstRepeat) {
            // The first repeat waits 500 ms.
            if (passed(now, tempo.tick, 500))
                tempoStep(up, kTempoStep, now);
        } else if (passed(now, tempo.tick, interval)) {
            tempoStep(up, passed(now, tempoPressTick, 4000) ? kFastTempoStep : kTempoStep, now);
        }
        effects.refreshDelayControls();
    }
}

void HeldArrows::repeatDelay(uint32_t now, int32_t buttons)
{
    if (!delay.held)
        return;
    const int32_t delayTag = kDelayTimeTap0 + delayTap;
    // The tap stays silent while its arrow is held and fades back in after the release.
    effects.restartDelayFade(delayTag);
    // The first repeat comes after 1000 ms, then every 50 ms. The repeats after the first pass
    // tenInTime.
    if (delay.firstRepeat ? passed(now, delay.tick, 1000) : passed(now, delay.tick, 50)) {
        delayStep(delayTap, delayUp, !delay.firstRepeat, buttons);
        delay.tick = now;
        effects.showControlInfo((delayUp ? kDelayTimeTap0Up : kDelayTimeTap0Down) + delayTap);
        delay.firstRepeat = false;
    }
    effects.refreshDelayGraphs();
}

void HeldArrows::delayStep(int tap, bool up, bool tenInTime, int32_t buttons)
{
    const int32_t delayTag = kDelayTimeTap0 + tap;
    const int32_t arrowTag = (up ? kDelayTimeTap0Up : kDelayTimeTap0Down) + tap;
    const float before = effects.engineValue(delayTag);
    // Value 1 on the arrow's tag runs the effect's arrow action, so the step size is the effect's.
    // Before and after are read from the delay parameter.
    effects.setPlain(arrowTag, 1.0f);
    // Past the first repeat, milliseconds go ten at a time.
    if (tenInTime && effects.engineValue(kTimeTempoSync) == kTimeTiming) {
        for (int i = 0; i < 9; ++i)
            effects.setPlain(arrowTag, 1.0f);
    }
    const float after = effects.engineValue(delayTag);
    const float change = after - before;
    // A tap that started at zero gives a ratio of 1, since no proportion exists.
    const float ratio = before == 0.0f ? 1.0f : after / before;
    effects.refreshDelaySlider(tap);

    // Linked taps move only when this tap's own link is on, and exactly left + Alt keeps them in
    // place.
    if (effects.engineValue(kLinkTap0 + tap) == 0.0f || buttons == (kLButton | kAlt))
        return;
    for (int k = 0; k < 8; ++k) {
        if (k == tap || effects.engineValue(kLinkTap0 + k) == 0.0f)
            continue;
        const int32_t linked = kDelayTimeTap0 + k;
        const float current = effects.engineValue(linked);
        // In TIME mode, unless exactly left + Shift is held, linked taps scale. For example,
        // before 0.2 and after 0.3 give a ratio of 1.5, so a linked 0.1 becomes 0.15. Otherwise it
        // adds the change and becomes 0.2. The result is clamped to 0..1.
        const bool proportional = effects.engineValue(kTimeTempoSync) == kTimeTiming && buttons != (kLButton | kShift);
        if (proportional && current == 0.0f) {
            // A linked tap at zero delay joins the held tap.
            effects.setPlain(linked, after);
        } else {
            const float moved = proportional ? current * ratio : current + change;
            effects.setPlain(linked, std::clamp(moved, 0.0f, 1.0f));
        }
        effects.refreshDelaySlider(k);
    }
}
