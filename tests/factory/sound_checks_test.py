"""The measures the factory render check judges presets by, on signals whose answers are known."""

import math
import os
import re
import tempfile
import unittest

import numpy as np
import soundfile

import float_wav
import loudness
import probe_signal
import sound_checks
from preset_model import Preset

RATE = 44100


def sine(dbfs, seconds, hz=1000.0):
    t = np.arange(int(seconds * RATE)) / RATE
    return 10 ** (dbfs / 20) * np.sin(2 * np.pi * hz * t)


class IntegratedLoudness(unittest.TestCase):
    # Known answers of ITU-R BS.1770 as EBU Tech 3341 states them (1 kHz sines, both channels).
    def test_known_signals(self):
        quiet, loud = sine(-36, 10), sine(-23, 60)
        gated = np.concatenate([quiet, loud, quiet])  # the relative gate drops the -36 dBFS parts
        for name, left, right, lufs in [
            ("-23 dBFS on both sides", sine(-23, 20), sine(-23, 20), -23.0),
            ("-23 dBFS on one side", sine(-23, 20), np.zeros(20 * RATE), -26.0),
            ("-36 / -23 / -36 dBFS", gated, gated, -23.0),
        ]:
            with self.subTest(name):
                self.assertAlmostEqual(loudness.integrated(left, right, RATE), lufs, delta=0.1)

    def test_silence_is_below_every_gate(self):
        self.assertEqual(loudness.integrated(np.zeros(RATE), np.zeros(RATE), RATE), -math.inf)


def click_train(sides, gap_s=0.1, length_s=1.0):
    """A dry click at 0, then one click per entry of sides: 'L', 'R' or 'C' (both)."""
    left, right = np.zeros(int(length_s * RATE)), np.zeros(int(length_s * RATE))
    left[0] = right[0] = 1.0
    for k, side in enumerate(sides, 1):
        at = int(k * gap_s * RATE)
        left[at] = 0.5 if side in "LC" else 0.0
        right[at] = 0.5 if side in "RC" else 0.0
    return left, right


class SideEchoes(unittest.TestCase):
    def test_alternation(self):
        for sides, alternates in [("LRLR", True), ("RLRL", True), ("LLLL", False), ("LCLC", False),
                                  ("LRL", False)]:
            with self.subTest(sides):
                echoes = sound_checks.side_echoes(*click_train(sides))
                self.assertEqual(sound_checks.alternates(echoes), alternates, echoes)

    def test_the_dry_click_is_not_an_echo(self):
        self.assertEqual(sound_checks.side_echoes(*click_train("R")), [-math.inf])


class NoiseChange(unittest.TestCase):
    def repeats(self, gain):
        pattern = np.random.default_rng(7).standard_normal(probe_signal.NOISE_PERIOD)
        tiled = np.tile(pattern, probe_signal.NOISE_REPEATS)
        return tiled * gain, tiled * gain

    def test_a_fixed_preset_repeats_exactly(self):
        self.assertLessEqual(sound_checks.noise_change(*self.repeats(1.0)), sound_checks.CHANGE_FLOOR_DB)

    def test_a_slow_tremolo_is_heard(self):
        n = probe_signal.NOISE_PERIOD * probe_signal.NOISE_REPEATS
        gain = 1 + 0.01 * np.sin(2 * np.pi * 0.3 * np.arange(n) / RATE)
        self.assertGreater(sound_checks.noise_change(*self.repeats(gain)), sound_checks.CHANGE_FLOOR_DB)

    def test_a_stepped_lfo_that_moves_once_is_heard(self):
        n = probe_signal.NOISE_PERIOD * probe_signal.NOISE_REPEATS
        gain = np.where(np.arange(n) < 6 * probe_signal.NOISE_PERIOD + 100, 1.0, 0.9)
        self.assertGreater(sound_checks.noise_change(*self.repeats(gain)), sound_checks.CHANGE_FLOOR_DB)


class DryGain(unittest.TestCase):
    def test_levels_keep_the_dry_at_unity(self):
        for mix in (0.35, 0.4, 0.5, 0.7):
            with self.subTest(mix=mix):
                self.assertAlmostEqual(sound_checks.dry_gain(Preset("x").levels(mix=mix)), 1.0, places=6)

    def test_a_reverb_on_the_output_takes_its_share(self):
        p = Preset("x").levels(mix=0.5, out_db=-6.0).reverb("plate", amount=0.25, out=True)
        self.assertAlmostEqual(sound_checks.dry_gain(p), 10 ** (-6 / 20) * 0.75, places=6)


class BankFaults(unittest.TestCase):
    def test_median_and_neighbours(self):
        for name, loudness_by_row, designed, faults in [
            ("level bank", {0: 0.0, 1: 1.0, 2: -1.0}, {1, 2}, 0),
            ("quiet median", {0: 0.0, 1: -1.8, 2: -1.9, 3: -1.0}, {1, 2, 3}, 1),
            ("step between designed rows", {0: 0.0, 1: 2.0, 2: -2.1}, {1, 2}, 1),
            ("step from a fixed row", {0: 4.5, 1: 0.0}, {1}, 1),
            ("step between fixed rows", {0: 4.5, 1: 0.0, 2: 0.0}, {2}, 0),
        ]:
            with self.subTest(name):
                self.assertEqual(len(sound_checks.bank_faults(loudness_by_row, designed)[1]), faults)


class Probe(unittest.TestCase):
    def test_sections_follow_each_other(self):
        spans = [probe_signal.OPENING_SWEEP, probe_signal.CLICK, probe_signal.DEMO, probe_signal.SWEEP,
                 probe_signal.NOISE]
        self.assertEqual(spans[0][0], 0)
        self.assertTrue(all(a[1] <= b[0] for a, b in zip(spans, spans[1:])))
        self.assertEqual(spans[-1][1], probe_signal.LENGTH)

    def test_the_sweeps_are_at_their_level(self):
        for sweep in [probe_signal.sweep(), probe_signal.sweep(probe_signal.OPENING_SWEEP_HZ, probe_signal.OPENING_SWEEP_S)]:
            peak = np.abs(sweep).max()
            self.assertAlmostEqual(20 * math.log10(peak), probe_signal.SWEEP_DBFS, delta=0.01)

    def test_float_wav_round_trip(self):
        left, right = np.linspace(-1, 1, 101), np.linspace(1, -1, 101)
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "x.wav")
            float_wav.write(path, left, right, RATE)
            got_left, got_right, rate = float_wav.read(path)
        self.assertEqual(rate, RATE)
        np.testing.assert_array_equal(got_left, left.astype(np.float32))
        np.testing.assert_array_equal(got_right, right.astype(np.float32))

    def test_float_wav_refuses_what_zeqhost_does_not_write(self):
        def text(path):
            with open(path, "w") as f:
                f.write("RIFF, but not a sound")

        cases = [
            ("16-bit", lambda path: soundfile.write(path, np.zeros((10, 2)), RATE, subtype="PCM_16")),
            ("three channels", lambda path: soundfile.write(path, np.zeros((10, 3)), RATE, subtype="FLOAT")),
            ("text", text),
        ]
        with tempfile.TemporaryDirectory() as folder:
            for name, make in cases:
                with self.subTest(name):
                    path = os.path.join(folder, name + ".wav")
                    make(path)
                    with self.assertRaisesRegex(ValueError, "^" + re.escape(path) + ": "):
                        float_wav.read(path)


if __name__ == "__main__":
    unittest.main()
