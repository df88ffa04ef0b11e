"""Recipes for the named sounds (rows 6..143), keyed on their names. Each recipe starts from the
"*init" values and says, in musical units, what the name promises: delay layout, timing mode,
filters, modulation, feedback and reverb. The closing comment of each group sums up its idea.

Levels: levels(mix) keeps the dry at unity whatever the mix, and out_db is the trim that puts the
preset at the loudness of bypass on the demo signal, as listen_to_bank.py measured it. Where a
resonance or a comb would take a -12 dBFS tone past -3 dBFS, the recipe lowers the wet (mix, tap
gain, loop gain or resonance) before it trims."""

from preset_model import Preset

RECIPES = {}


def recipe(name):
    def register(build):
        RECIPES[name] = build
        return build
    return register


def build_named(name):
    p = Preset(name)
    RECIPES[name](p)
    return p


# Names that promise echoes alternating from side to side, besides those saying ping-pong.
SIDE_TO_SIDE = frozenset(["Right Lefter", "The Edge Panner", "The Edge Panner 2", "Bouncing of the Walls"])

HARD_L, HARD_R, MID = 0.0, 1.0, 0.5
MONO = 0.5        # width that sums a tap to mono, so its pan places the whole signal
SWAPPED = 0.125   # width that swaps left and right


# ----- "*init" starting points ------------------------------------------------------------------

@recipe("*init Long Delay")
def _(p):
    p.note(100, "4", 5).levels(mix=0.4, out_db=-0.3)
    p.tap(1, 3, fb=0.25)


@recipe("*init Reflection")
def _(p):
    p.time(0).levels(mix=0.35, out_db=-1.2)
    for n, (ms, db, pan, hz) in enumerate([(7, -3, 0.2, 12000), (13, -5, 0.8, 10000),
                                           (19, -6, 0.35, 8000), (29, -8, 0.65, 7000),
                                           (41, -10, 0.1, 6000), (53, -12, 0.9, 5000)], 1):
        p.tap(n, ms, db=db, pan=pan).filt(n, "lp", hz, reso=0.0)


@recipe("*init Modulation FX")
def _(p):
    p.time(0).levels(mix=0.5, out_db=-4.9)
    p.lfo(0.4, "sine", spread=180)
    p.tap(1, 9, pan=0.2).filt(1, "peak", 1200, reso=0.3, db=9, lfo=2)
    p.tap(2, 14, pan=0.8).filt(2, "peak", 1200, reso=0.3, db=9, lfo=2, neg=True)


@recipe("*init SFX")
def _(p):
    p.sync(120, "16", 7).levels(mix=0.43, out_db=-1.1)
    p.lfo_sync(1, 1, "saw")
    # Band-passes wide enough (Q about 6) that the sweeping echoes carry on music, not on clicks.
    p.tap(1, 3, db=4, pan=0.3, fb=0.5).filt(1, "bp", 1500, reso=0.45, db=6, lfo=2).drive(1, 0.65)
    p.tap(2, 6, db=4, pan=0.7, fb=0.4).filt(2, "bp", 900, reso=0.45, db=6, lfo=2, neg=True)


# ----- characters and scenes --------------------------------------------------------------------

@recipe("3-Way Call")
def _(p):
    # Three telephone voices answer one after the other: left, right, then the middle.
    p.note(110, "4", 7).levels(mix=0.45)
    for n, (beats, pan, hz) in enumerate([(1, HARD_L, 1200), (2, HARD_R, 900), (3, MID, 1600)], 1):
        p.tap(n, beats, db=-2, pan=pan, width=MONO).filt(n, "bp", hz, reso=0.2, db=4).drive(n, 0.7)


@recipe("Alien X Tom")
def _(p):
    # Tom-pitched combs whose band-pass bursts open on each hit and warble at random.
    p.time(0).levels(mix=0.41, out_db=-0.4)
    p.lfo(6, "random").env("input", 0.02)
    for n, (ms, pan) in enumerate([(6.1, 0.3), (8.3, 0.7), (11.7, 0.5)], 1):
        p.tap(n, ms, db=-7, pan=pan, fb=0.85).filt(n, "bp", 700, reso=0.6, db=6, lfo=0.5, env=2,
                                                    neg=n == 2).drive(n, 0.65)


@recipe("Anybody in There")
def _(p):
    # Knocks heard through a wall: muffled echoes in a small spring room.
    p.time(2).levels(mix=0.42, out_db=0.1)
    p.tap(1, 310, db=-2, pan=0.4, fb=0.4).filt(1, "lp", 700, reso=0.2)
    p.tap(2, 620, db=-5, pan=0.6).filt(2, "lp", 500, reso=0.2)
    p.reverb("spring", damp=0.6, amount=0.7, sends={1: 0.5, 2: 0.6})


@recipe("Bouncing of the Walls")
def _(p):
    # Left, right, left, right: every repeat of the right wall is sent round again.
    p.time(2).levels(mix=0.45, out_db=-0.7)
    p.tap(1, 165, db=-1, pan=HARD_L, width=MONO).filt(1, "lp", 7000, reso=0.0)
    p.tap(2, 330, db=-1, pan=HARD_R, width=MONO).filt(2, "lp", 6000, reso=0.0)
    p.multitap(2).master(0.6, filter="svf-lp", hz=4500)
    p.reverb("spring", damp=0.4, amount=0.5, sends={1: 0.3, 2: 0.3})


@recipe("Follow Me")
def _(p):
    p.note(120, "16", 7).levels(mix=0.4, out_db=-1.1)
    p.tap(1, 3, pan=0.25, width=MONO, fb=0.4)
    p.tap(2, 4, db=-2, pan=0.75, width=MONO, fb=0.4)


@recipe("Geronimo")
def _(p):
    # A shout falling away: each echo farther, darker, quieter and more reverberant.
    p.note(100, "8", 8).levels(mix=0.42, out_db=-1.4)
    layout = [(1, 0, 8000, 0.1), (2, -3, 5000, 0.25), (3, -5, 3200, 0.4), (5, -7, 2000, 0.6),
              (8, -9, 1200, 0.75), (13, -12, 700, 0.9)]
    for n, (eighths, db, hz, pan) in enumerate(layout, 1):
        p.tap(n, eighths, db=db, pan=pan, width=MONO).filt(n, "lp", hz, reso=0.1)
    p.reverb("plate", damp=0.7, amount=0.6, sends={3: 0.3, 4: 0.45, 5: 0.6, 6: 0.8})


@recipe("Head Hunters")
def _(p):
    # Tribal toms: band-passed, driven sixteenth echoes in a spring room.
    p.sync(100, "16", 7).levels(mix=0.4, out_db=0.3)
    for n, (steps, hz, pan) in enumerate([(3, 350, 0.3), (6, 500, 0.7), (10, 280, 0.4),
                                          (12, 420, 0.6)], 1):
        p.tap(n, steps, db=-1, pan=pan, width=MONO).filt(n, "bp", hz, reso=0.35, db=6).drive(n, 0.7)
    p.own_feedback(1, 0.3)
    p.reverb("spring", damp=0.5, amount=0.5, sends={2: 0.3, 4: 0.4})


@recipe("Night Cricket")
def _(p):
    # Chirps: high band-pass trilled by a fast square LFO on triplet-spaced echoes.
    p.time(1).levels(mix=0.19, out_db=-1.1)
    p.lfo(11, "square", spread=90)
    for n, (ms, pan) in enumerate([(37, 0.2), (74, 0.8), (111, 0.5)], 1):
        # Q about 9: still a chirp, but one that is heard over the playing.
        p.tap(n, ms, db=3, pan=pan, width=MONO).filt(n, "bp", 4500, reso=0.5, db=9, lfo=1,
                                                     neg=n == 2)
    p.own_feedback(3, 0.5)


@recipe("Noink! Noink!")
def _(p):
    # Cartoon "noink": a resonant band-pass that jumps up on every attack.
    p.note(120, "16", 6).levels(mix=0.5, out_db=-0.2)
    p.env("input", 0.03)
    p.tap(1, 2, pan=0.35, fb=0.35).filt(1, "bp", 500, reso=0.85, db=6, env=3)
    p.tap(2, 3, db=-2, pan=0.65).filt(2, "bp", 700, reso=0.85, db=6, env=3)


@recipe("Pop goes the Weasel")
def _(p):
    # Bouncy six-eight: triplet echoes with a bright, popping top.
    p.note(120, "8T", 7).levels(mix=0.4, out_db=-2.5)
    p.tap(1, 2, pan=0.3, width=MONO).filt(1, "hp", 400, reso=0.3).drive(1, 0.6)
    p.tap(2, 3, db=-2, pan=0.7, width=MONO, fb=0.35).filt(2, "highshelf", 4000, db=6)
    p.tap(3, 5, db=-5, pan=0.5).filt(3, "hp", 600, reso=0.3)


@recipe("ReBound")
def _(p):
    # A ball bouncing to rest: ever shorter gaps, ever softer hits.
    p.time(2).levels(mix=0.42, out_db=-2.3)
    t, gap = 0.0, 280.0
    for n in range(1, 9):
        t += gap
        gap *= 0.7
        p.tap(n, round(t), db=-2 * (n - 1), pan=0.5 + (0.3 if n % 2 else -0.3) * (1 - n / 10),
              width=MONO).filt(n, "lp", 9000 - 800 * n, reso=0.1)


