// Everything the parameter model hands to the audio code, and the values the audio code
// hands back (tempo, delays, meters). Written by whichever thread applies a parameter,
// read by the audio thread once per block; every field is a relaxed atomic.
//
// Per-tap arrays hold tap i (user tap i+1) at index i. "Value" fields are engine values
// as passed; the rest are derived targets, codes and references.
#pragma once

#include <cstdint>

#include "shared_value.h"

constexpr int kTapCount = 8;

enum TapFilterCode : int32_t {
    kFilterLowpass = 0,
    kFilterBandpass = 1,
    kFilterHighpass = 2,
    kFilterPeakCut = 3,
    kFilterPeakBoost = 4,
    kFilterLowShelfBoost = 5,
    kFilterLowShelfCut = 6,
    kFilterHighShelfBoost = 7,
    kFilterHighShelfCut = 8,
};

enum TapFilterType : int32_t { kTapLPF, kTapBPF, kTapHPF, kTapPEAK, kTapLSHB, kTapLSHC, kTapHSHB, kTapHSHC };

enum FeedbackFilterType : int32_t { kFbSVFLP, kFbSVFBP, kFbSVFHP, kFbBiquadLP, kFbBiquadBP, kFbBiquadHP };

// No type has this number: the next type applied always sets its coefficients.
constexpr int32_t kNoFilterTypeApplied = 10;

enum LfoWave : int32_t { kWaveSine, kWaveSquare, kWaveTriangle, kWaveSaw, kWaveRandom, kWaveOff };

enum FeedbackMode : int32_t { kModePolyrepeat = 0, kModeMultiTap = 1, kModeMultiFB = 2 };

// What a tap's feedback reference points at (the per-tap signals are written by the audio code).
enum FeedbackSource : int32_t { kFeedbackSilent = 0, kFeedbackPre = 1, kFeedbackPost = 2 };

// The master feedback module's input: the summed MultiTap sources, or the selected tap's read.
enum MasterFeedbackSource : int32_t { kMasterFromMultiTapSum = 0, kMasterFromSelectedTap = 1 };

enum LfoOutput : int32_t { kLfoOut1 = 0, kLfoOut2 = 1 };

enum SvfOutput : int32_t { kSvfLow = 0, kSvfBand = 1, kSvfHigh = 2 };

// EnvelopeSource codes: 0 master input, 1..8 taps 1..8, 9 master output.
constexpr int32_t kEnvelopeFromInput = 0;
constexpr int32_t kEnvelopeFromOutput = 9;

// Timing mode engine values.
constexpr float kTimingTime = 0.0f;
constexpr float kTimingNote = 0.5f;
constexpr float kTimingSync = 1.0f;

// Work the audio thread does at its next block on behalf of another thread, so that state
// only the audio thread touches is never written from outside.
struct EngineRequests {
    SharedMask tapFilterReset;      // bit i: zero tap i's filter memories
    SharedMask tapFilterGainJump;   // bit i: tap i's smoothed filter gains jump to their targets
    SharedMask fadeRestart;         // bit i: tap i's delay-edit fade starts again (silence, then fade in)
    Shared<bool> feedbackSignalsReset{false};  // feedback signals, PRE/POST samples, SVF and biquad memories
    Shared<bool> feedbackBiquadReset{false};   // the master biquad's history only
    Shared<bool> lfoPhaseOffsetChanged{false}; // re-derive both LFO phases from the offset
    // The next pass-through block flushes the engine: set by setPanic(true) and by switching kOnOff
    // off; cleared by switching it on, by setPanic(false) and by the flushing block (an exchange).
    Shared<bool> flushPending{false};
};

struct EngineParams {
    // Master section.
    SharedFloat power;
    SharedFloat inputGainValue, outputGainValue;
    SharedFloat inputGain, outputGain, outputMix, wetGain, dryGain;
    MasterLanes masterTargets;  // [inputGain, wetGain, dryGain, reverbAmount]

    // Reverb.
    SharedFloat reverbOutMode, reverbType, reverbDamping, reverbAmount, reverbActive, reverbVariation;
    TapLanes tapReverbOn, tapReverbSend;
    TapLanes tapSendGains, tapKeepGains;

    // Tap chain.
    TapLanes tapOn, tapOnGains;
    Shared<bool> upperTapsActive{false};
    TapLanes tapGainValue, tapGains;
    TapLanes tapWidthValue, tapMid, tapSide, tapWidthDirect, tapWidthCross;
    TapLanes tapPanValue, tapBalanceLeft, tapBalanceRight, tapBalanceTargetLeft, tapBalanceTargetRight;
    TapLanes tapLink;
    SharedFloat tapTempoPadSwitch;

