"""The 216 host parameters, the start sound "*init", and a builder that speaks in musical units
(milliseconds, notes, hertz, decibels, octaves) and writes the engine values a preset holds."""

import math

SAMPLE_RATE = 44100
LINE_LENGTH = 8 * SAMPLE_RATE  # tap line in samples; delays are fractions of it
TAPS = 8

SINGLE_PARAMS_HEAD = [
    "kOnOff", "kInputGain", "kOutputGain", "kOutputMix", "kTimeTempoSync", "kCurrentTempo",
    "kCurrentNote", "kZoomDelay", "kSyncMod", "kNumMod", "kDenomMod", "kFreqMod", "kPhaseMod",
    "kSourceMod", "kSpeedMod", "kSynchroMod", "kWaveMod", "kActiveMod", "kModeRev", "kTypeRev",
    "kDampRev", "kAmtRev", "kActiveRev", "kTapTempoPad",
]
TAP_FAMILIES = [
    "kDelayTimeTap", "kAmtTap", "kAmtPostTap", "kGainTap", "kWidthTap", "kPanTap", "kTypeFilter",
    "kCutFilter", "kResoBandFilter", "kGainFilter", "kSourceFilter", "kDepthFilter", "kPhaseFilter",
    "kActiveFilter", "kPrePostDrv", "kSaturationDrv", "kActiveDrv", "kDryWetRev", "kActiveRev",
    "kOnOffTap", "kLinkTap",
]
SINGLE_PARAMS_TAIL = [
    "kSelectFB", "kGainFB", "kPanRFB", "kPanLFB", "kLinkPanFB", "kTypeFilterFB", "kCutFilterFB",
    "kResoBandFilterFB", "kSourceFilterFB", "kDepthFilterFB", "kActiveFilterFB",
    "kSaturationDrvFB", "kActiveDrvFB", "kActiveFB", "kVARiationRev",
]


def _param_names():
    names = list(SINGLE_PARAMS_HEAD)
    for family in TAP_FAMILIES:
        names += [f"{family}{t}" for t in range(TAPS)]
    names.append("kModeFB")
    names += [f"kTapToFB{t}" for t in range(TAPS)]
    names += SINGLE_PARAMS_TAIL
    return names


PARAM_NAMES = _param_names()
PARAM_INDEX = {name: i for i, name in enumerate(PARAM_NAMES)}
assert len(PARAM_NAMES) == 216 and PARAM_INDEX["kModeFB"] == 192 and PARAM_INDEX["kVARiationRev"] == 215

# Short names as the plug-in reports them; the header's comment line lists them, as the export does.
SHORT_NAMES = (
    ["POWER", "Input", "Output", "Mix", "TimeMode", "Tempo", "Note", "ZoomDel", "-----", "NumMod",
     "DenomMod", "FreqMod", "PhaseMod", "SourceEF", "SpeedEF", "SyncMod", "WaveMod", "ActMod",
     "ModeRev", "TypeRev", "DampRev", "AmtRev", "ActRev", "Tap_Pad"]
    + [f"{stem}{t}" for stem in ["DelayT", "AmtFBT"] for t in range(1, 9)]
    + [("FbPostT3" if t == 3 else f"FBPostT{t}") for t in range(1, 9)]
    + [f"{stem}{t}" for stem in ["GainT", "WidthT", "PanTap", "TypeFT", "FreqFT", "ResoFT",
                                 "GainFT", "SourceF", "DepthFT", "PhaseFT", "ActFltT",
                                 "PreDrvT", "DriveT", "ActDrvT", "RevTap", "ActRevT", "ActTap",
                                 "LinkTap"] for t in range(1, 9)]
    + ["ModeFB"] + [f"TAPtoFB{t}" for t in range(1, 9)]
    + ["SelectFB", "GainFB", "PanFB_R", "PanFB_L", "LinkPanFB", "TypeFFB", "FreqFFB", "ResoFFB",
       "SourceFB", "DepthFB", "ActFltFB", "DriveFB", "ActDrvFB", "ActiveFB", "VarRev"]
)
assert len(SHORT_NAMES) == 216

