"""Checks the generator runs before it writes the table: the rules every row follows (counts per
timing mode, delay range and feedback mode, switches, grids), and a design guard that estimates
how fast each feedback loop dies away, so every preset's tail is 40 dB down within 10 seconds."""

import math
from collections import Counter

from preset_model import (LINE_LENGTH, MODE_MULTIFB, MODE_MULTITAP, PARAM_INDEX, SWITCHES, TAPS,
                          TIMING_TIME)

TIMING_COUNTS = {0.0: 161, 0.5: 72, 1.0: 26}
ZOOM_COUNTS = {0: 20, 1: 17, 2: 119, 3: 1, 4: 1, 5: 2, 6: 13, 7: 41, 8: 10, 9: 1, 10: 1, 18: 30}
ZOOMS_OF_TIMING = {0.0: {0, 1, 2, 3, 4}, 0.5: {5, 6, 7, 8, 9, 10, 18}, 1.0: {7, 8, 18}}
HALF_ZOOM_ROWS = {66, 69, 80}
MODE_COUNTS = {0.0: 138, 1.0: 120, 2.0: 1}

GRIDS = {  # parameter family -> number of steps of its grid
    "kTypeFilter": 7, "kTypeFilterFB": 5, "kWaveMod": 4, "kSourceMod": 9, "kNumMod": 4,
    "kDenomMod": 12, "kSelectFB": 8, "kCurrentNote": 16,
}

# The tail test measures the last half second of 11; an echo still running after 9.5 s must be
# 46 dB below its first pass (6 dB margin on the test's 40 dB).
TAIL_START_S = 9.5
INPUT_S = 1.0
TAIL_LIMIT = 10 ** (-46 / 20)


def check_rules(rows):
    """rows: list of Preset. Raises on the first rule broken."""
    if len(rows) != 259:
        raise AssertionError(f"{len(rows)} rows")
    idx = PARAM_INDEX
    timing = Counter(r.v[idx["kTimeTempoSync"]] for r in rows)
    if dict(timing) != TIMING_COUNTS:
        raise AssertionError(f"timing modes {dict(timing)}")
    zooms = Counter()
    for i, r in enumerate(rows):
        z = r.v[idx["kZoomDelay"]]
        if i in HALF_ZOOM_ROWS:
            if not (z == 0.5625 and r.timing == TIMING_TIME):
                raise AssertionError(f"row {i} must be TIME with zoom 0.5625")
            continue
        if z not in ZOOMS_OF_TIMING[r.timing]:
            raise AssertionError(f"row {i} {r.name}: zoom {z} in timing {r.timing}")
        zooms[int(z)] += 1
    if dict(zooms) != ZOOM_COUNTS:
        raise AssertionError(f"zoom codes {sorted(zooms.items())}")
    modes = Counter(r.mode for r in rows)
    if dict(modes) != MODE_COUNTS or rows[140].mode != MODE_MULTIFB:
        raise AssertionError(f"feedback modes {dict(modes)}")
    for i, r in enumerate(rows):
        for name in SWITCHES:
            if r[name] not in (0.0, 1.0):
                raise AssertionError(f"row {i} {r.name}: {name} = {r[name]}")
        sync_mod = r["kSyncMod"]
        if not (sync_mod in (0.0, 1.0) or (i == 143 and sync_mod == 0.399)):
            raise AssertionError(f"row {i} {r.name}: kSyncMod {sync_mod}")
        if r["kOnOff"] != 1 or not any(r[f"kOnOffTap{t}"] for t in range(TAPS)):
            raise AssertionError(f"row {i} {r.name}: power off or no tap on")
        for j, value in enumerate(r.v):
            if j in (idx["kZoomDelay"], idx["kModeFB"]):
                continue
            if not 0.0 <= value <= 1.0:
                raise AssertionError(f"row {i} {r.name}: parameter {j} = {value}")
        for family, steps in GRIDS.items():
            names = [family] if family in idx else [f"{family}{t}" for t in range(TAPS)]
            for name in names:
                k = r[name] * steps
                if abs(k - round(k)) > 1e-5 and not (family == "kCurrentNote" and r[name] == 0):
                    raise AssertionError(f"row {i} {r.name}: {name} {r[name]} off its grid")
    for a, b in [(1, 0)] + [(k, 0) for k in range(144, 152)] + [(193, 192), (257, 255)]:
        if rows[a].v != rows[b].v:
            raise AssertionError(f"row {a} must equal row {b}")


# ----- design guard ----------------------------------------------------------------------------

def _q_peak(q):
    """Peak gain of a second-order low- or high-pass of quality q."""
    return q / math.sqrt(1.0 - 1.0 / (4.0 * q * q)) if q > 0.7072 else 1.0