@recipe("Repeat After Me")
def _(p):
    # A bar later the phrase comes back, then once more, softer.
    p.note(90, "4", 8).levels(mix=0.45, out_db=0.1)
    p.tap(1, 4, pan=0.4)
    p.tap(2, 8, db=-6, pan=0.6).filt(2, "lp", 4000, reso=0.0)


@recipe("Ring My Bell")
def _(p):
    # Inharmonic combs ring like a bell; a plate carries the ring away.
    p.time(1).levels(mix=0.41, out_db=-2.5)
    # The combs ring below full scale on a steady tone: loop gains 0.84 and less, no boost inside.
    for n, (ms, fb, pan) in enumerate([(2.27, 0.84, 0.3), (3.61, 0.82, 0.7), (5.03, 0.8, 0.5)], 1):
        p.tap(n, ms, db=-9, pan=pan, fb=fb).filt(n, "peak", 2500, reso=0.3, db=3)
    p.tap(4, 250, db=-6, pan=0.5).filt(4, "hp", 500, reso=0.1)
    p.reverb("plate", damp=0.75, amount=0.6, sends={1: 0.3, 2: 0.3, 3: 0.3, 4: 0.5})


@recipe("Voice Doubler")
def _(p):
    p.time(0).levels(mix=0.4, out_db=-1.5)
    p.lfo(0.25, "sine", spread=180)
    p.tap(1, 17, db=-3, pan=0.15, width=MONO).filt(1, "peak", 2000, reso=0.1, db=3, lfo=0.5)
    p.tap(2, 26, db=-3, pan=0.85, width=MONO).filt(2, "peak", 2000, reso=0.1, db=3, lfo=0.5, neg=True)


@recipe("Voice Doubler2")
def _(p):
    p.time(0).levels(mix=0.45, out_db=-2.1)
    p.lfo(0.31, "triangle", spread=180)
    for n, (ms, pan, db) in enumerate([(11, 0.1, -4), (19, 0.9, -5), (28, 0.3, -6), (37, 0.7, -7)], 1):
        p.tap(n, ms, db=db, pan=pan, width=MONO).filt(n, "hp", 150, reso=0.1, lfo=0.5, neg=n % 2 == 0)


# ----- filters ----------------------------------------------------------------------------------

@recipe("Filtroid1")
def _(p):
    # Resonant low-pass echoes swept once per beat, the taps in opposite phase.
    p.note(125, "16", 6).levels(mix=0.36, out_db=-1.8)
    p.lfo_sync(1, 4, "sine")
    for n, (steps, pan) in enumerate([(1, 0.2), (2, 0.8), (3, 0.5)], 1):
        p.tap(n, steps, db=-5, pan=pan, width=MONO).filt(n, "lp", 900, reso=0.5, lfo=2.5, neg=n == 2)
    p.own_feedback(3, 0.4)


@recipe("Filtroid2")
def _(p):
    # The playing itself opens the band-pass: harder notes, brighter echoes.
    p.note(125, "16", 6).levels(mix=0.39, out_db=-2)
    p.env("input", 0.04)
    p.tap(1, 2, db=3, pan=0.3, fb=0.35).filt(1, "bp", 600, reso=0.5, db=8, env=2.5).drive(1, 0.65)
    p.tap(2, 3, db=2, pan=0.7, fb=0.35).filt(2, "bp", 900, reso=0.5, db=8, env=2.5)


@recipe("Smooth Reverb1")
def _(p):
    # Four pre-delays feed a soft plate.
    p.time(1).levels(mix=0.35, out_db=-0.1)
    for n, (ms, pan) in enumerate([(23, 0.3), (41, 0.7), (67, 0.4), (97, 0.6)], 1):
        p.tap(n, ms, db=-4, pan=pan).filt(n, "lp", 7000, reso=0.0)
    p.reverb("plate", damp=0.7, amount=0.8, sends={1: 1, 2: 1, 3: 1, 4: 1})


@recipe("Smooth Reverb2")
def _(p):
    p.time(1).levels(mix=0.4, out_db=2.7)
    p.tap(1, 31, db=-6, pan=0.3).filt(1, "lp", 6000, reso=0.0)
    p.tap(2, 53, db=-8, pan=0.7).filt(2, "lp", 5000, reso=0.0)
    p.reverb("spring", damp=0.6, amount=0.35, out=True)


@recipe("Simple Delay")
def _(p):
    p.note(120, "4", 7).levels(mix=0.35, out_db=-0.7)
    p.tap(1, 1, fb=0.4)


@recipe("Simple Filtered Del")
def _(p):
    # Each repeat passes the low-pass again, so the echoes grow darker.
    p.note(120, "8", 7).levels(mix=0.35, out_db=0.1)
    p.tap(1, 3, fb=0.5, post=True).filt(1, "lp", 2200, reso=0.0)


@recipe("Simple Ping Pong")
def _(p):
    # Left on the eighth, right on the quarter, and the quarter is sent round: L R L R ...
    p.note(120, "8", 7).levels(mix=0.4, out_db=-1.2)
    p.tap(1, 1, pan=HARD_L, width=MONO)
    p.tap(2, 2, pan=HARD_R, width=MONO)
    p.multitap(2).master(0.55)


@recipe("Smooth Filtered Del")
def _(p):
    p.note(100, "16", 7).levels(mix=0.4, out_db=-0.1)
    p.lfo(0.2, "sine", spread=180)
    p.tap(1, 3, db=-2, pan=0.25, width=MONO).filt(1, "lp", 3000, reso=0.0, lfo=0.7)
    p.tap(2, 6, pan=0.75, width=MONO, fb=0.45, post=True).filt(2, "lp", 3000, reso=0.0, lfo=0.7, neg=True)


@recipe("Smooth Filtered Del2")
def _(p):
    p.note(100, "8", 7).levels(mix=0.4, out_db=-0.1)
    p.env("input", 0.15)
    p.tap(1, 2, fb=0.45, post=True).filt(1, "bp", 1100, reso=0.15, db=0, env=1)
    p.tap(2, 3, db=-4, pan=0.7, width=MONO).filt(2, "lp", 2500, reso=0.0)


@recipe("The Edge Panner")
def _(p):
    # Dotted eighths on the left against quarters on the right, many repeats.
    p.note(120, "16", 6).levels(mix=0.4, out_db=-0.9)
    p.tap(1, 3, pan=0.1, width=MONO, fb=0.55).filt(1, "hp", 200, reso=0.0)
    p.tap(2, 4, db=-3, pan=0.9, width=MONO, fb=0.35).filt(2, "hp", 200, reso=0.0)


@recipe("The Edge Panner 2")
def _(p):
    # A dotted eighth on the left, a quarter on the right, then the loop from the right tap
    # brings both round a quarter later: L R L R on an uneven, dotted pulse. (Own feedback on
    # each tap put the left one's second repeat on the right one's time and the sides merged.)
    p.note(120, "16", 7).levels(mix=0.4, out_db=-0.5)
    p.tap(1, 3, pan=0.05, width=MONO)
    p.tap(2, 4, db=-2, pan=0.95, width=MONO)
    p.master(0.5, select=2, filter="svf-lp", hz=6000)
    p.reverb("plate", damp=0.6, amount=0.4, sends={1: 0.3, 2: 0.3})


@recipe("4th Note Ekoz")
def _(p):
    # Quarter-note echoes left, right, middle; the third is sent round, ever darker.
    p.note(120, "4", 7).levels(mix=0.4, out_db=-0.3)
    p.tap(1, 1, pan=HARD_L, width=MONO).filt(1, "lp", 8000, reso=0.0)
    p.tap(2, 2, db=-4, pan=HARD_R, width=MONO).filt(2, "lp", 5000, reso=0.0)
    p.tap(3, 3, db=-8, pan=MID).filt(3, "lp", 3000, reso=0.0)
    p.multitap(3).master(0.3, filter="svf-lp", hz=3500)


@recipe("Around Your Head")
def _(p):
    # Eight echoes circle the listener; the ones behind are swapped and darker.
    p.time(1).levels(mix=0.44, out_db=-2.2)
    ring = [(0.0, MONO, 12000), (0.25, MONO, 10000), (0.5, SWAPPED, 3500), (0.75, MONO, 9000),
            (1.0, MONO, 8000), (0.75, SWAPPED, 3000), (0.5, SWAPPED, 2500), (0.25, MONO, 6000)]
    for n, (pan, width, hz) in enumerate(ring, 1):
        p.tap(n, 40 * n, db=-1.5 * n, pan=pan, width=width).filt(n, "lp", hz, reso=0.0)
    p.own_feedback(8, 0.3)


@recipe("Slow Whisper")
def _(p):
    # Breathy, high-passed echoes drift into a dark plate.
    p.time(2).levels(mix=0.4, out_db=-0.2)
    for n, (ms, pan) in enumerate([(250, 0.2), (500, 0.8), (750, 0.5)], 1):
        p.tap(n, ms, db=-2 * n, pan=pan, width=MONO).filt(n, "hp", 1500, reso=0.1)
    p.own_feedback(3, 0.35)
    p.reverb("plate", damp=0.8, amount=0.7, sends={1: 0.4, 2: 0.5, 3: 0.6})