SWITCHES = (
    ["kSynchroMod", "kActiveMod", "kModeRev", "kTypeRev", "kActiveRev", "kTapTempoPad",
     "kLinkPanFB", "kActiveFilterFB", "kActiveDrvFB", "kActiveFB", "kVARiationRev"]
    + [f"{family}{t}" for family in ["kAmtPostTap", "kPhaseFilter", "kActiveFilter", "kPrePostDrv",
                                      "kActiveDrv", "kActiveRev", "kOnOffTap", "kLinkTap",
                                      "kTapToFB"] for t in range(TAPS)]
)

TIMING_TIME, TIMING_NOTE, TIMING_SYNC = 0.0, 0.5, 1.0
MODE_POLYREPEAT, MODE_MULTITAP, MODE_MULTIFB = 0.0, 1.0, 2.0

# Bar divisors of the 16 note values ("1", "1T", "2", "2T", "4", "4T", "8", "8T", "16", ...).
NOTE_DIVISORS = [1, 1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 128, 192]
NOTE = {"1": 0, "2": 2, "2T": 3, "4": 4, "4T": 5, "8": 6, "8T": 7, "16": 8, "16T": 9, "32": 10,
        "32T": 11, "64": 12}
LFO_NUMERATORS = [1, 2, 3, 4, 8]
LFO_DENOMINATORS = [1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96]
WAVES = {"sine": 0, "square": 1, "triangle": 2, "saw": 3, "random": 4}
TAP_FILTERS = {"lp": 0, "bp": 1, "hp": 2, "peak": 3, "lowshelf": 4, "highshelf": 6}
FEEDBACK_FILTERS = {"svf-lp": 0, "svf-bp": 1, "svf-hp": 2, "lp": 3, "bp": 4, "hp": 5}
ENVELOPE_SOURCES = {"input": 0, "output": 9}  # taps 1..8 are 1..8


def _init_values():
    v = {
        "kOnOff": 1, "kInputGain": 0.5, "kOutputGain": 0.5, "kOutputMix": 0.5,
        "kTimeTempoSync": 0.5, "kCurrentTempo": 0.28125, "kCurrentNote": 0.5625, "kZoomDelay": 18,
        "kSyncMod": 0, "kNumMod": 0, "kDenomMod": 0, "kFreqMod": 0.125, "kPhaseMod": 0,
        "kSourceMod": 0, "kSpeedMod": 0.125, "kSynchroMod": 0, "kWaveMod": 0, "kActiveMod": 0,
        "kModeRev": 0, "kTypeRev": 0, "kDampRev": 0.125, "kAmtRev": 0.5, "kActiveRev": 0,
        "kTapTempoPad": 0, "kModeFB": 0, "kSelectFB": 1, "kGainFB": 0, "kPanRFB": 1,
        "kPanLFB": 0, "kLinkPanFB": 0, "kTypeFilterFB": 0, "kCutFilterFB": 0.5,
        "kResoBandFilterFB": 0.125, "kSourceFilterFB": 0.5, "kDepthFilterFB": 0.5,
        "kActiveFilterFB": 0, "kSaturationDrvFB": 0.5, "kActiveDrvFB": 0, "kActiveFB": 0,
        "kVARiationRev": 0,
    }
    per_tap = {
        "kDelayTimeTap": 0, "kAmtTap": 0, "kAmtPostTap": 0, "kGainTap": 0.5, "kWidthTap": 0.875,
        "kPanTap": 0.5, "kTypeFilter": 0, "kCutFilter": 0.5, "kResoBandFilter": 0.125,
        "kGainFilter": 0.5, "kSourceFilter": 0.5, "kDepthFilter": 0.5, "kPhaseFilter": 0,
        "kActiveFilter": 0, "kPrePostDrv": 0, "kSaturationDrv": 0.5, "kActiveDrv": 0,
        "kDryWetRev": 0.5, "kActiveRev": 0, "kOnOffTap": 0, "kLinkTap": 0, "kTapToFB": 0,
    }
    for family, value in per_tap.items():
        for t in range(TAPS):
            v[f"{family}{t}"] = value
    v["kOnOffTap0"] = 1
    values = [v[name] for name in PARAM_NAMES]
    return [float(x) for x in values]


