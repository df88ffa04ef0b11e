"""Listening by numbers: what each preset does to the probe, and whether it keeps the bank's
promises. A preset must not clip on a tone, must sit near the loudness of bypass, must keep its
neighbours' loudness, must alternate sides when its name says ping-pong, and must change over
time when its modulation module is on."""

import math
from dataclasses import dataclass, field

import numpy as np

import loudness
import probe_signal as probe

SWEEP_PEAK_LIMIT_DBFS = -3.0
LOUDNESS_RANGE_LU = 2.0          # each designed row against bypass
MEDIAN_RANGE_LU = 1.5            # the designed rows' median against bypass
NEIGHBOUR_STEP_LU = 4.0
WET_FLOOR_LU = -20.0             # the effect must be heard on music, not only on clicks
SIDE_MARGIN_DB = 6.0             # how far to one side each alternating echo must sit
SIDE_ECHOES = 4
CHANGE_FLOOR_DB = -60.0          # a modulated preset's noise repeats differ by more than this
NOISE_SETTLE = 4                 # repeats left out while the start of the noise dies away

FRAME = 88                       # 2 ms frames for finding echoes


def db(ratio):
    return 10 * math.log10(ratio) if ratio > 0 else -math.inf


@dataclass
class Measures:
    sweep_peak_dbfs: float       # the louder of the two sweeps' peaks
    loudness_lu: float           # output against the input, on the demo signal
    wet_lu: float                # the effect alone against the input
    wet_centroid_hz: float
    side_echoes_db: list = field(default_factory=list)   # left over right of the first echoes
    noise_change_db: float = -math.inf


def dry_gain(row):
    """What the plain input reaches the output with: input and output gains 4v^2, the mix's dry
    share, and in OUT mode the reverb's own dry share on top."""
    gain = 16 * row["kInputGain"] ** 2 * row["kOutputGain"] ** 2 * (1 - row["kOutputMix"])
    if row["kActiveRev"] and row["kModeRev"]:
        gain *= 1 - row["kAmtRev"]
    return gain


def _loudness(sig):
    return loudness.integrated(sig[0], sig[1], probe.RATE)


def side_echoes(left, right, count=SIDE_ECHOES):
    """Left-over-right level in dB of the first echoes after a click at sample 0 (the dry click
    itself is skipped): an echo is a 2 ms frame louder than every frame within 20 ms of it and
    no more than 30 dB below the loudest."""
    n = len(left) // FRAME
    el = (left[:n * FRAME] ** 2).reshape(n, FRAME).sum(axis=1)
    er = (right[:n * FRAME] ** 2).reshape(n, FRAME).sum(axis=1)
    energy = el + er
    energy[:2] = 0.0
    floor = energy.max() * 1e-3
    reach = 10
    echoes = []
    for i in range(2, n):
        if energy[i] <= floor:
            continue
        around = energy[max(0, i - reach):i + reach + 1]
        if energy[i] < around.max() or np.argmax(around) != min(i, reach):
            continue
        lo, hi = max(0, i - 1), i + 3
        echoes.append(db(el[lo:hi].sum() / er[lo:hi].sum()) if er[lo:hi].sum() > 0 else math.inf)
        if len(echoes) == count:
            break
    return echoes


def noise_change(left, right):
    """How much the noise pattern's repeats differ from the one before, in dB of a repeat's
    energy: the largest difference over the repeats after the first SETTLE, so a stepped
    (random) LFO that holds still for a while is still heard moving."""
    p = probe.NOISE_PERIOD
    repeats = [np.stack([left[k * p:(k + 1) * p], right[k * p:(k + 1) * p]])
               for k in range(len(left) // p)]
    changes = [db(np.sum((b - a) ** 2) / max(np.sum(b ** 2), 1e-30))
               for a, b in zip(repeats[NOISE_SETTLE:], repeats[NOISE_SETTLE + 1:])]
    return max(changes)


def centroid(left, right):
    spectrum = np.abs(np.fft.rfft(left + right)) ** 2
    freqs = np.fft.rfftfreq(len(left), 1 / probe.RATE)
    total = spectrum.sum()
    return float((freqs * spectrum).sum() / total) if total > 0 else 0.0


def measure(probe_sig, output, row):
    """Measures of one preset's render (output) of the probe, row being its values."""
    g = dry_gain(row)
    demo_in = probe.section(probe_sig, probe.DEMO)
    demo_out = probe.section(output, probe.DEMO)
    demo_wet = (demo_out[0] - g * demo_in[0], demo_out[1] - g * demo_in[1])
    input_lufs = _loudness(demo_in)
    sweeps_out = [probe.section(output, span) for span in (probe.OPENING_SWEEP, probe.SWEEP)]
    click_out = probe.section(output, probe.CLICK)
    click_in = probe.section(probe_sig, probe.CLICK)
    click_wet = (click_out[0] - g * click_in[0], click_out[1] - g * click_in[1])
    noise_out = probe.section(output, probe.NOISE)
    return Measures(
        sweep_peak_dbfs=20 * math.log10(max(max(np.abs(side).max() for out in sweeps_out for side in out), 1e-30)),
        loudness_lu=_loudness(demo_out) - input_lufs,
        wet_lu=_loudness(demo_wet) - input_lufs,
        wet_centroid_hz=centroid(*demo_wet),
        side_echoes_db=side_echoes(*click_wet),
        noise_change_db=noise_change(*noise_out),
    )


def modulated(row):
    return bool(row["kActiveMod"])


def alternates(echoes):
    if len(echoes) < SIDE_ECHOES or any(abs(e) < SIDE_MARGIN_DB for e in echoes):
        return False
    return all((a > 0) != (b > 0) for a, b in zip(echoes, echoes[1:]))


def row_faults(row, m, promises):
    """Faults of one designed row; promises is the set of what its name promises ("sides")."""
    faults = []
    if m.sweep_peak_dbfs >= SWEEP_PEAK_LIMIT_DBFS:
        faults.append(f"sweep peaks at {m.sweep_peak_dbfs:+.1f} dBFS")
    if abs(m.loudness_lu) > LOUDNESS_RANGE_LU:
        faults.append(f"{m.loudness_lu:+.1f} LU from bypass")
    if m.wet_lu < WET_FLOOR_LU:
        faults.append(f"nearly dry: the effect sits {m.wet_lu:+.1f} LU from the input")
    if "sides" in promises and not alternates(m.side_echoes_db):
        faults.append("echoes do not alternate sides: " + " / ".join(f"{e:+.1f}" for e in m.side_echoes_db) + " dB")
    if modulated(row) and m.noise_change_db <= CHANGE_FLOOR_DB:
        faults.append(f"modulation on but the noise repeats differ by only {m.noise_change_db:.0f} dB")
    return faults


def bank_faults(loudness_by_row, designed):
    """Faults of the bank as a whole: the designed rows' median, and steps between neighbours
    of which at least one is designed."""
    faults = []
    median = float(np.median([loudness_by_row[i] for i in designed]))
    if abs(median) > MEDIAN_RANGE_LU:
        faults.append(f"the designed rows' median sits {median:+.1f} LU from bypass")
    rows = sorted(loudness_by_row)
    for a, b in zip(rows, rows[1:]):
        if b == a + 1 and (a in designed or b in designed):
            step = loudness_by_row[b] - loudness_by_row[a]
            if abs(step) > NEIGHBOUR_STEP_LU:
                faults.append(f"{a} -> {b} jumps {step:+.1f} LU")
    return median, faults