@recipe("Steamy Voices")
def _(p):
    p.time(1).levels(mix=0.45, out_db=-0.9)
    p.lfo(0.3, "random")
    for n, ms in enumerate([20, 37, 55, 78, 104, 139], 1):
        p.tap(n, ms, db=-3 - n, pan=0.15 + 0.7 * (n % 2), width=MONO).filt(
            n, "lp", 2500, reso=0.2, lfo=1, neg=n % 2 == 0)
    p.reverb("plate", damp=0.8, amount=0.7, sends={n: 0.6 for n in range(1, 7)})


@recipe("Stereo Tap Dly")
def _(p):
    p.note(120, "8", 7).levels(mix=0.4, out_db=-1.2)
    p.tap(1, 1, pan=HARD_L, width=MONO, fb=0.35)
    p.tap(2, 2, pan=HARD_R, width=MONO, fb=0.35)


@recipe("Tap Tempo Reverb")
def _(p):
    # The tap pad sets the tempo; quarter echoes soaked in a plate: the echoes go into the plate
    # whole and the plate's share of the result is high, so it reads as reverb, not as echoes.
    p.note(120, "4", 18).levels(mix=0.44, out_db=0.2)
    p["kTapTempoPad"] = 1
    p.tap(1, 1, db=-3, pan=0.35, fb=0.3).filt(1, "lp", 6000, reso=0.0)
    p.tap(2, 2, db=-6, pan=0.65).filt(2, "lp", 5000, reso=0.0)
    p.reverb("plate", damp=0.6, amount=0.95, sends={1: 1.0, 2: 1.0})


@recipe("TapDly + Reverse")
def _(p):
    # After a plain echo, a swell of ever louder, ever brighter echoes, as if played backwards.
    p.note(120, "16", 18).levels(mix=0.45, out_db=-1.4)
    p.tap(1, 4, db=-3, pan=0.5)
    for n, (steps, db, hz) in enumerate([(8, -18, 800), (10, -14, 1400), (12, -10, 2500),
                                         (14, -6, 4500), (16, -1, 9000)], 2):
        p.tap(n, steps, db=db, pan=0.3 if n % 2 else 0.7).filt(n, "lp", hz, reso=0.2)


@recipe("TikiTiki")
def _(p):
    # Fast, thin thirty-second ticks flicking left and right.
    p.note(130, "32", 6).levels(mix=0.43, out_db=-2.5)
    for n, (steps, db) in enumerate([(1, -2), (2, -4), (3, -6), (5, -8), (6, -10), (7, -12)], 1):
        p.tap(n, steps, db=db, pan=HARD_L if n % 2 else HARD_R, width=MONO).filt(n, "hp", 2000, reso=0.3)
    p.tap(7, 8, db=-6, pan=MID, fb=0.3).filt(7, "hp", 2000, reso=0.3)


@recipe("8th Echo")
def _(p):
    # A classic eighth-note echo; repeats lose top on every pass round the master loop.
    p.note(120, "8", 7).levels(mix=0.35, out_db=-1.2)
    p.tap(1, 1)
    p.multitap(1).master(0.5, filter="svf-lp", hz=5000)


@recipe("Triplet Tap")
def _(p):
    p.note(120, "8T", 7).levels(mix=0.4, out_db=-1.6)
    p.tap(1, 1, pan=HARD_L, width=MONO)
    p.tap(2, 2, db=-2, pan=HARD_R, width=MONO)
    p.tap(3, 3, db=-4, pan=MID, fb=0.4)


@recipe("Delay + Stereo Spread")
def _(p):
    # Two very short delays spread the dry sound (Haas effect); a darker echo follows.
    p.time(1).levels(mix=0.45, out_db=-2)
    p.tap(1, 12, db=-2, pan=HARD_L, width=MONO)
    p.tap(2, 19, db=-2, pan=HARD_R, width=MONO)
    p.tap(3, 375, db=-4, fb=0.35).filt(3, "lp", 5000, reso=0.0)


@recipe("Early Echoes")
def _(p):
    p.time(0).levels(mix=0.4, out_db=-2.5)
    for n, ms in enumerate([5, 11, 17, 23, 31, 43, 59, 79], 1):
        p.tap(n, ms, db=-1.5 * n, pan=0.2 if n % 2 else 0.8).filt(n, "lp", 12000 - 1100 * n, reso=0.0)
    p.reverb("plate", damp=0.5, amount=0.5, sends={6: 0.3, 7: 0.4, 8: 0.5})


@recipe("LLLL-RRRR")
def _(p):
    # Four sixteenths on the left, four on the right, sent round every half bar.
    p.note(120, "16", 7).levels(mix=0.32, out_db=-2.2)
    for n in range(1, 9):
        p.tap(n, n, db=-0.5 * n, pan=HARD_L if n <= 4 else HARD_R, width=MONO)
    p.multitap(8).master(0.45, filter="svf-lp", hz=6000)


@recipe("Rich Solo")
def _(p):
    p.note(110, "16", 7).levels(mix=0.4, out_db=-0.6)
    p.tap(1, 3, pan=0.2, width=MONO, fb=0.35).filt(1, "lp", 6000, reso=0.0)
    p.tap(2, 4, db=-2, pan=0.8, width=MONO, fb=0.35).filt(2, "lp", 6000, reso=0.0)
    p.tap(3, 8, db=-6).filt(3, "lp", 4000, reso=0.0)
    p.reverb("plate", damp=0.7, amount=0.6, refined=True, sends={1: 0.3, 2: 0.3, 3: 0.5})


# ----- modulation: phasing, chorus, flanging, combs --------------------------------------------

@recipe("Bell Phasor")
def _(p):
    # Ringing short combs with swept peaks: a bell heard through a phaser.
    p.time(0).levels(mix=0.44, out_db=-3.4)
    p.lfo(0.2, "sine", spread=180)
    for n, ms in enumerate([1.13, 1.79, 2.51, 3.37], 1):
        p.tap(n, ms, db=-6, pan=0.2 if n % 2 else 0.8, fb=0.6).filt(
            n, "peak", 1800, reso=0.35, db=4, lfo=2, neg=n % 2 == 0)


@recipe("Liquid Wave")
def _(p):
    p.time(0).levels(mix=0.5, out_db=-4.2)
    p.lfo(0.15, "triangle", spread=120)
    for n, (ms, pan) in enumerate([(3, 0.1), (5, 0.5), (7, 0.9)], 1):
        p.tap(n, ms, db=-4, pan=pan, fb=0.4).filt(n, "peak", 800, reso=0.5, db=10, lfo=2.5, neg=n == 2)


@recipe("Tiny Chorus")
def _(p):
    p.time(0).levels(mix=0.4, out_db=-1.8)
    p.lfo(0.8, "sine", spread=180)
    for n, (ms, pan) in enumerate([(7, HARD_L), (11, HARD_R), (15, MID)], 1):
        p.tap(n, ms, db=-3, pan=pan, width=MONO, fb=0.15).filt(n, "lp", 6000, reso=0.0, lfo=0.6,
                                                               neg=n == 2)


@recipe("ResoFlanger")
def _(p):
    # Both sides flange with the same comb (equal delays, the LFO's two outputs in opposite phase),
    # so neither side is louder; loop gain 0.8 and a milder peak keep a tone below full scale.
    p.time(0).levels(mix=0.27, out_db=-0.9)
    p.lfo(0.1, "triangle", spread=180)
    p.tap(1, 1.9, db=-7, pan=HARD_L, width=MONO, fb=0.8).filt(1, "lp", 3000, reso=0.45, lfo=2.5)
    p.tap(2, 1.9, db=-7, pan=HARD_R, width=MONO, fb=0.8).filt(2, "lp", 3000, reso=0.45, lfo=2.5, neg=True)


@recipe("Blum Blum")
def _(p):
    # Low, round thumps: resonant low-pass and drive on short sixteenth echoes.
    p.note(100, "16", 6).levels(mix=0.43, out_db=0.2)
    p.tap(1, 2, width=MONO, fb=0.4).filt(1, "lp", 180, reso=0.6).drive(1, 0.7, pre=False)
    p.tap(2, 3, db=-3, width=MONO).filt(2, "lp", 220, reso=0.6).drive(2, 0.7, pre=False)


@recipe("Boomerang")
def _(p):
    # The echoes fly away to the right, grow faint and dark, then come back to the left.
    p.sync(100, "8", 8).levels(mix=0.36, out_db=-0.2)
    shape = [(-3, 0.3, 8000), (-6, 0.5, 5000), (-9, 0.7, 3000), (-12, 0.9, 1800),
             (-12, 0.9, 1800), (-9, 0.7, 3000), (-6, 0.5, 5000), (-3, 0.3, 8000)]
    for n, (db, pan, hz) in enumerate(shape, 1):
        p.tap(n, 2 * n, db=db, pan=pan if n <= 4 else 1 - pan, width=MONO).filt(n, "lp", hz, reso=0.1)


