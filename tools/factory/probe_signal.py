"""The signal every preset is played with: one stereo file of sections, each measuring one thing,
with room between them for echoes and tails. A render is the probe through the plug-in; the
sections are cut out of it again by their spans."""

import numpy as np

RATE = 44100
SWEEP_DBFS = -12.0                      # the level of both logarithmic sine sweeps
# The first sweep starts with the render, as a preset sounds right after it is selected (the
# selection holds the taps silent for half a second and fades them in over the next, so the
# lowest notes are heard dry). A resonance that an LFO moves peaks only where the sweep meets it
# at the right phase, so a second sweep of another speed plays it again later.
OPENING_SWEEP_HZ, OPENING_SWEEP_S, OPENING_SWEEP_ROOM_S = (40.0, 18000.0), 4.0, 3.0
# Silence, one click, then its echoes. The silence lets the longest feedback tails of the opening
# sweep die away: what is left of them would pass for echoes of the click on the wrong side.
CLICK_LEAD_S, CLICK_ROOM_S = 2.2, 3.0
DEMO_S, DEMO_ROOM_S = 6.0, 2.5          # the built-in demo signal, then its tail
SWEEP_HZ, SWEEP_S, SWEEP_ROOM_S = (20.0, 20000.0), 5.0, 1.5
# A prime number of samples, so no tempo-locked or whole-hertz LFO repeats exactly with it.
NOISE_PERIOD = 16411
NOISE_REPEATS = 10
NOISE_RMS = 0.1


def _span(start_s, length_s):
    return int(round(start_s * RATE)), int(round((start_s + length_s) * RATE))


OPENING_SWEEP = _span(0.0, OPENING_SWEEP_S + OPENING_SWEEP_ROOM_S)
CLICK = _span(OPENING_SWEEP[1] / RATE + CLICK_LEAD_S, CLICK_ROOM_S)
DEMO = _span(CLICK[1] / RATE, DEMO_S + DEMO_ROOM_S)
SWEEP = _span(DEMO[1] / RATE, SWEEP_S + SWEEP_ROOM_S)
NOISE = (SWEEP[1], SWEEP[1] + NOISE_PERIOD * NOISE_REPEATS)
LENGTH = NOISE[1]


def sweep(hz=SWEEP_HZ, seconds=SWEEP_S):
    """A logarithmic sine sweep from hz[0] to hz[1] at SWEEP_DBFS."""
    t = np.arange(int(seconds * RATE)) / RATE
    k = np.log(hz[1] / hz[0])
    phase = 2 * np.pi * hz[0] * seconds / k * (np.exp(t / seconds * k) - 1)
    return 10 ** (SWEEP_DBFS / 20) * np.sin(phase)


def noise_pattern():
    """Independent noise on the two sides, the same pattern NOISE_REPEATS times over."""
    rng = np.random.default_rng(1770)
    pattern = rng.standard_normal((2, NOISE_PERIOD)) * NOISE_RMS
    return np.tile(pattern, NOISE_REPEATS)


def build(demo_left, demo_right):
    """The probe as (left, right); demo_* is the host's demo signal, DEMO_S long."""
    left, right = np.zeros(LENGTH), np.zeros(LENGTH)
    for span, tone in [(OPENING_SWEEP, sweep(OPENING_SWEEP_HZ, OPENING_SWEEP_S)), (SWEEP, sweep())]:
        left[span[0]:span[0] + len(tone)] = tone
        right[span[0]:span[0] + len(tone)] = tone
    left[CLICK[0]] = right[CLICK[0]] = 0.5
    n = int(DEMO_S * RATE)
    if len(demo_left) < n:
        raise ValueError("the demo signal is shorter than its section")
    left[DEMO[0]:DEMO[0] + n], right[DEMO[0]:DEMO[0] + n] = demo_left[:n], demo_right[:n]
    noise = noise_pattern()
    left[NOISE[0]:NOISE[1]], right[NOISE[0]:NOISE[1]] = noise
    return left, right


def section(signal, span):
    left, right = signal
    return left[span[0]:span[1]], right[span[0]:span[1]]