    // Tap filters.
    TapLanes tapFilterTypeValue;
    TapInts tapFilterTypeApplied;
    TapInts tapFilterCode;
    TapLanes tapCutoffValue, tapCutoff;  // cutoff in Hz
    TapLanes tapResoValue, tapFilterQ;
    TapLanes tapFilterGainValue, tapFilterGain, tapFilterRootGain;
    TapLanes tapFilterOn, tapFilterWet, tapFilterDry;

    // Cutoff modulation.
    TapLanes tapSourceValue, tapDepthValue, tapModDepth, tapLfoDepth, tapEnvDepth;
    TapLanes tapPhaseFilter;
    TapInts tapLfoSource;  // LfoOutput

    // Tap drive.
    TapLanes tapDriveOn, tapDrivePre, tapSaturationValue, tapDriveCurve;
    TapLanes tapDrivePreWet, tapDrivePreDry, tapDrivePostWet, tapDrivePostDry;

    // Master feedback module.
    SharedFloat feedbackGainValue;
    MasterLanes feedbackGains;
    SharedFloat feedbackPanLValue, feedbackPanRValue, feedbackLinkPanValue;
    MasterLanes feedbackPanMatrix;
    SharedFloat feedbackTypeValue;
    SharedInt feedbackFilterType;
    SharedInt feedbackSvfOutput;  // SvfOutput
    SharedFloat feedbackCutoffValue, feedbackCutoff;  // cutoff in Hz
    SharedFloat feedbackResoValue;
    MasterLanes feedbackFilterQ;
    SharedFloat feedbackSourceValue, feedbackDepthValue, feedbackModDepth, feedbackLfoDepth, feedbackEnvDepth;
    SharedFloat feedbackFilterOn;
    SharedFloat feedbackSaturationValue;
    MasterLanes feedbackDriveCurve;
    SharedFloat feedbackDriveOn;

    // LFO.
    SharedFloat modulationOn, waveValue;
    SharedInt lfoWaveChosen, lfoWave;  // LfoWave
    SharedFloat lfoNoteSync;
    SharedFloat lfoNumeratorValue, lfoDenominatorValue;
    SharedInt lfoNumeratorIndex, lfoDenominatorIndex;
    SharedFloat lfoRateValue, lfoRateFromNote, lfoFrequency, lfoPhaseStep;
    SharedFloat lfoPhaseValue, lfoPhaseOffset;
    SharedFloat lfoSongSync;

    // Envelope follower.
    SharedFloat envelopeSourceValue;
    SharedInt envelopeSource;
    SharedFloat envelopeSpeed, envelopeFastCoef, envelopeSlowCoef;

    // Tempo, notes and tap delays.
    SharedFloat timingMode, tempoValue, tempoBpm, lastHostTempo;
    SharedFloat noteValue;
    SharedInt noteDivisor;
    SharedFloat noteSamples, barSamples, wholeBarsFraction;
    SharedInt barsInLine, wholeBarsSamples;
    SharedFloat zoomCode;
    TapLanes tapDelay, tapDelayShown;
    TapInts tapDelaySamples, tapDelayNotes, tapDelayMs;

    // Feedback routing.
    TapLanes tapFeedbackAmount, tapToFeedback, tapFeedbackGains, tapFeedbackPost;
    SharedInt firstFeedbackTap;
    TapInts tapFeedbackSource;  // FeedbackSource: what tap i feeds back into its own line
    TapInts multiTapSource;     // FeedbackSource: what tap i adds to the MultiTap sum
    SharedInt masterFeedbackSource;  // MasterFeedbackSource
    SharedFloat feedbackMode;
    Shared<bool> multiFbActive{false};
    SharedFloat feedbackSelect, feedbackSelectKept;
    SharedInt feedbackSourceTap;
    SharedFloat feedbackActive;

    // The engine's frame: sample rate and line length the formulas use, and what blocks report back.
    SharedFloat sampleRate;
    SharedInt lineLength;
    Shared<bool> hasProcessed{false};
    SharedFloat meterMode;
    MasterLanes meterPeaks;  // input left, input right, output left, output right

    EngineRequests requests;
};

// The values a freshly built effect starts from, before its first preset is pushed.
void setConstructionValues(EngineParams& params);