def tap_chain_peak(r, t):
    """Upper bound of the gain from a tap's read to its processed output."""
    gain = 4.0 * r[f"kGainTap{t}"] ** 2
    w = r[f"kWidthTap{t}"]
    if 0.125 <= w <= 0.875:
        width = 1.0
    else:
        mid, side = ((3.990504 * w + 0.501187, 7.962096 * w - 1.995262) if w < 0.125 else
                     (4.491691 - 3.990504 * w, 7.962096 * w - 5.966834))
        width = 0.5 * max(abs(2 * mid), abs(2 * side))
    if not r[f"kActiveFilter{t}"]:
        return gain * width
    n = int(7 * r[f"kTypeFilter{t}"] + 0.5)
    res = r[f"kResoBandFilter{t}"]
    g = r[f"kGainFilter{t}"]
    q = 10 ** (((43 if n in (1, 3) else 27) * res - 3) / 20)
    if n in (0, 2):
        peak = _q_peak(q)
    elif n == 1:
        peak = 10 ** ((36 * g - 18) / 20)
    elif n == 3:
        peak = 10 ** (abs(2 * g - 1) * 18 / 20) if g >= 0.5 else 1.0
    elif n in (4, 6):
        peak = 10 ** ((36 * g - 18) / 20) * max(1.0, q)
    else:
        peak = max(1.0, q)
    return gain * width * peak


def master_peak(r):
    if not r["kActiveFilterFB"]:
        return 1.0
    n = int(5 * r["kTypeFilterFB"] + 0.5)
    res = r["kResoBandFilterFB"]
    if n <= 2:
        q = (1 - res ** 0.25) * 1.7488 + 0.2512
        return 1.0 / q if n == 1 else max(1.0, 1.1 / q)
    if n == 4:
        return 1.0
    return _q_peak(10 ** ((15 * res - 3) / 20))


def delay_s(r, t):
    return r[f"kDelayTimeTap{t}"] * LINE_LENGTH / 44100.0


def feedback_loops(r):
    """(description, loop gain, period s, latest heard delay s) of every loop of the preset."""
    loops = []
    on = [t for t in range(TAPS) if r[f"kOnOffTap{t}"]]
    heard = [delay_s(r, t) for t in range(TAPS)] if r.mode == MODE_MULTIFB else [delay_s(r, t) for t in on]
    latest = max(heard) if heard else 0.0
    master = r["kActiveFB"] and r.mode != MODE_MULTIFB

    def own_gain(t):
        if not r[f"kTapToFB{t}"]:
            return 0.0
        amount = r[f"kAmtTap{t}"]
        post = r[f"kAmtPostTap{t}"] and r[f"kOnOffTap{t}"] and r[f"kDelayTimeTap{t}"] >= 0.0125
        return amount * (tap_chain_peak(r, t) if post else 1.0)

    if r.mode == MODE_MULTITAP:
        if master:
            t = next((t for t in range(TAPS) if r[f"kTapToFB{t}"]), None)
            if t is not None:
                gain = own_gain(t) * r["kGainFB"] * master_peak(r)
                loops.append((f"master from tap {t + 1}", gain, delay_s(r, t), latest))
        return loops
    selected = max(0, int(8 * max(r["kSelectFB"], 0.125)) - 1)
    for t in range(TAPS):
        gain = own_gain(t)
        if master and t == selected:
            gain += r["kGainFB"] * master_peak(r)
            loops.append((f"master from tap {t + 1}", gain, delay_s(r, t), latest))
        elif gain > 0:
            tap_heard = r.mode == MODE_MULTIFB or r[f"kOnOffTap{t}"]
            if tap_heard:
                loops.append((f"tap {t + 1}", gain, delay_s(r, t), delay_s(r, t)))
    return loops


def loop_tail(gain, period, latest):
    """Level of the loop's echoes still running in the measured tail, relative to the first."""
    if gain <= 0:
        return 0.0
    if period <= 0:
        return math.inf if gain >= 1 else 0.0
    passes = max(1, math.ceil((TAIL_START_S - INPUT_S - latest) / period))
    return gain ** passes


def check_tails(rows):
    faults = []
    for i, r in enumerate(rows):
        for what, gain, period, latest in feedback_loops(r):
            tail = loop_tail(gain, period, latest)
            if gain >= 1.0 or tail > TAIL_LIMIT:
                faults.append(f"row {i} {r.name}: {what} loop gain {gain:.3f} every "
                              f"{period * 1000:.0f} ms leaves {20 * math.log10(max(tail, 1e-30)):.0f} dB "
                              f"in the tail")
    if faults:
        raise AssertionError("\n".join(faults))


def check_consistency(rows):
    """What the engine would otherwise change on the first push or block: POST only for taps on
    and at least 100 ms long, one feedback source tap in MultiTap, kActiveFB off in MultiFB."""
    for i, r in enumerate(rows):
        for t in range(TAPS):
            if r[f"kAmtPostTap{t}"] and (not r[f"kOnOffTap{t}"] or r[f"kDelayTimeTap{t}"] < 0.0125):
                raise AssertionError(f"row {i} {r.name}: POST on tap {t + 1} that cannot take it")
        if r.mode == MODE_MULTITAP:
            if sum(r[f"kTapToFB{t}"] for t in range(TAPS)) > 1 or r["kSelectFB"] != 0:
                raise AssertionError(f"row {i} {r.name}: MultiTap needs one source tap, select 0")
        if r.mode == MODE_MULTIFB and r["kActiveFB"]:
            raise AssertionError(f"row {i} {r.name}: MultiFB holds the master module off")