@recipe("Canned Fish")
def _(p):
    # Played through a tin can: tiny, boxy, band-limited and a little driven.
    p.time(1).levels(mix=0.7, out_db=-6.7)
    p.tap(1, 0.9, width=MONO, fb=0.6).filt(1, "bp", 1800, reso=0.5, db=4).drive(1, 0.65)
    p.tap(2, 1.7, db=-3, width=MONO, fb=0.5).filt(2, "hp", 600, reso=0.2)


@recipe("Drowning Diver")
def _(p):
    p.time(2).levels(mix=0.35, out_db=-0.6)
    p.lfo(0.12, "sine", spread=90)
    for n, (ms, fb) in enumerate([(180, 0.45), (420, 0), (690, 0)], 1):
        p.tap(n, ms, db=-2 * n, pan=0.3 + 0.2 * n, fb=fb).filt(n, "lp", 350, reso=0.5, lfo=1, neg=n == 2)
    p.reverb("spring", damp=0.7, amount=0.6, sends={1: 0.5, 2: 0.5, 3: 0.6})


@recipe("Leaky Pipe")
def _(p):
    # Drops at random pitches, and a short pipe resonance.
    p.time(1).levels(mix=0.4)
    p.lfo(3, "random", spread=180)
    for n, (ms, pan) in enumerate([(130, 0.2), (210, 0.8), (340, 0.5)], 1):
        p.tap(n, ms, db=-2, pan=pan, width=MONO).filt(n, "bp", 1500, reso=0.8, db=6, lfo=2, neg=n == 2)
    p.tap(4, 6.2, db=-8, fb=0.85).filt(4, "bp", 900, reso=0.3, db=3)


@recipe("Plasma")
def _(p):
    p.time(1).levels(mix=0.4, out_db=-2)
    p.lfo(7, "square", spread=180)
    p.tap(1, 60, db=-4, pan=0.25, width=MONO, fb=0.55).filt(1, "lp", 1500, reso=0.6, lfo=2).drive(1, 0.65)
    p.tap(2, 90, db=-4, pan=0.75, width=MONO, fb=0.55).filt(2, "lp", 1500, reso=0.6, lfo=2, neg=True).drive(2, 0.65)


@recipe("Wet Tail")
def _(p):
    p.note(90, "8", 18).levels(mix=0.45, out_db=0.5)
    for n in range(1, 9):
        p.tap(n, n, db=-3 - n, pan=0.2 if n % 2 else 0.8).filt(n, "lp", 6000 - 500 * n, reso=0.0)
    p.own_feedback(3, 0.45)
    p.reverb("plate", damp=0.85, amount=0.8, sends={n: 0.7 for n in range(1, 9)})


@recipe("Jew's Harp")
def _(p):
    # A droning comb with a vowel-like band-pass that twangs on every pluck.
    p.time(0).levels(mix=0.55, out_db=-0.4)
    # The envelope twangs the band on each pluck; the LFO (5.5 Hz) wobbles it as the harp's
    # tongue keeps ringing, so a held note keeps moving too.
    p.env("input", 0.02).lfo(5.5, "sine", spread=90)
    p.tap(1, 9.1, db=-8, fb=0.93).filt(1, "bp", 700, reso=0.75, db=6, lfo=0.5, env=2.0)
    p.tap(2, 18.2, db=-10, fb=0.6).filt(2, "bp", 1100, reso=0.75, db=3, lfo=0.5, env=1.5)


@recipe("Dot Ice")
def _(p):
    p.note(140, "32", 6).levels(mix=0.4, out_db=-0.7)
    for n, (steps, pan) in enumerate([(3, 0.1), (5, 0.9), (7, 0.5)], 1):
        p.tap(n, steps, db=-2 * n, pan=pan, width=1.0).filt(n, "hp", 3000, reso=0.4)
    p.reverb("plate", damp=0.3, amount=0.5, sends={1: 0.4, 2: 0.5, 3: 0.6})


@recipe("Break Filter Delay")
def _(p):
    # Breakbeat echoes: one high-passed, one low-passed, both swept by the bar.
    p.sync(130, "16", 7).levels(mix=0.35, out_db=-2.9)
    p.lfo_sync(1, 2, "triangle", bar_lock=True)
    p.tap(1, 3, pan=0.3, width=MONO, fb=0.4).filt(1, "hp", 800, reso=0.5, lfo=1.5)
    p.tap(2, 6, pan=0.7, width=MONO, fb=0.3).filt(2, "lp", 1500, reso=0.5, lfo=1.5, neg=True)


@recipe("Cave Tapper")
def _(p):
    p.note(95, "8", 18).levels(mix=0.35, out_db=0.3)
    p.tap(1, 2, db=-2, pan=0.3).filt(1, "lp", 1800, reso=0.1)
    p.tap(2, 3, pan=0.7, fb=0.4).filt(2, "lp", 1500, reso=0.1)
    p.tap(3, 6, db=-6, pan=0.5).filt(3, "lp", 1000, reso=0.1)
    p.reverb("spring", damp=0.85, amount=0.7, sends={1: 0.6, 2: 0.6, 3: 0.8})


@recipe("Colored Groove")
def _(p):
    # Each echo of the groove has its own colour: low, mid, high, air.
    p.sync(100, "16", 7).levels(mix=0.45, out_db=-1.4)
    colours = [(3, "lp", 600, 0.2), (5, "bp", 1200, 0.8), (6, "hp", 2500, 0.4), (10, "peak", 5000, 0.6)]
    for n, (steps, kind, hz, pan) in enumerate(colours, 1):
        p.tap(n, steps, db=-1 - n, pan=pan, width=MONO).filt(n, kind, hz, reso=0.3, db=6)
    p.own_feedback(2, 0.35)


@recipe("Shattering Room")
def _(p):
    # Bright, dense reflections breaking up in a glassy plate.
    p.time(0)["kZoomDelay"] = 0.5625
    p.levels(mix=0.45, out_db=-2.6)
    for n, ms in enumerate([3, 7, 13, 22, 34, 49, 71, 97], 1):
        p.tap(n, ms, db=-1 - n, pan=0.1 if n % 2 else 0.9).filt(n, "hp", 400 + 150 * n, reso=0.3)
        if n % 3 == 0:
            p.drive(n, 0.75)
    p.reverb("plate", damp=0.35, amount=0.6, sends={n: 0.5 for n in range(1, 9)})


@recipe("Cold & Hectic")
def _(p):
    p.sync(140, "32", 7).levels(mix=0.38, out_db=-3.1)
    p.lfo(5, "random", spread=180)
    for n, (steps, pan) in enumerate([(3, 0.0), (5, 1.0), (7, 0.3), (11, 0.7), (13, 0.5)], 1):
        p.tap(n, steps, db=-1.5 * n, pan=pan, width=MONO).filt(n, "hp", 1800, reso=0.5, lfo=1.5,
                                                               neg=n % 2 == 0)
    p.own_feedback(5, 0.35)


@recipe("Nice Groove")
def _(p):
    # Swung sixteenth echoes, warm on the left and bright on the right.
    p.sync(96, "16", 7).levels(mix=0.4, out_db=-0.2)
    for n, (steps, pan, kind, hz) in enumerate([(3, 0.2, "lp", 3000), (7, 0.8, "hp", 500),
                                                (10, 0.3, "lp", 2500), (14, 0.7, "hp", 700)], 1):
        p.tap(n, steps, db=-2 * n, pan=pan, width=MONO).filt(n, kind, hz, reso=0.2)
    p.own_feedback(1, 0.3)


@recipe("PhaseChorus")
def _(p):
    p.time(0)["kZoomDelay"] = 0.5625
    p.levels(mix=0.5, out_db=-4.5)
    p.lfo(0.5, "sine", spread=180)
    for n, (ms, pan) in enumerate([(0.9, 0.5), (6, 0.1), (9, 0.9), (13, 0.5)], 1):
        p.tap(n, ms, db=-4, pan=pan, width=MONO).filt(n, "peak", 1500, reso=0.4, db=8, lfo=2,
                                                      neg=n % 2 == 0)


@recipe("Quarter Filter")
def _(p):
    p.note(120, "4", 7).levels(mix=0.36, out_db=-1.7)
    p.lfo_sync(2, 1, "sine")
    p.tap(1, 1, fb=0.5).filt(1, "lp", 1200, reso=0.45, lfo=2)


@recipe("Right Lefter")
def _(p):
    # Right first, then left, on dotted eighths: R L R L ... Every repeat re-enters both lines,
    # so a single tap would pan each pass back to its own side (a swapped loop cannot move it):
    # the right tap speaks first, the left one a dotted eighth later and feeds the loop, whose
    # period is the pair's, so the taps keep taking turns as the repeats darken.
    p.note(120, "16", 7).levels(mix=0.4, out_db=-0.9)
    p.tap(1, 3, pan=HARD_R, width=MONO)
    p.tap(2, 6, pan=HARD_L, width=MONO)
    p.multitap(2).master(0.55, filter="svf-lp", hz=5000)


