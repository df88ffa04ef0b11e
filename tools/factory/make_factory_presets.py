#!/usr/bin/env python3
"""Writes src/factory/factory_preset_table.h, the 259 factory presets, in the text form of the
plug-in's factory-preset header export, so presets tuned in the plug-in can be exported and
pasted over the file.

Rows 0..5 and the copies of row 0 are fixed values; rows 6..143 come from the recipes of
named_presets.py, rows 152..258 from the echo units of echo_units.py. Before writing, the rows
are checked against every rule the table follows (table_rules.py) and each feedback loop is
checked to die away within the render test's tail.

What the rows sound like is checked on the built plug-in: listen_to_bank.py plays a probe
through every preset with zeqhost and judges tone peaks, loudness against bypass, ping-pong
sides and modulation (a CTest labelled render runs it). After changing a recipe: write the
table, build, run listen_to_bank.py, and trim the recipe's out_db by what it reports.

Usage: make_factory_presets.py [--output FILE] [--check]
  --check  compares FILE with what would be written and exits 1 when they differ."""

import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

from echo_units import build_unit
from named_presets import build_named
from preset_model import SHORT_NAMES, Preset
from table_rules import check_consistency, check_rules, check_tails

REPO = pathlib.Path(__file__).resolve().parents[2]
DEFAULT_OUTPUT = REPO / "src" / "factory" / "factory_preset_table.h"