INIT_VALUES = _init_values()


# ----- conversions from musical units to engine values -----------------------------------------

def gain_value(db):
    """Input, output and tap gains are 4 v^2: 0.5 is 0 dB, 1.0 is +12 dB."""
    return min(1.0, 0.5 * 10 ** (db / 40.0))


def cutoff_value(hz):
    """Cutoffs are 20 * 2^(9.965784 v) Hz."""
    return min(1.0, max(0.0, math.log2(hz / 20.0) / 9.965784))


def lfo_rate_value(hz):
    """LFO rate is 16^v - 1 Hz."""
    return min(1.0, math.log(hz + 1.0, 16))


def envelope_speed_value(seconds):
    """Follower time t = (0.968 v + 0.032)^2 seconds."""
    return min(1.0, max(0.0, (math.sqrt(seconds) - 0.032) / 0.968))


def tempo_value(bpm):
    return (bpm - 30.0) / 320.0


def note_samples(note_index, bpm):
    return SAMPLE_RATE * 240.0 / (NOTE_DIVISORS[note_index] * bpm)


def whole_bars_samples(bpm):
    bar = SAMPLE_RATE * 240.0 / bpm
    return int(int(LINE_LENGTH / bar) * bar + 0.5)


class Preset:
    """One row: a name and 216 engine values, built from the "*init" values."""

    def __init__(self, name, values=None):
        self.name = name
        self.v = list(values if values is not None else INIT_VALUES)
        self.bpm = 120.0
        self.note_index = 8

    # -- raw access
    def __getitem__(self, name):
        return self.v[PARAM_INDEX[name]]

    def __setitem__(self, name, value):
        self.v[PARAM_INDEX[name]] = float(value)

    def copy(self, name):
        other = Preset(name, self.v)
        other.bpm, other.note_index = self.bpm, self.note_index
        return other

    @property
    def timing(self):
        return self["kTimeTempoSync"]

    @property
    def mode(self):
        return self["kModeFB"]

    # -- master section
    def levels(self, mix=0.5, out_db=0.0, in_db=0.0):
        """The mix takes 1 - mix of the dry signal away; the output gain gives it back, so the
        dry passes at unity and switching the effect on keeps a track's loudness. out_db trims
        from there (the render checks hold every preset within 2 LU of bypass)."""
        self["kOutputMix"] = mix
        self["kOutputGain"] = gain_value(out_db - 20.0 * math.log10(1.0 - mix))
        self["kInputGain"] = gain_value(in_db)
        return self

    # -- timing
    def time(self, zoom):
        """Delays in milliseconds; zoom 0..4 is the 100, 500, 1000, 2000 or 4000 ms span."""
        self["kTimeTempoSync"] = TIMING_TIME
        self["kZoomDelay"] = zoom
        return self

    def note(self, bpm, note, zoom, synced=False):
        """Delays in whole notes at the preset's own tempo (or the host's, synced)."""
        self["kTimeTempoSync"] = TIMING_SYNC if synced else TIMING_NOTE
        self["kCurrentTempo"] = tempo_value(bpm)
        self.bpm = float(bpm)
        self.note_index = NOTE[note]
        self["kCurrentNote"] = (self.note_index + 1) / 16.0
        self["kZoomDelay"] = zoom
        return self

    def sync(self, bpm, note, zoom):
        return self.note(bpm, note, zoom, synced=True)

    def delay_value(self, at):
        """at: milliseconds in TIME mode, a whole count of the note value otherwise."""
        if self.timing == TIMING_TIME:
            return int(at * SAMPLE_RATE / 1000.0) / LINE_LENGTH
        if at != int(at):
            raise ValueError(f"{self.name}: note counts are whole numbers, got {at}")
        samples = int(at * note_samples(self.note_index, self.bpm))
        if samples > whole_bars_samples(self.bpm):
            raise ValueError(f"{self.name}: {at} notes do not fit in the whole bars of the line")
        return samples / LINE_LENGTH

    # -- taps (numbered 1..8 as on the panel)
    def tap(self, n, at, db=0.0, pan=0.5, width=0.875, fb=0.0, post=False, on=True):
        t = n - 1
        self[f"kDelayTimeTap{t}"] = self.delay_value(at)
        self[f"kGainTap{t}"] = gain_value(db)
        self[f"kPanTap{t}"] = pan
        self[f"kWidthTap{t}"] = width
        self[f"kOnOffTap{t}"] = 1 if on else 0
        if fb > 0:
            self.own_feedback(n, fb, post)
        return self

    def taps_off(self):
        for t in range(TAPS):
            self[f"kOnOffTap{t}"] = 0
        return self

    def own_feedback(self, n, amount, post=False):
        """A tap feeding back into its own line (Polyrepeat and MultiFB)."""
        t = n - 1
        self[f"kAmtTap{t}"] = amount
        self[f"kTapToFB{t}"] = 1
        self[f"kAmtPostTap{t}"] = 1 if post else 0
        return self

    def filt(self, n, kind, hz, reso=0.125, db=0.0, lfo=0.0, env=0.0, neg=False):
        """A tap filter; db is the boost (or cut, when negative) of the band, peak and shelf types;
        lfo and env are modulation depths in octaves (at most 3 in all, the same sign)."""
        t = n - 1
        if kind == "peak":
            gain = 0.5 + db / 36.0
        elif kind in ("lowshelf", "highshelf"):
            gain = (db + 18.0) / 36.0 if db >= 0 else (18.0 + db) / 36.0
            if db < 0:
                kind = kind + "-cut"
        elif kind == "bp":
            gain = (db + 18.0) / 36.0
        else:
            gain = 0.5
        code = {"lowshelf-cut": 5, "highshelf-cut": 7}.get(kind, TAP_FILTERS.get(kind))
        self[f"kTypeFilter{t}"] = code / 7.0
        self[f"kCutFilter{t}"] = cutoff_value(hz)
        self[f"kResoBandFilter{t}"] = reso
        self[f"kGainFilter{t}"] = gain
        self[f"kActiveFilter{t}"] = 1
        self.modulate(n, lfo, env, neg)
        return self

    def modulate(self, n, lfo=0.0, env=0.0, neg=False):
        t = n - 1
        depth = lfo + env
        if lfo * env < 0 or abs(depth) > 3:
            raise ValueError(f"{self.name}: modulation depths {lfo}, {env} octaves")
        self[f"kDepthFilter{t}"] = 0.5 + depth / 6.0
        self[f"kSourceFilter{t}"] = env / depth if depth else 0.5
        self[f"kPhaseFilter{t}"] = 1 if neg else 0
        return self

    def drive(self, n, amount=0.7, pre=True):
        t = n - 1
        self[f"kSaturationDrv{t}"] = amount
        self[f"kPrePostDrv{t}"] = 1 if pre else 0
        self[f"kActiveDrv{t}"] = 1
        return self

    def link(self, *taps):
        for n in taps:
            self[f"kLinkTap{n - 1}"] = 1
        return self

    # -- modulation sources
    def lfo(self, hz, wave="sine", spread=180.0):
        """Free LFO; spread is the angle between its two outputs (-180..180 degrees)."""
        self["kFreqMod"] = lfo_rate_value(hz)
        self["kWaveMod"] = WAVES[wave] / 4.0
        self["kPhaseMod"] = 0.5 + spread / 360.0
        self["kActiveMod"] = 1
        return self

    def lfo_sync(self, numerator, denominator, wave="sine", spread=180.0, bar_lock=False):
        """LFO cycle of numerator/denominator of a bar at the preset's tempo. The rate is stored
        as well, so the LFO keeps that speed when the host runs at another tempo."""
        num = LFO_NUMERATORS.index(numerator)
        den = LFO_DENOMINATORS.index(denominator)
        rate = min(15.0, max(0.01, denominator * self.bpm / (numerator * 240.0)))
        self.lfo(rate, wave, spread)
        self["kSyncMod"] = 1
        self["kNumMod"] = num / 4.0
        self["kDenomMod"] = den / 12.0
        self["kSynchroMod"] = 1 if bar_lock else 0
        return self

    def env(self, source="input", seconds=0.05):
        self["kSourceMod"] = (ENVELOPE_SOURCES[source] if isinstance(source, str) else source) / 9.0
        self["kSpeedMod"] = envelope_speed_value(seconds)
        self["kActiveMod"] = 1
        return self

    # -- reverb
    def reverb(self, kind="plate", damp=0.5, amount=0.5, out=False, refined=False, sends=None):
        """sends: {tap: share} sent to the reverb in TAP mode."""
        self["kActiveRev"] = 1
        self["kTypeRev"] = 1 if kind == "plate" else 0
        self["kVARiationRev"] = 1 if refined else 0
        self["kModeRev"] = 1 if out else 0
        self["kDampRev"] = damp
        self["kAmtRev"] = amount
        for n, share in (sends or {}).items():
            self[f"kActiveRev{n - 1}"] = 1
            self[f"kDryWetRev{n - 1}"] = share
        return self

    # -- feedback routing
    def polyrepeat(self):
        self["kModeFB"] = MODE_POLYREPEAT
        return self

    def multitap(self, n, amount=1.0, post=False):
        """Every tap's line is fed by the master module, whose source is tap n."""
        self["kModeFB"] = MODE_MULTITAP
        for t in range(TAPS):
            self[f"kTapToFB{t}"] = 0
            self[f"kAmtTap{t}"] = 0
        self[f"kTapToFB{n - 1}"] = 1
        self[f"kAmtTap{n - 1}"] = amount
        self[f"kAmtPostTap{n - 1}"] = 1 if post else 0
        self["kSelectFB"] = 0
        return self

    def multifb(self):
        self["kModeFB"] = MODE_MULTIFB
        self["kActiveFB"] = 0
        return self

    def master(self, gain, select=None, swap=False, filter=None, hz=3000.0, reso=0.0,
               lfo=0.0, env=0.0, drive=None):
        """The master feedback module: gain, pan matrix (straight or swapped), one filter,
        drive. select names the source tap in Polyrepeat."""
        self["kActiveFB"] = 1
        self["kGainFB"] = gain
        self["kPanLFB"], self["kPanRFB"] = (1, 0) if swap else (0, 1)
        if select is not None:
            self["kSelectFB"] = select / 8.0
        if filter:
            self["kTypeFilterFB"] = FEEDBACK_FILTERS[filter] / 5.0
            self["kCutFilterFB"] = cutoff_value(hz)
            self["kResoBandFilterFB"] = reso
            self["kActiveFilterFB"] = 1
        depth = lfo + env
        if lfo * env < 0 or abs(depth) > 3:
            raise ValueError(f"{self.name}: master modulation {lfo}, {env} octaves")
        self["kDepthFilterFB"] = 0.5 + depth / 6.0
        self["kSourceFilterFB"] = env / depth if depth else 0.5
        if drive is not None:
            self["kSaturationDrvFB"] = drive
            self["kActiveDrvFB"] = 1
        return self