@recipe("Filter Up")
def _(p):
    # Each echo is brighter than the one before.
    p.note(120, "8", 7).levels(mix=0.38, out_db=-1.7)
    for n, hz in enumerate([400, 800, 1600, 3200, 6400, 12000], 1):
        p.tap(n, n, db=-1 - n, pan=0.3 if n % 2 else 0.7).filt(n, "lp", hz, reso=0.4)
    p.own_feedback(6, 0.3)


@recipe("Driven Heigths")
def _(p):
    p.note(120, "16", 7).levels(mix=0.4, out_db=-0.8)
    for n, steps in enumerate([3, 6, 9, 12], 1):
        p.tap(n, steps, db=-2 * n, pan=0.2 if n % 2 else 0.8, width=MONO).filt(
            n, "hp", 1200, reso=0.35).drive(n, 0.85)
    p.own_feedback(1, 0.35)


@recipe("Far Away")
def _(p):
    # Echoes from across a valley: long, dark, wide apart, fading into a plate.
    p.time(3).levels(mix=0.35, out_db=0.4)
    for n, (ms, hz, pan) in enumerate([(600, 1500, 0.3), (1200, 900, 0.7), (1800, 600, 0.5)], 1):
        p.tap(n, ms, db=-3 * n, pan=pan).filt(n, "lp", hz, reso=0.1)
    p.own_feedback(3, 0.15)
    p.reverb("plate", damp=0.9, amount=0.6, sends={1: 0.5, 2: 0.6, 3: 0.7})


@recipe("Could Be Anyone")
def _(p):
    # A voice on the phone: narrow band, a little crunch, a short mono slap.
    p.time(1).levels(mix=0.5, out_db=-0.7)
    p.tap(1, 90, width=MONO).filt(1, "bp", 1400, reso=0.3, db=4).drive(1, 0.7)
    p.tap(2, 180, db=-5, width=MONO, fb=0.3).filt(2, "bp", 1400, reso=0.3, db=2)


@recipe("Rolling Echo")
def _(p):
    # A three-head tape echo; the last head is sent round through tape tone and wow.
    p.time(2).levels(mix=0.4, out_db=-0.9)
    p.lfo(0.6, "sine")
    for n in range(1, 4):
        p.tap(n, 140 * n, db=-1 - n, pan=0.5 + 0.15 * (n - 2)).filt(n, "lp", 5000, reso=0.0, lfo=0.3)
    p.multitap(3).master(0.55, filter="svf-lp", hz=3500, lfo=0.3, drive=0.65)


@recipe("Long + Nervous")
def _(p):
    # A long, calm echo behind a nervous flutter of short band-passed ones.
    p.time(4).levels(mix=0.4, out_db=0.2)
    p.lfo(9, "square", spread=180)
    p.tap(1, 60, db=-6, pan=0.2, width=MONO).filt(1, "bp", 2000, reso=0.5, db=3, lfo=1)
    p.tap(2, 90, db=-6, pan=0.8, width=MONO).filt(2, "bp", 2000, reso=0.5, db=3, lfo=1, neg=True)
    p.tap(3, 1500, pan=0.4, fb=0.25).filt(3, "lp", 4000, reso=0.0)
    p.tap(4, 3000, db=-6, pan=0.6).filt(4, "lp", 2500, reso=0.0)


@recipe("Modulating Groove")
def _(p):
    p.sync(110, "16", 7).levels(mix=0.35, out_db=-2.1)
    p.lfo_sync(1, 1, "triangle", bar_lock=True)
    for n, (steps, pan) in enumerate([(3, 0.2), (6, 0.8), (9, 0.4), (14, 0.6)], 1):
        p.tap(n, steps, db=-2 * n + 1, pan=pan, width=MONO).filt(n, "lp", 1500, reso=0.5, lfo=1.5,
                                                                 neg=n % 2 == 0)
    p.own_feedback(2, 0.3)


@recipe("Tapper")
def _(p):
    # Made for the tap pad: tap in the delay times by hand.
    p.note(120, "8", 18).levels(mix=0.4, out_db=-1.4)
    p["kTapTempoPad"] = 0
    p.tap(1, 1, pan=0.3, fb=0.35)
    p.tap(2, 3, db=-3, pan=0.7)


@recipe("Tonal Room")
def _(p):
    # A small room whose walls ring at A, E and A an octave up.
    p.time(0)["kZoomDelay"] = 0.5625
    p.levels(mix=0.4, out_db=-3.4)
    for n, (hz, pan) in enumerate([(110.0, 0.3), (164.81, 0.7), (220.0, 0.5)], 1):
        p.tap(n, 1000.0 / hz, db=-8, pan=pan, fb=0.8).filt(n, "lp", 3000, reso=0.1)
    p.reverb("spring", damp=0.5, amount=0.5, sends={1: 0.4, 2: 0.4, 3: 0.4})


@recipe("Breathing Delay")
def _(p):
    # The harder you play, the darker the echoes; they open up again as you breathe.
    p.note(100, "8", 18).levels(mix=0.38, out_db=-0.4)
    p.env("input", 0.3)
    p.tap(1, 3, fb=0.45).filt(1, "lp", 5000, reso=0.2, env=-2)
    p.tap(2, 2, db=-4, pan=0.7).filt(2, "lp", 5000, reso=0.2, env=-2)


@recipe("Abyss")
def _(p):
    p.note(70, "4", 18).levels(mix=0.35, out_db=0.7)
    p.tap(1, 2, pan=0.4, fb=0.25).filt(1, "lp", 500, reso=0.3)
    p.tap(2, 3, db=-4, pan=0.6).filt(2, "lp", 350, reso=0.3)
    p.reverb("plate", damp=1.0, amount=0.8, sends={1: 0.7, 2: 0.8})


@recipe("Answer")
def _(p):
    # A bar later, the other side answers through a narrow band.
    p.note(100, "4", 8).levels(mix=0.45, out_db=0.6)
    p.tap(1, 4, pan=HARD_R, width=MONO).filt(1, "bp", 1500, reso=0.2, db=3)


@recipe("Appears and disappears")
def _(p):
    # A square LFO opens one echo as it shuts the other.
    p.note(110, "8", 18).levels(mix=0.45, out_db=-0.8)
    p.lfo_sync(1, 1, "square")
    p.tap(1, 2, pan=0.2, width=MONO, fb=0.3).filt(1, "lp", 1000, reso=0.2, lfo=2.5)
    p.tap(2, 3, pan=0.8, width=MONO, fb=0.3).filt(2, "lp", 1000, reso=0.2, lfo=2.5, neg=True)


@recipe("Atlatis")
def _(p):
    p.note(80, "4", 18).levels(mix=0.33)
    p.lfo(0.1, "sine")
    p.tap(1, 1, pan=0.35, fb=0.35).filt(1, "lp", 600, reso=0.4, lfo=1)
    p.tap(2, 3, db=-4, pan=0.65).filt(2, "lp", 500, reso=0.4, lfo=1, neg=True)
    p.reverb("spring", damp=0.8, amount=0.7, sends={1: 0.6, 2: 0.7})


@recipe("Backward")
def _(p):
    p.note(100, "16", 8).levels(mix=0.45, out_db=-0.7)
    for n, (steps, db, hz) in enumerate([(6, -20, 600), (8, -15, 1000), (10, -11, 1800),
                                         (12, -7, 3000), (14, -4, 5500), (16, 0, 10000)], 1):
        p.tap(n, steps, db=db, pan=0.5 + (0.3 if n % 2 else -0.3)).filt(n, "lp", hz, reso=0.2)


@recipe("Beater")
def _(p):
    p.sync(128, "16", 7).levels(mix=0.45, out_db=-1.7)
    for n, (steps, pan) in enumerate([(2, 0.3), (3, 0.7), (6, 0.5)], 1):
        p.tap(n, steps, db=-2 * n, pan=pan, width=MONO).filt(n, "lp", 2500, reso=0.4).drive(n, 0.75)
    p.own_feedback(3, 0.35)


@recipe("Caverna Magica")
def _(p):
    p.note(85, "8", 18).levels(mix=0.45, out_db=1.4)
    for n, (steps, hz, pan) in enumerate([(3, 660, 0.2), (5, 990, 0.8), (8, 1320, 0.4), (13, 1760, 0.6)], 1):
        p.tap(n, steps, db=-2 * n, pan=pan).filt(n, "bp", hz, reso=0.5, db=6)
    p.own_feedback(1, 0.3)
    p.reverb("plate", damp=0.9, amount=0.7, refined=True, sends={n: 0.7 for n in range(1, 5)})


@recipe("Chinese pingpong")
def _(p):
    # Quick, bright ping-pong on eighths: left, right, and the right tap feeds the loop, so the
    # pair repeats L R L R (a swapped loop through one hard-panned tap would stay on one side).
    p.note(120, "16", 6).levels(mix=0.4, out_db=-1.7)
    p.tap(1, 2, pan=HARD_L, width=MONO).filt(1, "peak", 3000, reso=0.3, db=6)
    p.tap(2, 4, pan=HARD_R, width=MONO).filt(2, "peak", 3000, reso=0.3, db=6)
    p.multitap(2).master(0.55, filter="svf-hp", hz=300)