NAMES = (
    ["*init", "*init", "*init Simple Delay", "*init Filter Delay", "*init PingPong",
     "*init Flange", "*init Long Delay", "*init Reflection", "*init Modulation FX", "*init SFX",
     "3-Way Call", "Alien X Tom", "Anybody in There", "Bouncing of the Walls", "Follow Me",
     "Geronimo", "Head Hunters", "Night Cricket", "Noink! Noink!", "Pop goes the Weasel",
     "ReBound", "Repeat After Me", "Ring My Bell", "Voice Doubler", "Voice Doubler2", "Filtroid1",
     "Filtroid2", "Smooth Reverb1", "Smooth Reverb2", "Simple Delay", "Simple Filtered Del",
     "Simple Ping Pong", "Smooth Filtered Del", "Smooth Filtered Del2", "The Edge Panner",
     "The Edge Panner 2", "4th Note Ekoz", "Around Your Head", "Slow Whisper", "Steamy Voices",
     "Stereo Tap Dly", "Tap Tempo Reverb", "TapDly + Reverse", "TikiTiki", "8th Echo",
     "Triplet Tap", "Delay + Stereo Spread", "Early Echoes", "LLLL-RRRR", "Rich Solo",
     "Bell Phasor", "Liquid Wave", "Tiny Chorus", "ResoFlanger", "Blum Blum", "Boomerang",
     "Canned Fish", "Drowning Diver", "Leaky Pipe", "Plasma", "Wet Tail", "Jew's Harp", "Dot Ice",
     "Break Filter Delay", "Cave Tapper", "Colored Groove", "Shattering Room", "Cold & Hectic",
     "Nice Groove", "PhaseChorus", "Quarter Filter", "Right Lefter", "Filter Up",
     "Driven Heigths", "Far Away", "Could Be Anyone", "Rolling Echo", "Long + Nervous",
     "Modulating Groove", "Tapper", "Tonal Room", "Breathing Delay", "Abyss", "Answer",
     "Appears and disappears", "Atlatis", "Backward", "Beater", "Caverna Magica",
     "Chinese pingpong", "Connected", "Curious pingpong", "Dirty shot", "Ferromagnesium",
     "In my mind", "Kangaroo", "Lasery", "Maddub", "Malaga", "Malaga2", "Malaga3", "Martian",
     "Megabasser", "Mphasis", "Narrowly", "Perturbation", "Pipe", "Planer", "Planer2", "Planer3",
     "Planer4", "Power repeat", "RadioGaGa", "Remainder", "Rigoletto", "Robotix",
     "Show your dream", "South Pole", "Spacecraft", "Spy", "Steel cathedral", "Step by step",
     "SUB delay", "Swimming pool", "Tape error", "Waterfall of joy", "long long time ago...",
     "Refined Spring", "Refined Plate", "Heaven on earth", "Repeat it back", "Sweepy", "Sweet",
     "Waw", "Ambient Bass", "Chord Stabs", "Dense Lead", "Echoic Voice", "Groovy Perc",
     "Long BPF Multi", "Mellow Chords", "Multi Vocal Taps", "Saturated Space",
     "Singing Triplets"]
    + ["*init"] * 8
    + ["PB00-Binson", "CB01-Binson", "PC00-VOX-LT-H5-6-FB6", "PD00-Mz-304-H5-6-FB6"]
    + [f"CD{k:02d}-Mz-304-H5-6-FB6" for k in range(1, 10)]
    + ["PE00-Mz-304-H4-5-6-FB6"] + [f"CE{k:02d}-Mz-304-H4-5-6-FB6" for k in range(1, 15)]
    + ["PF00-Mz-304-H3-4-5-6-FB6", "CF01-Mz-304-H3-4-5-6-FB6", "PG00-Mz-304-H2-6-FB5",
       "CG01-Mz-304-H2-6-FB5", "PH00-Mz-304-H2-3-4-5-FB5"]
    + [f"CH{k:02d}-Mz-304-H2-3-4-5-FB5" for k in range(1, 15)]
    + ["PJ00-Roland301-H2-4-5-FB"] + [f"CJ{k:02d}-Roland301-H2-4-5-FB" for k in range(1, 4)]
    + ["PK00-Mz-304-H2-5-6-FB5", "CK01-Mz-304-H2-5-6-FB5", "CK02-Mz-304-H2-5-6-FB5",
       "PL00-VOX-LT-H2-4-5-6-FB6", "CL01-VOX-LT-H2-4-5-6-FB6", "PM00-Mz-304-H4-6-FB5",
       "CM01-Mz-304-H4-6-FB5", "PN00-Mz-Em1-H1-2-3-4-FB4", "CN01-Mz-Em1-H1-2-3-4-FB4",
       "PO00-Mz-Em1-H3-FB3", "PP00-Mz-Em1-H1-3-4-FB2", "CP01-Mz-Em1-H1-3-4-FB2",
       "CP02-Mz-Em1-H1-3-4-FB2", "PQ00-Mz-Em1-H3-4-FB4", "CQ01-Mz-Em1-H3-4-FB4",
       "PR00-Mz-Em2-H1-2-3-4-FB4"]
    + [f"CR{k:02d}-Mz-Em2-H1-2-3-4-FB4" for k in range(1, 15)]
    + ["PS00-Mz-Em2-H2-3-4-FB4"] + [f"CS{k:02d}-Mz-Em2-H2-3-4-FB4" for k in range(1, 15)]
    + ["PT00-Mz-Em2-H4-FB4", "PU00-Mz-Em2-H3-4-FB4"]
    + [f"CU{k:02d}-Mz-Em2-H3-4-FB4" for k in range(1, 10)]
)
assert len(NAMES) == 259 and NAMES[180] == "PF00-Mz-304-H3-4-5-6-FB6" and NAMES[199].startswith("PJ00")


# Rows whose values are given, not designed: "*init", its copies and the four "*init" uses.
FIXED_ROWS = frozenset([0, 1, 2, 3, 4, 5] + list(range(144, 152)))


def fixed_row(name, changes):
    p = Preset(name)
    for param, value in changes.items():
        p[param] = value
    return p


