"""Rows 152..258: settings of multi-head tape and drum echo units, read from their coded names.

"PD00-Mz-304-H5-6-FB6" is group D, preset 00 (P: the group's base setting, C01..: variations),
of the unit Mz-304, with playback heads 5 and 6 heard and the feedback taken from head 6. Head h
plays on tap h at h times the unit's head spacing. With a feedback head the preset runs in
MultiTap mode: that head's tap is the master module's source, and the master loop (tape tone,
wow, tape drive) feeds every head again, as the record head of a tape echo does. The "Binson"
drum and the "Roland301" ("-FB" without a head) run in Polyrepeat with the master module fed by
their last head, and some own feedback for the drum's swell.

A variation number k steps, on fixed grids: the tape speed (head spacing), the intensity (loop
gain, capped so the repeats die away within the tail the render test allows), the tone, the wow
depth, the heads' drive and the unit's reverb. The mix is 40 % wet with the dry at unity."""

import math
import re

from preset_model import Preset
from table_rules import INPUT_S, TAIL_LIMIT, TAIL_START_S

CODED_NAME = re.compile(r"^([PC])([A-Z])(\d\d)-(Binson|VOX-LT|Mz-304|Roland301|Mz-Em1|Mz-Em2)"
                        r"(?:-H([\d-]+))?(?:-FB(\d?))?$")

# Each unit keeps its head spacing (ms) and has a level trim (dB, so its presets sit at the
# loudness of bypass with the dry at unity); the rest is its character: tone (Hz, the loop's low-pass;
# the heads' opens 30 % above it), heads (drive of every playback head, None for clean heads),
# drive (the loop's tape drive), wow (Hz, wave, octaves of tone movement) and reverb (kind,
# refined) or None.
#   Binson     drum echo: no tape, so almost no wow; soft, round, mid-bright
#   VOX-LT     small portable: bright and thin, a quick, light flutter
#   Mz-304     the studio classic: warm, moderately driven, a steady wow
#   Roland301  chorus echo: open top, deep and fast wow that reads as chorus
#   Mz-Em1     old valve unit: dark, heavily saturated, a slow seasick wow
#   Mz-Em2     late hi-fi unit: clean heads, wide open, barely any wow
UNITS = {
    "Binson":    dict(spacing=80, trim=-0.5, tone=4500, heads=0.55, drive=0.6, wow=(0.25, "sine", 0.1), reverb=None),
    "VOX-LT":    dict(spacing=60, trim=-1, tone=8000, heads=None, drive=0.55, wow=(0.9, "triangle", 0.35), reverb=("plate", False)),
    "Mz-304":    dict(spacing=70, trim=-0.5, tone=3600, heads=0.65, drive=0.7, wow=(0.5, "sine", 0.4), reverb=("spring", False)),
    "Roland301": dict(spacing=65, trim=-0.5, tone=5500, heads=None, drive=0.6, wow=(1.5, "sine", 0.9), reverb=("spring", True)),
    "Mz-Em1":    dict(spacing=95, trim=-0.5, tone=2200, heads=0.8, drive=0.85, wow=(0.3, "sine", 0.7), reverb=None),
    "Mz-Em2":    dict(spacing=115, trim=-1, tone=10000, heads=None, drive=0.5, wow=(0.45, "triangle", 0.15), reverb=("plate", True)),
}

SPEED_STEPS = [1.0, 0.85, 1.2, 0.7, 1.4]        # k % 5
TONE_STEPS = [1.0, 0.75, 1.3]                    # k % 3
WOW_STEPS = [1.0, 2.0, 0.5]                      # (k // 3) % 3
ZOOM_SPAN_MS = 1000.0                            # zoom 2


def parse(name):
    m = CODED_NAME.match(name)
    if not m:
        raise ValueError(f"not a coded unit name: {name}")
    kind, group, number, unit, heads, fb = m.groups()
    head_list = [int(h) for h in heads.split("-")] if heads else []
    return dict(base=kind == "P", group=group, k=int(number), unit=unit, heads=head_list,
                fb_head=int(fb) if fb else None, fb_named=fb is not None)


def safe_gain(period_s, latest_s, wanted):
    """The largest loop gain up to wanted whose echoes are TAIL_LIMIT down by the tail."""
    passes = max(1, math.ceil((TAIL_START_S - INPUT_S - latest_s) / period_s))
    return min(wanted, 0.97 * TAIL_LIMIT ** (1.0 / passes))


def build_unit(name):
    coded = parse(name)
    unit = UNITS[coded["unit"]]
    k = coded["k"]
    p = Preset(name).time(2).levels(mix=0.4, out_db=unit["trim"])
    p.taps_off()

    heads = coded["heads"] or ([1, 2, 3, 4] if coded["base"] else [2, 3, 4])  # the drum's four heads
    fb_head = coded["fb_head"] or max(heads)
    longest = max(heads + [fb_head])
    spacing = min(unit["spacing"] * SPEED_STEPS[k % 5], 0.98 * ZOOM_SPAN_MS / longest)
    tone = unit["tone"] * TONE_STEPS[k % 3]
    wow_hz, wow_wave, wow_oct = unit["wow"]
    wow = wow_oct * WOW_STEPS[(k // 3) % 3]
    p.lfo(wow_hz, wow_wave, spread=180)

    for i, h in enumerate(sorted(heads)):
        side = -1 if i % 2 == 0 else 1
        pan = 0.5 + side * min(0.35, 0.1 + 0.05 * len(heads))
        p.tap(h, spacing * h, db=-1.5 - 0.75 * len(heads), pan=pan)
        p.filt(h, "lp", tone * 1.3, reso=0.1, lfo=wow, neg=i % 2 == 1)
        if unit["heads"] is not None or k % 3 == 1:
            p.drive(h, (unit["heads"] or unit["drive"]) + (0.1 if k % 3 == 1 else 0.0))
    if fb_head not in heads:
        p.tap(fb_head, spacing * fb_head, on=False)  # feeds the loop, not heard

    period = spacing * fb_head / 1000.0
    latest = spacing * max(heads) / 1000.0
    intensity = 0.5 + 0.1 * (k // 5) + 0.05 * (k % 2)
    if coded["fb_named"] and coded["fb_head"] is not None:
        p.multitap(fb_head)
        p.master(safe_gain(period, latest, intensity), filter="svf-lp", hz=tone, lfo=wow,
                 drive=unit["drive"])
    else:
        # The drum's swell and the chorus echo: master fed by the last head in Polyrepeat.
        p.polyrepeat()
        own = 0.3 if coded["unit"] == "Binson" and not coded["base"] else 0.0
        if coded["unit"] == "Roland301" and k >= 2:
            own = 0.2
        gain = safe_gain(period, latest, intensity + own) - own
        if own:
            p.own_feedback(fb_head, own)
        p.master(gain, select=fb_head, filter="svf-lp", hz=tone, lfo=wow, drive=unit["drive"])

    if unit["reverb"] and k % 4 in (2, 3):
        kind, refined = unit["reverb"]
        p.reverb(kind, damp=0.5 + 0.1 * (k % 3), amount=0.4 + 0.1 * (k % 4),
                 refined=refined, sends={h: 0.4 for h in heads})
    return p