@recipe("Connected")
def _(p):
    # Eight evenly spaced echoes, linked so they are edited as one.
    p.note(120, "8", 9).levels(mix=0.38, out_db=0.3)
    for n in range(1, 9):
        p.tap(n, 3 * n, db=-1.5 * n, pan=0.2 if n % 2 else 0.8).filt(n, "lp", 10000 - 1000 * n, reso=0.0)
    p.link(*range(1, 9))


@recipe("Curious pingpong")
def _(p):
    # Triplet-sixteenth ping-pong with an odd, wandering band-pass.
    p.note(120, "16T", 6).levels(mix=0.4)
    p.lfo(0.7, "random")
    p.tap(1, 3, pan=HARD_L, width=MONO).filt(1, "bp", 1500, reso=0.5, db=3, lfo=1.5)
    p.tap(2, 5, db=-3, pan=HARD_R, width=MONO).filt(2, "bp", 1500, reso=0.5, db=3, lfo=1.5, neg=True)
    p.multitap(1).master(0.55, swap=True)


@recipe("Dirty shot")
def _(p):
    p.time(1).levels(mix=0.45, out_db=-1.1)
    p.tap(1, 110, fb=0.25, post=True).filt(1, "lp", 3500, reso=0.0).drive(1, 0.85)


@recipe("Ferromagnesium")
def _(p):
    # Four tape heads, saturated, the last one sent round through a dark, driven loop.
    p.time(2).levels(mix=0.4, out_db=-0.5)
    for n in range(1, 5):
        p.tap(n, 120 * n, db=-1 - n, pan=0.3 + 0.4 * (n % 2)).filt(n, "lp", 4000, reso=0.0).drive(n, 0.8)
    p.multitap(4).master(0.6, filter="lp", hz=2800, drive=0.75)


@recipe("In my mind")
def _(p):
    p.note(75, "8", 18).levels(mix=0.34, out_db=-0.3)
    p.lfo(0.15, "sine")
    p.tap(1, 3, pan=0.3, fb=0.4).filt(1, "lp", 2500, reso=0.3, lfo=1)
    p.tap(2, 5, db=-3, pan=0.7).filt(2, "lp", 2500, reso=0.3, lfo=1, neg=True)
    p.reverb("plate", damp=0.8, amount=0.7, refined=True, sends={1: 0.6, 2: 0.7})


@recipe("Kangaroo")
def _(p):
    # Hops: each echo jumps further and higher.
    p.sync(120, "16", 7).levels(mix=0.45, out_db=0.3)
    for n, (steps, hz, pan) in enumerate([(3, 600, 0.2), (6, 1200, 0.8), (9, 2400, 0.3), (12, 4800, 0.7)], 1):
        p.tap(n, steps, db=-2 * n, pan=pan, width=MONO).filt(n, "bp", hz, reso=0.4, db=4)


@recipe("Lasery")
def _(p):
    # Laser zaps: a bright comb whose band-pass dives after each attack.
    p.time(0).levels(mix=0.5, out_db=-0.2)
    p.env("input", 0.005).lfo(8, "saw")
    p.tap(1, 2.3, db=-8, fb=0.92).filt(1, "bp", 2500, reso=0.85, db=3, env=3)
    p.tap(2, 4.1, db=-8, fb=0.8).filt(2, "bp", 3500, reso=0.85, db=3, lfo=1.5)


@recipe("Maddub")
def _(p):
    # Dub: a thin, driven echo sent round and round into a spring.
    p.sync(85, "8", 7).levels(mix=0.42, out_db=-1.3)
    p.tap(1, 3, pan=0.4).filt(1, "hp", 400, reso=0.3)
    p.tap(2, 6, db=-3, pan=0.6).filt(2, "hp", 600, reso=0.3)
    p.multitap(1).master(0.45, filter="svf-hp", hz=350, drive=0.7)
    p.reverb("spring", damp=0.6, amount=0.6, sends={1: 0.4, 2: 0.5})


@recipe("Malaga")
def _(p):
    p.note(120, "8T", 7).levels(mix=0.4, out_db=-1.3)
    for n, (steps, pan) in enumerate([(1, 0.3), (2, 0.7), (4, 0.5)], 1):
        p.tap(n, steps, db=-2 * n, pan=pan, width=MONO).filt(n, "peak", 3000, reso=0.2, db=4)
    p.reverb("spring", damp=0.5, amount=0.5, refined=True, sends={1: 0.3, 2: 0.3, 3: 0.4})


@recipe("Malaga2")
def _(p):
    # Three plus three plus two.
    p.note(105, "16", 7).levels(mix=0.4, out_db=-1.1)
    for n, (steps, pan) in enumerate([(3, 0.25), (6, 0.75), (8, 0.5)], 1):
        p.tap(n, steps, db=-2 * n + 1, pan=pan, width=MONO).filt(n, "peak", 2500, reso=0.2, db=3)
    p.own_feedback(3, 0.3)
    p.reverb("spring", damp=0.5, amount=0.5, refined=True, sends={3: 0.4})


@recipe("Malaga3")
def _(p):
    p.note(120, "8T", 8).levels(mix=0.4, out_db=-0.4)
    for n, steps in enumerate([3, 6, 9, 12], 1):
        p.tap(n, steps, db=-3 * n + 2, pan=0.3 if n % 2 else 0.7, width=MONO).filt(n, "lp", 6000, reso=0.1)
    p.own_feedback(1, 0.3)
    p.reverb("plate", damp=0.6, amount=0.5, refined=True, sends={n: 0.4 for n in range(1, 5)})


@recipe("Martian")
def _(p):
    p.time(2).levels(mix=0.3, out_db=-1.1)
    p.lfo(9, "random", spread=180)
    # Q about 6 and a boosted band: the random warble is heard on the playing, not only on hits.
    p.tap(1, 150, db=4, pan=0.3, width=MONO).filt(1, "bp", 1200, reso=0.45, db=8, lfo=2.5).drive(1, 0.7)
    p.tap(2, 300, db=4, pan=0.7, width=MONO, fb=0.5).filt(2, "bp", 1200, reso=0.45, db=8, lfo=2.5, neg=True)


@recipe("Megabasser")
def _(p):
    # Only the lows come back, thick and driven.
    # The low-pass sits above the music's low notes (K-weighted loudness barely hears below them).
    p.time(1).levels(mix=0.39, out_db=-2.2)
    p.tap(1, 60, db=4, width=MONO).filt(1, "lp", 280, reso=0.5).drive(1, 0.8)
    p.tap(2, 120, db=2, width=MONO, fb=0.3).filt(2, "lp", 240, reso=0.5).drive(2, 0.8)


@recipe("Mphasis")
def _(p):
    p.time(0).levels(mix=0.5, out_db=-2.6)
    p.lfo(0.35, "sine", spread=180)
    for n, ms in enumerate([0.6, 1.1, 1.9, 3.1], 1):
        p.tap(n, ms, db=-6, pan=0.3 if n % 2 else 0.7).filt(n, "peak", 1000, reso=0.5, db=7, lfo=2.5,
                                                            neg=n % 2 == 0)


@recipe("Narrowly")
def _(p):
    p.time(1).levels(mix=0.4, out_db=-1.9)
    p.tap(1, 130, width=MONO, fb=0.3).filt(1, "hp", 300, reso=0.1)
    p.tap(2, 260, db=-4, width=MONO).filt(2, "lp", 4000, reso=0.1)


@recipe("Perturbation")
def _(p):
    p.note(110, "16", 6).levels(mix=0.45, out_db=-0.1)
    p.lfo(4, "random", spread=180)
    for n, (steps, pan) in enumerate([(1, 0.2), (2, 0.8), (3, 0.5)], 1):
        p.tap(n, steps, db=-2 * n, pan=pan, width=MONO).filt(n, "bp", 1500, reso=0.5, db=3, lfo=2,
                                                             neg=n == 2)
    p.own_feedback(3, 0.4)


@recipe("Pipe")
def _(p):
    p.time(0).levels(mix=0.39, out_db=-2.4)
    p.tap(1, 4.5, db=-7, fb=0.9).filt(1, "bp", 900, reso=0.4, db=3)
    p.tap(2, 9.0, db=-8, fb=0.8).filt(2, "lp", 2000, reso=0.2)


# ----- jet-plane flanging ----------------------------------------------------------------------

@recipe("Planer")
def _(p):
    # The jet sweeps keep below full scale on a tone: loop gain 0.7, a resonance peak of
    # about 10 dB instead of 16.
    p.time(0).levels(mix=0.35, out_db=-1.1)
    p.lfo(0.08, "triangle", spread=180)
    p.tap(1, 0.8, db=-7, pan=HARD_L, width=MONO, fb=0.7).filt(1, "lp", 2000, reso=0.45, lfo=3)
    p.tap(2, 1.2, db=-7, pan=HARD_R, width=MONO, fb=0.7).filt(2, "lp", 2000, reso=0.45, lfo=3, neg=True)