def fixed_rows():
    """Rows 2..5 as given: differences from "*init"."""
    simple = {"kTimeTempoSync": 1, "kZoomDelay": 7, "kDelayTimeTap0": 0.0625, "kAmtTap0": 0.37782,
              "kTypeFilter1": 0.285714, "kResoBandFilter0": 0.103972, "kResoBandFilter1": 0.108732,
              "kTapToFB0": 1, "kSelectFB": 0, "kGainFB": 0.125, "kResoBandFilterFB": 0.5}
    filtered = {"kTimeTempoSync": 1, "kZoomDelay": 7, "kNumMod": 0.75, "kFreqMod": 0.042481,
                "kSourceMod": 0.111111, "kSpeedMod": 0.438356, "kActiveMod": 1,
                "kDelayTimeTap0": 0.0625, "kAmtTap0": 0.5, "kTypeFilter1": 0.285714,
                "kCutFilter0": 0.652055, "kResoBandFilter0": 0.666667, "kResoBandFilter1": 0.108732,
                "kDepthFilter0": 0, "kActiveFilter0": 1, "kTapToFB0": 1, "kSelectFB": 0.125,
                "kResoBandFilterFB": 0.5}
    pingpong = {"kTimeTempoSync": 1, "kCurrentTempo": 0.221875, "kZoomDelay": 7, "kSyncMod": 1,
                "kFreqMod": 0.126684, "kSourceMod": 1, "kSpeedMod": 0.287671, "kWaveMod": 0.5,
                "kActiveMod": 1, "kDampRev": 0.914079, "kAmtTap3": 1, "kModeFB": 1,
                "kTapToFB3": 1, "kSelectFB": 0, "kGainFB": 0.425093, "kPanRFB": 0, "kPanLFB": 1,
                "kCutFilterFB": 0, "kResoBandFilterFB": 0, "kActiveFB": 1}
    for t, d in enumerate([0.018563, 0.037129, 0.055692, 0.074257, 0.09282, 0.111386, 0.129949,
                           0.148515]):
        pingpong[f"kDelayTimeTap{t}"] = d
        pingpong[f"kPanTap{t}"] = t % 2
        pingpong[f"kOnOffTap{t}"] = 1
    flange = {"kInputGain": 0.333333, "kOutputGain": 0.371499, "kOutputMix": 1,
              "kTimeTempoSync": 0, "kZoomDelay": 0, "kDampRev": 0.5, "kAmtRev": 0.506301,
              "kTapToFB2": 1, "kResoBandFilterFB": 0.5}
    for t, d in enumerate([0.000249, 0.000499, 0.000751, 0.001001, 0.00125, 0.001499, 0.001749,
                           0.002001]):
        flange[f"kDelayTimeTap{t}"] = d
        flange[f"kAmtTap{t}"] = 0.942503
        flange[f"kResoBandFilter{t}"] = 0.5
        flange[f"kOnOffTap{t}"] = 1
    return [fixed_row(NAMES[2], simple), fixed_row(NAMES[3], filtered),
            fixed_row(NAMES[4], pingpong), fixed_row(NAMES[5], flange)]


def build_rows():
    init = Preset("*init")
    rows = [init, init.copy("*init")] + fixed_rows()
    rows += [build_named(NAMES[i]) for i in range(6, 144)]
    rows += [init.copy("*init") for _ in range(144, 152)]
    rows += [build_unit(NAMES[i]) for i in range(152, 259)]
    # Two variations are kept twice over, as the table has always had them.
    rows[193] = rows[192].copy(NAMES[193])
    rows[257] = rows[255].copy(NAMES[257])
    for row in rows:  # the values as the text holds them
        row.v = [float(f"{x:1.6f}") for x in row.v]
    return rows


def header_text(rows):
    out = ["#ifndef __FactoryPresets_h__\n", "#define __FactoryPresets_h__\n", "\n",
           "#define kPresetsNames "]
    for i, row in enumerate(rows):
        out.append(f'"{row.name}"')
        if i < len(rows) - 1:
            out.append(",")
            if i > 0 and i % 5 == 0:
                out.append("\\\n" + " " * 22)
    out.append("\n\n#define kPresetsParams\\\n")
    out.append("/*PRESET NAME \\ PARAM NAME:   ")
    out.append("".join(f"{name:<9} " for name in SHORT_NAMES))
    out.append("*/\\\n")
    for i, row in enumerate(rows):
        values = ",".join(f"{x:1.6f}f" for x in row.v)
        end = "}\n" if i == len(rows) - 1 else "},\\\n"
        out.append(f"/*{row.name:<24}*/ {{{values}{end}")
    out.append("\n#endif\n")
    return "".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", type=pathlib.Path, default=DEFAULT_OUTPUT)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()

    rows = build_rows()
    if [r.name for r in rows] != NAMES:
        raise AssertionError("row names out of order")
    check_rules(rows)
    check_consistency(rows)
    check_tails(rows)
    text = header_text(rows)
    if args.check:
        same = args.output.exists() and args.output.read_text() == text
        print(f"{args.output}: {'up to date' if same else 'differs from the recipes'}")
        return 0 if same else 1
    args.output.write_text(text)
    print(f"wrote {args.output} ({len(rows)} presets)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
