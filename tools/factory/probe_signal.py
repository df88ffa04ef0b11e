"""The signal every preset is played with: one stereo file of sections, each measuring one thing,
with room between them for echoes and tails. A render is the probe through the plug-in; the
sections are cut out of it again by their spans."""

import numpy as np

RATE = 44100
# A preset selection holds the taps silent for half a second and fades them in over the next.
LEAD_S = 1.2
CLICK_S, CLICK_ROOM_S = 1.2, 3.0        # one click, then its echoes
DEMO_S, DEMO_ROOM_S = 6.0, 2.5          # the built-in demo signal, then its tail
SWEEP_S, SWEEP_ROOM_S = 5.0, 1.5        # a logarithmic sine sweep at SWEEP_DBFS
SWEEP_DBFS = -12.0
SWEEP_FROM_HZ, SWEEP_TO_HZ = 20.0, 20000.0
# A prime number of samples, so no tempo-locked or whole-hertz LFO repeats exactly with it.
NOISE_PERIOD = 16411
NOISE_REPEATS = 10
NOISE_RMS = 0.1


def _span(start_s, length_s):
    return int(round(start_s * RATE)), int(round((start_s + length_s) * RATE))


CLICK = _span(CLICK_S, CLICK_ROOM_S)
DEMO = _span(CLICK_S + CLICK_ROOM_S, DEMO_S + DEMO_ROOM_S)
SWEEP = _span(DEMO[1] / RATE, SWEEP_S + SWEEP_ROOM_S)
NOISE = (SWEEP[1], SWEEP[1] + NOISE_PERIOD * NOISE_REPEATS)
LENGTH = NOISE[1]


def sweep():
    t = np.arange(int(SWEEP_S * RATE)) / RATE
    k = np.log(SWEEP_TO_HZ / SWEEP_FROM_HZ)
    phase = 2 * np.pi * SWEEP_FROM_HZ * SWEEP_S / k * (np.exp(t / SWEEP_S * k) - 1)
    return 10 ** (SWEEP_DBFS / 20) * np.sin(phase)


def noise_pattern():
    """Independent noise on the two sides, the same pattern NOISE_REPEATS times over."""
    rng = np.random.default_rng(1770)
    pattern = rng.standard_normal((2, NOISE_PERIOD)) * NOISE_RMS
    return np.tile(pattern, NOISE_REPEATS)


def build(demo_left, demo_right):
    """The probe as (left, right); demo_* is the host's demo signal, DEMO_S long."""
    left, right = np.zeros(LENGTH), np.zeros(LENGTH)
    left[CLICK[0]] = right[CLICK[0]] = 0.5
    n = int(DEMO_S * RATE)
    if len(demo_left) < n:
        raise ValueError("the demo signal is shorter than its section")
    left[DEMO[0]:DEMO[0] + n], right[DEMO[0]:DEMO[0] + n] = demo_left[:n], demo_right[:n]
    s = sweep()
    left[SWEEP[0]:SWEEP[0] + len(s)] = s
    right[SWEEP[0]:SWEEP[0] + len(s)] = s
    noise = noise_pattern()
    left[NOISE[0]:NOISE[1]], right[NOISE[0]:NOISE[1]] = noise
    return left, right


def section(signal, span):
    left, right = signal
    return left[span[0]:span[1]], right[span[0]:span[1]]