@recipe("Planer2")
def _(p):
    p.time(0).levels(mix=0.41, out_db=-1.7)
    p.lfo(0.2, "sine", spread=90)
    p.tap(1, 1.0, db=-8, pan=0.2, width=MONO, fb=0.65).filt(1, "hp", 800, reso=0.45, lfo=2.5)
    p.tap(2, 1.6, db=-8, pan=0.8, width=MONO, fb=0.65).filt(2, "hp", 800, reso=0.45, lfo=2.5, neg=True)


@recipe("Planer3")
def _(p):
    # The sweep follows the playing instead of a clock.
    p.time(0).levels(mix=0.43, out_db=-1.6)
    p.env("input", 0.2)
    p.tap(1, 0.7, db=-8, pan=0.3, width=MONO, fb=0.7).filt(1, "lp", 1500, reso=0.45, env=3)
    p.tap(2, 1.3, db=-8, pan=0.7, width=MONO, fb=0.7).filt(2, "lp", 1500, reso=0.45, env=3)


@recipe("Planer4")
def _(p):
    p.time(0).levels(mix=0.43, out_db=-2.9)
    p.lfo(0.5, "random", spread=180)
    for n in range(1, 9):
        p.tap(n, 0.5 * n, db=-10, pan=0.2 if n % 2 else 0.8).filt(n, "peak", 1500, reso=0.4, db=6, lfo=2,
                                                                   neg=n % 2 == 0)
    p.own_feedback(2, 0.6).own_feedback(5, 0.6)


# ----- power, dub, space ------------------------------------------------------------------------

@recipe("Power repeat")
def _(p):
    # Loud, driven repeats through a driven master loop.
    p.sync(120, "8", 7).levels(mix=0.45, out_db=-1.4)
    p.tap(1, 2, pan=0.4).drive(1, 0.85)
    p.tap(2, 3, db=-2, pan=0.6).drive(2, 0.85)
    p.multitap(1).master(0.6, filter="lp", hz=4000, drive=0.8)


@recipe("RadioGaGa")
def _(p):
    p.note(110, "16", 6).levels(mix=0.45, out_db=-1.3)
    p.tap(1, 2, width=MONO, fb=0.3).filt(1, "bp", 1800, reso=0.35, db=6).drive(1, 0.75)
    p.tap(2, 4, db=-4, width=MONO).filt(2, "hp", 900, reso=0.2)


@recipe("Remainder")
def _(p):
    p.sync(100, "4", 18).levels(mix=0.4, out_db=0.8)
    for n, (beats, pan) in enumerate([(3, 0.3), (5, 0.7), (7, 0.5)], 1):
        p.tap(n, beats, db=-3 * n, pan=pan).filt(n, "lp", 3000 / n, reso=0.1)
    p.reverb("plate", damp=0.8, amount=0.6, sends={1: 0.5, 2: 0.6, 3: 0.7})


@recipe("Rigoletto")
def _(p):
    # An opera house: soft early echoes, a big plate on the output.
    p.note(80, "4", 8).levels(mix=0.5, out_db=3.3)
    p.tap(1, 1, db=-8, pan=0.3).filt(1, "lp", 4000, reso=0.0)
    p.tap(2, 2, db=-12, pan=0.7).filt(2, "lp", 3000, reso=0.0)
    p.reverb("plate", damp=0.85, amount=0.35, out=True)


@recipe("Robotix")
def _(p):
    # Robot voice: short combs with high feedback, band-pass, drive, a square burble.
    p.time(0).levels(mix=0.4, out_db=-1)
    p.lfo(4, "square", spread=0)
    p.tap(1, 5, db=-8, fb=0.9).filt(1, "bp", 1200, reso=0.5, db=6, lfo=1).drive(1, 0.75)
    p.tap(2, 10, db=-10, fb=0.85).filt(2, "bp", 1200, reso=0.5, db=6, lfo=1).drive(2, 0.75)


@recipe("Show your dream")
def _(p):
    p.note(72, "8", 18).levels(mix=0.35, out_db=-0.2)
    p.lfo(0.12, "sine")
    p.tap(1, 3, pan=0.3, fb=0.38).filt(1, "lp", 3000, reso=0.3, lfo=1)
    p.tap(2, 6, db=-4, pan=0.7).filt(2, "lp", 2500, reso=0.3, lfo=1, neg=True)
    p.reverb("plate", damp=0.85, amount=0.7, refined=True, sends={1: 0.6, 2: 0.7})


@recipe("South Pole")
def _(p):
    p.note(90, "4", 18).levels(mix=0.4, out_db=0.7)
    p.tap(1, 2, pan=HARD_L, width=MONO, fb=0.25).filt(1, "hp", 2000, reso=0.3)
    p.tap(2, 5, db=-4, pan=HARD_R, width=MONO).filt(2, "hp", 2500, reso=0.3)
    p.reverb("spring", damp=0.8, amount=0.6, refined=True, sends={1: 0.6, 2: 0.7})


@recipe("Spacecraft")
def _(p):
    p.sync(110, "16", 18).levels(mix=0.36, out_db=-0.4)
    p.lfo_sync(2, 1, "saw")
    for n, steps in enumerate([3, 7, 11], 1):
        p.tap(n, steps, db=4 - 2 * n, pan=0.2 + 0.3 * (n - 1)).filt(n, "bp", 1000, reso=0.45, db=8, lfo=2.5,
                                                                    neg=n == 2)
    p.own_feedback(1, 0.5)
    p.reverb("plate", damp=0.7, amount=0.6, sends={1: 0.5, 2: 0.5, 3: 0.6})


@recipe("Spy")
def _(p):
    # Sixties spy guitar: short tape slap and repeats drenched in spring.
    p.time(2).levels(mix=0.45, out_db=-1.4)
    p.tap(1, 95, pan=0.4).filt(1, "lp", 4500, reso=0.0)
    p.tap(2, 285, db=-3, pan=0.6).filt(2, "lp", 3500, reso=0.0)
    p.multitap(2).master(0.35, filter="svf-lp", hz=3000, drive=0.65)
    p.reverb("spring", damp=0.7, amount=0.8, sends={1: 0.5, 2: 0.6})


@recipe("Steel cathedral")
def _(p):
    p.time(2).levels(mix=0.39, out_db=-1.5)
    p.tap(1, 3.1, db=-6, pan=0.3, fb=0.85).filt(1, "peak", 3000, reso=0.3, db=6)
    p.tap(2, 4.7, db=-6, pan=0.7, fb=0.85).filt(2, "peak", 2200, reso=0.3, db=6)
    p.tap(3, 450, db=-3, pan=0.4).filt(3, "hp", 300, reso=0.1)
    p.tap(4, 900, db=-6, pan=0.6).filt(4, "hp", 300, reso=0.1)
    p.reverb("plate", damp=0.95, amount=0.7, sends={n: 0.6 for n in range(1, 5)})


@recipe("Step by step")
def _(p):
    # Eight quarter-note echoes stepping from left to right and up in pitch.
    p.sync(120, "4", 8).levels(mix=0.4, out_db=1)
    for n in range(1, 9):
        p.tap(n, n, db=-1 - 0.5 * n, pan=(n - 1) / 7, width=MONO).filt(n, "bp", 300 * 2 ** ((n - 1) / 2),
                                                                      reso=0.3, db=4)


@recipe("SUB delay")
def _(p):
    # Low-passed just above the bass notes of a mix, the drive after it adds the overtones that
    # let the sub echoes be heard on small speakers.
    p.note(100, "16", 6).levels(mix=0.46, out_db=-0.3)
    p.tap(1, 2, db=5, width=MONO, fb=0.4).filt(1, "lp", 220, reso=0.3).drive(1, 0.75, pre=False)
    p.tap(2, 4, db=3, width=MONO).filt(2, "lp", 180, reso=0.3).drive(2, 0.7, pre=False)


@recipe("Swimming pool")
def _(p):
    p.time(2).levels(mix=0.4, out_db=-0.9)
    p.lfo(0.3, "sine", spread=180)
    for n, ms in enumerate([37, 71, 113, 167], 1):
        p.tap(n, ms, db=-2 * n, pan=0.2 if n % 2 else 0.8).filt(n, "peak", 3000, reso=0.3, db=4, lfo=0.5,
                                                                neg=n % 2 == 0)
    p.reverb("spring", damp=0.6, amount=0.6, sends={n: 0.5 for n in range(1, 5)})


@recipe("Tape error")
def _(p):
    # A worn tape echo: flutter moves the tone of heads and loop, saturation everywhere.
    p.time(2).levels(mix=0.45, out_db=-1.9)
    p.lfo(2.5, "random", spread=60)
    p.tap(1, 210, pan=0.4).filt(1, "lp", 3000, reso=0.2, lfo=1).drive(1, 0.75)
    p.tap(2, 420, db=-2, pan=0.6).filt(2, "lp", 2500, reso=0.2, lfo=1, neg=True).drive(2, 0.75)
    p.multitap(2).master(0.6, filter="svf-lp", hz=2500, lfo=1.5, drive=0.8)


@recipe("Waterfall of joy")
def _(p):
    # Bright echoes tumbling down over four bars.
    p.note(150, "8", 10).levels(mix=0.4, out_db=0.2)
    for n in range(1, 9):
        p.tap(n, 4 * n, db=-1.2 * n, pan=0.2 if n % 2 else 0.8).filt(n, "lp", 12000 / 1.45 ** (n - 1), reso=0.3)
    p.reverb("plate", damp=0.6, amount=0.5, sends={n: 0.4 for n in range(1, 9)})


