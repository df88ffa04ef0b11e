#!/usr/bin/env python3
"""Plays the probe through every factory preset of a built plug-in and checks what the presets
promise (sound_checks.py), one line per preset: sweep peak, loudness and wet level against the
input, wet centroid, noise change and the first echoes' sides.

Rows 0..5 and the copies of row 0 have fixed values: they are measured and shown, but only the
designed rows are judged (and the steps between a designed row and its neighbours).

Usage: listen_to_bank.py ZEQHOST PLUGIN [--presets FROM-TO] [--jobs N]
Exits 1 when any check fails."""

import argparse
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

import bank_render
import sound_checks
from make_factory_presets import FIXED_ROWS, build_rows
from named_presets import SIDE_TO_SIDE

PING_PONG = re.compile(r"ping\s*-?pong", re.IGNORECASE)


def promises(name):
    found = set()
    if PING_PONG.search(name) or name in SIDE_TO_SIDE:
        found.add("sides")
    return found


def line(index, row, m, faults):
    sides = " ".join(f"{e:+.0f}" for e in m.side_echoes_db)
    text = (f"{index:3d} {row.name:<24} sweep {m.sweep_peak_dbfs:+6.1f} dBFS  loud {m.loudness_lu:+5.1f} LU  "
            f"wet {m.wet_lu:+6.1f} LU  {m.wet_centroid_hz:5.0f} Hz  change {m.noise_change_db:6.0f} dB  "
            f"sides {sides}")
    if index in FIXED_ROWS:
        return text + "  (fixed row)"
    return text + "".join(f"\n      FAULT: {f}" for f in faults)


def presets_from(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("host")
    parser.add_argument("plugin")
    parser.add_argument("--presets", type=presets_from, default=list(range(259)))
    parser.add_argument("--jobs", type=int)
    args = parser.parse_args()

    rows = build_rows()
    designed = {i for i in args.presets if i not in FIXED_ROWS}
    loudness_by_row, failed = {}, 0

    def measure(index, probe, output):
        return sound_checks.measure(probe, output, rows[index])

    # Rows equal to an earlier one (the copies of "*init" and two variations) sound the same.
    first_of = {}
    for index in args.presets:
        first_of.setdefault(tuple(rows[index].v), index)
    heard = dict(bank_render.render_bank(args.host, args.plugin, sorted(set(first_of.values())),
                                         measure, args.jobs))
    for index in args.presets:
        row = rows[index]
        m = heard[first_of[tuple(row.v)]]
        faults = [] if index in FIXED_ROWS else sound_checks.row_faults(row, m, promises(row.name))
        failed += bool(faults)
        loudness_by_row[index] = m.loudness_lu
        print(line(index, row, m, faults), flush=True)

    if designed:
        median, faults = sound_checks.bank_faults(loudness_by_row, designed)
        print(f"designed rows' median loudness: {median:+.2f} LU from bypass")
        for fault in faults:
            print(f"FAULT: {fault}")
        failed += len(faults)
    print(f"{len(args.presets)} presets heard, {failed} faults")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