@recipe("long long time ago...")
def _(p):
    p.note(80, "4", 5).levels(mix=0.4, out_db=0.8)
    for n, (beats, hz) in enumerate([(2, 1500), (4, 1100), (7, 800)], 1):
        p.tap(n, beats, db=-3 * n, pan=0.35 + 0.15 * (n - 1)).filt(n, "lp", hz, reso=0.1)
    p.reverb("spring", damp=0.8, amount=0.6, refined=True, sends={1: 0.5, 2: 0.6, 3: 0.7})


@recipe("Refined Spring")
def _(p):
    p.time(1).levels(mix=0.5, out_db=3.6)
    p.tap(1, 80, db=-8).filt(1, "lp", 5000, reso=0.0)
    p.reverb("spring", damp=0.55, amount=0.45, out=True, refined=True)


@recipe("Refined Plate")
def _(p):
    p.time(1).levels(mix=0.35, out_db=-3)
    p.tap(1, 30, pan=0.4)
    p.tap(2, 50, pan=0.6)
    p.reverb("plate", damp=0.65, amount=0.9, refined=True, sends={1: 1, 2: 1})


@recipe("Heaven on earth")
def _(p):
    p.note(70, "8", 18).levels(mix=0.37, out_db=-0.6)
    p.tap(1, 3, pan=0.3, fb=0.4).filt(1, "lp", 6000, reso=0.0)
    p.tap(2, 4, db=-2, pan=0.7).filt(2, "lp", 6000, reso=0.0)
    p.reverb("plate", damp=0.95, amount=0.8, refined=True, sends={1: 0.8, 2: 0.8})


@recipe("Repeat it back")
def _(p):
    p.sync(100, "4", 8).levels(mix=0.45, out_db=-0.3)
    p.tap(1, 4, pan=0.4)
    p.tap(2, 8, db=-5, pan=0.6).filt(2, "lp", 3500, reso=0.0)


@recipe("Sweepy")
def _(p):
    p.sync(120, "16", 7).levels(mix=0.45, out_db=-0.1)
    p.lfo_sync(1, 1, "triangle")
    p.tap(1, 3, pan=0.3, width=MONO, fb=0.4).filt(1, "bp", 1000, reso=0.6, db=3, lfo=3)
    p.tap(2, 6, pan=0.7, width=MONO).filt(2, "bp", 1000, reso=0.6, db=3, lfo=3, neg=True)


@recipe("Sweet")
def _(p):
    p.note(90, "8", 7).levels(mix=0.35, out_db=0.2)
    p.tap(1, 3, pan=0.35, fb=0.3).filt(1, "lp", 4000, reso=0.0)
    p.tap(2, 4, db=-3, pan=0.65).filt(2, "lp", 4000, reso=0.0)
    p.reverb("plate", damp=0.5, amount=0.4, refined=True, sends={1: 0.3, 2: 0.3})


@recipe("Waw")
def _(p):
    # Wah-wah echoes: the band-pass follows the playing.
    p.note(120, "16", 6).levels(mix=0.45, out_db=-0.5)
    p.env("input", 0.08)
    p.tap(1, 2, pan=0.35, fb=0.3).filt(1, "bp", 600, reso=0.7, db=6, env=2.5)
    p.tap(2, 3, pan=0.65).filt(2, "bp", 600, reso=0.7, db=6, env=2.5)


@recipe("Ambient Bass")
def _(p):
    p.note(80, "4", 18).levels(mix=0.39, out_db=0.4)
    for n, beats in enumerate([1, 2, 3], 1):
        p.tap(n, beats, db=-2 * n, width=MONO).filt(n, "lp", 400, reso=0.2)
    p.own_feedback(1, 0.35)
    p.reverb("spring", damp=0.7, amount=0.6, sends={1: 0.4, 2: 0.5, 3: 0.6})


@recipe("Chord Stabs")
def _(p):
    # Dub chord stabs: thin echoes on the dotted quarter, sent round, into a spring.
    p.sync(120, "8", 7).levels(mix=0.45)
    p.tap(1, 3, pan=0.35).filt(1, "bp", 1200, reso=0.2, db=3)
    p.tap(2, 6, db=-3, pan=0.65).filt(2, "hp", 500, reso=0.2)
    p.multitap(1).master(0.5, filter="svf-hp", hz=400)
    p.reverb("spring", damp=0.6, amount=0.6, sends={1: 0.4, 2: 0.5})


@recipe("Dense Lead")
def _(p):
    p.sync(120, "16", 7).levels(mix=0.45, out_db=-0.6)
    for n, steps in enumerate([3, 4, 6, 8], 1):
        p.tap(n, steps, db=-2 * n, pan=0.2 if n % 2 else 0.8).filt(n, "lp", 5000, reso=0.1).drive(n, 0.65)
    p.own_feedback(1, 0.35).own_feedback(3, 0.3)
    p.reverb("plate", damp=0.7, amount=0.5, sends={n: 0.4 for n in range(1, 5)})


@recipe("Echoic Voice")
def _(p):
    # Vocal echoes cleaned of mud and hiss, every third eighth sent round.
    p.note(100, "8", 18).levels(mix=0.4, out_db=-0.5)
    p.tap(1, 2, db=-3, pan=0.35).filt(1, "hp", 200, reso=0.1)
    p.tap(2, 3, pan=0.65).filt(2, "lp", 5000, reso=0.1)
    p.multitap(2).master(0.45, filter="svf-lp", hz=5000)
    p.reverb("plate", damp=0.6, amount=0.5, sends={1: 0.3, 2: 0.3})


@recipe("Groovy Perc")
def _(p):
    p.sync(110, "16", 7).levels(mix=0.45)
    for n, (steps, hz, pan) in enumerate([(3, 800, 0.2), (5, 1600, 0.8), (6, 3200, 0.35), (10, 600, 0.65)], 1):
        p.tap(n, steps, db=-2 * n + 1, pan=pan, width=MONO).filt(n, "bp", hz, reso=0.3, db=4)
    p.own_feedback(1, 0.3)


@recipe("Long BPF Multi")
def _(p):
    # Band-passed eighths spread over bars; the shortest is sent round to keep them coming.
    p.sync(100, "8", 18).levels(mix=0.45, out_db=0.5)
    for n, (steps, hz) in enumerate([(3, 1000), (5, 1400), (8, 800), (11, 1800)], 1):
        p.tap(n, steps, db=-2 * n, pan=0.2 if n % 2 else 0.8).filt(n, "bp", hz, reso=0.5, db=4)
    p.multitap(1).master(0.4, filter="bp", hz=1200, reso=0.2)


@recipe("Mellow Chords")
def _(p):
    # Four combs tuned to C, E, G and B ring each note into a soft major-seventh chord.
    p.time(1).levels(mix=0.46, out_db=-3.6)
    for n, hz in enumerate([130.81, 164.81, 196.0, 246.94], 1):
        p.tap(n, 1000.0 / hz, db=-9, pan=0.2 + 0.2 * n, fb=0.9).filt(n, "lp", 1500, reso=0.1)
    p.tap(5, 375, db=-6, fb=0.3).filt(5, "lp", 2500, reso=0.0)
    p.multifb()
    p.reverb("plate", damp=0.7, amount=0.6, sends={n: 0.4 for n in range(1, 6)})


@recipe("Multi Vocal Taps")
def _(p):
    p.sync(100, "8", 8).levels(mix=0.4, out_db=-0.8)
    for n, (steps, kind, hz) in enumerate([(2, "hp", 250), (3, "lp", 5000), (5, "bp", 1500),
                                           (7, "lp", 3000)], 1):
        p.tap(n, steps, db=-1.5 * n, pan=0.2 if n % 2 else 0.8).filt(n, kind, hz, reso=0.2, db=3)
    p.multitap(1).master(0.35, filter="svf-lp", hz=6000)


@recipe("Saturated Space")
def _(p):
    p.sync(90, "8", 18).levels(mix=0.45, out_db=-0.3)
    p.tap(1, 3, pan=0.3, fb=0.4).drive(1, 0.8)
    p.tap(2, 6, db=-3, pan=0.7).drive(2, 0.8)
    p.reverb("plate", damp=0.85, amount=0.7, refined=True, sends={1: 0.6, 2: 0.7})


@recipe("Singing Triplets")
def _(p):
    # Triplet echoes through vowel-like band-passes that sway with the LFO.
    p.note(100, "8T", 7).levels(mix=0.36, out_db=-1.4)
    p.lfo_sync(1, 2, "sine")
    p["kSyncMod"] = 0.399
    for n, (steps, hz) in enumerate([(1, 700), (2, 1100), (3, 900)], 1):
        p.tap(n, steps, db=5 - 2 * n, pan=0.2 + 0.3 * (n - 1), width=MONO).filt(
            n, "bp", hz, reso=0.45, db=8, lfo=1, neg=n == 2)
    p.own_feedback(3, 0.35)
