// Parameter values into engine values: switches, gains, width and balance, filters, drive,
// the master feedback module's filter, the LFO and the envelope follower.
#include <cmath>
#include <limits>

#include "model_fixture.h"
#include "model/param_tag.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class ParameterConversions : public ModelFixture {};

TEST_F(ParameterConversions, SwitchIsOnOnlyAboveOneHalf)
{
    // A mix of global, per-tap, feedback and reverb switches; kActiveRev0 + 3 is the reverb switch
    // of tap 3.
    const int32_t switches[] = {kOnOff,         kActiveMod,     kModeRev,    kTypeRev,       kActiveRev,
                                kTapTempoPad,   kPhaseFilter2,  kActiveFilter5, kPrePostDrv1, kActiveDrv7,
                                kActiveRev0 + 3, kOnOffTap6,    kLinkTap0,   kTapToFB4,      kActiveFilterFB,
                                kActiveDrvFB,   kActiveFB,      kVARiationRev};
    const struct {
        float value;
        float engineValue;
    } values[] = {{0.5f, 0.0f}, {0.50001f, 1.0f}, {0.7f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.3f, 0.0f},
                  {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (int32_t tag : switches) {
        for (const auto& v : values) {
            SCOPED_TRACE(testing::Message() << "tag " << tag << " value " << v.value);
            apply(tag, v.value);
            EXPECT_EQ(engineValue(tag), v.engineValue);
        }
    }
}

TEST_F(ParameterConversions, MasterGainsAreSquaredWithUnityAtOneHalf)
{
    apply(kInputGain, 0.5f);
    apply(kOutputGain, 0.5f);
    // The input gain of 0.5 gives unity; the output gain of 0.5 with a mix of 0.25 splits into wet
    // 0.25 and dry 0.75.
    apply(kOutputMix, 0.25f);
    apply(kAmtRev, 0.4f);
    EXPECT_FLOAT_EQ(engine.master.inputGain.load(), 1.0f);
    EXPECT_FLOAT_EQ(engine.master.wetGain.load(), 0.25f);
    EXPECT_FLOAT_EQ(engine.master.dryGain.load(), 0.75f);
    const float lanes[] = {1.0f, 0.25f, 0.75f, 0.4f};
    for (int lane = 0; lane < 4; ++lane)
        EXPECT_FLOAT_EQ(engine.master.masterTargets.load(lane), lanes[lane]) << lane;

    // Output gain 1.0 gives a factor of 4, which is (2 * 1.0)^2, so wet = 0.25 * 4 = 1 and dry =
    // 0.75 * 4 = 3.
    apply(kOutputGain, 1.0f);  // +12 dB
    EXPECT_FLOAT_EQ(engine.master.wetGain.load(), 1.0f);
    EXPECT_FLOAT_EQ(engine.master.dryGain.load(), 3.0f);
    // The engine values stay the knob values; only the master gain fields carry the squared
    // result.
    EXPECT_EQ(engineValue(kOutputGain), 1.0f);
    EXPECT_EQ(engineValue(kOutputMix), 0.25f);
}

TEST_F(ParameterConversions, WidthCurveCharacteristicPoints)
{
    const struct {
        float width;
        float direct;
        float cross;
    } points[] = {{0.0f, -1.494075f, 2.496449f}, {0.125f, 0.0f, 2.0f}, {0.875f, 2.0f, 0.0f},
                  {1.0f, 2.496449f, -1.494075f}, {0.25f, 0.3333333f, 1.6666667f}};
    // Direct and cross weights swap ends across the range: at 0.125 the direct weight is 0 and the
    // cross weight is 2, and at 0.875 the reverse. At 0.25 the pair still sums to 2.
    for (const auto& p : points) {
        SCOPED_TRACE(p.width);
        apply(kWidthTap1, p.width);
        EXPECT_NEAR(engine.tapChain.tapWidthDirect.load(1), p.direct, 1e-5f);
        EXPECT_NEAR(engine.tapChain.tapWidthCross.load(1), p.cross, 1e-5f);
    }
    apply(kWidthTap1, 0.5f);  // exactly mono, no rounding residue
    EXPECT_EQ(engine.tapChain.tapMid.load(1), 1.0f);
    EXPECT_EQ(engine.tapChain.tapSide.load(1), 0.0f);
    EXPECT_EQ(engine.tapChain.tapWidthDirect.load(1), 1.0f);
    EXPECT_EQ(engine.tapChain.tapWidthCross.load(1), 1.0f);

    // Above the range the tap keeps its width; the value is kept as passed.
    apply(kWidthTap1, 0.125f);
    // The 1.5 is applied right after 0.125, so a direct weight still at 0 shows that the weights
    // were left alone.
    apply(kWidthTap1, 1.5f);
    EXPECT_NEAR(engine.tapChain.tapWidthDirect.load(1), 0.0f, 1e-5f);
    EXPECT_EQ(engineValue(kWidthTap1), 1.5f);
}

TEST_F(ParameterConversions, BalanceAttenuatesOneSideOnly)
{
    const struct {
        float pan;
        float left;
        float right;
    } cases[] = {{0.25f, 1.0f, 0.5f}, {0.75f, 0.5f, 1.0f}, {0.5f, 1.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 1.0f}};
    // Only the side the pan moves away from is attenuated: a pan of 0.25 keeps the left at 1 and
    // halves the right. The target balances are always half the balances.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pan);
        apply(kPanTap6, c.pan);
        EXPECT_FLOAT_EQ(engine.tapChain.tapBalanceLeft.load(6), c.left);
        EXPECT_FLOAT_EQ(engine.tapChain.tapBalanceRight.load(6), c.right);
        EXPECT_FLOAT_EQ(engine.tapChain.tapBalanceTargetLeft.load(6), 0.5f * c.left);
        EXPECT_FLOAT_EQ(engine.tapChain.tapBalanceTargetRight.load(6), 0.5f * c.right);
    }
}

// Type knob value of a tap filter type 0..7.
float filterType(int type)
{
    // Maps type index 0..7 onto the knob, so type 7 is 1.0.
    return static_cast<float>(type) / 7.0f;
}

TEST_F(ParameterConversions, FilterTypeSetsCodeResonanceAndGain)
{
    const struct {
        int type;
        float reso;
        float gain;
        int32_t code;
        float q;
        float filterGain;
    } cases[] = {
        {kTapLPF, 0.0f, 1.0f, kFilterLowpass, 0.7079458f, 0.0f},  // low-pass has no gain of its own
        {kTapLPF, 1.0f, 1.0f, kFilterLowpass, 15.848932f, 0.0f},
        {kTapBPF, 1.0f, 1.0f, kFilterBandpass, 100.0f, 7.943282f},
        {kTapHPF, 0.5f, 0.0f, kFilterHighpass, 3.3496544f, 0.12589254f},  // keeps the gain it had
        {kTapPEAK, 1.0f, 0.25f, kFilterPeakCut, 100.0f, 2.8183829f},
        {kTapPEAK, 1.0f, 0.75f, kFilterPeakBoost, 100.0f, 2.8183829f},
        {kTapLSHB, 0.0f, 0.0f, kFilterLowShelfBoost, 0.7079458f, 0.12589254f},
        {kTapLSHC, 0.0f, 0.0f, kFilterLowShelfCut, 0.7079458f, 7.943282f},
        {kTapHSHB, 1.0f, 1.0f, kFilterHighShelfBoost, 15.848932f, 7.943282f},
        {kTapHSHC, 1.0f, 1.0f, kFilterHighShelfCut, 15.848932f, 0.12589254f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Resonance and gain are applied before the type, so each case checks what the type change
        // derives from the values already set.
        apply(kResoBandFilter3, c.reso);
        apply(kGainFilter3, c.gain);
        apply(kTypeFilter3, filterType(c.type));
        EXPECT_EQ(engine.tapFilter.tapFilterCode.load(3), c.code);
        EXPECT_NEAR(engine.tapFilter.tapFilterQ.load(3), c.q, c.q * 1e-5f);
        EXPECT_NEAR(engine.tapFilter.tapFilterGain.load(3), c.filterGain, c.filterGain * 1e-5f);
        // The root gain must always equal sqrt(2 * gain), whatever the filter code.
        EXPECT_FLOAT_EQ(engine.tapFilter.tapFilterRootGain.load(3),
                        std::sqrt(2.0f * engine.tapFilter.tapFilterGain.load(3)));
    }
}

TEST_F(ParameterConversions, PeakGainCrossingOneHalfSwitchesCutAndBoostAndKeepsItsResonance)
{
    apply(kResoBandFilter0, 1.0f);
    apply(kTypeFilter0, filterType(kTapPEAK));
    const struct {
        float gain;
        int32_t code;
        float filterGain;
    } cases[] = {{0.25f, kFilterPeakCut, 2.8183829f},  {0.5f, kFilterPeakBoost, 1.0f},
                 {0.49f, kFilterPeakCut, 1.0423174f},   {1.0f, kFilterPeakBoost, 7.943282f},
                 {0.0f, kFilterPeakCut, 7.943282f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gain);
        apply(kGainFilter0, c.gain);
        EXPECT_EQ(engine.tapFilter.tapFilterCode.load(0), c.code);
        EXPECT_NEAR(engine.tapFilter.tapFilterGain.load(0), c.filterGain, 1e-5f);
        // Re-applying full resonance after each code flip must still give Q 100, so switching
        // between cut and boost keeps the resonance mapping.
        apply(kResoBandFilter0, 1.0f);
        EXPECT_NEAR(engine.tapFilter.tapFilterQ.load(0), 100.0f, 1e-3f);
    }
}

TEST_F(ParameterConversions, SameFilterTypeKeepsItsHistoryExceptDuringAPush)
{
    apply(kTypeFilter2, filterType(kTapBPF));
    // exchange(0) reads and clears the request mask, so each check sees only the requests made
    // since the last check. Filter 2 owns bit 1 << 2.
    EXPECT_EQ(engine.requests.tapFilterReset.exchange(0), 1u << 2);
    EXPECT_EQ(engine.requests.tapFilterGainJump.exchange(0), 1u << 2);

    apply(kTypeFilter2, filterType(kTapBPF));
    // Repeating the same type outside a push asks for no reset, so the filter keeps its history.
    EXPECT_EQ(engine.requests.tapFilterReset.exchange(0), 0u);
    EXPECT_EQ(engine.requests.tapFilterGainJump.exchange(0), 1u << 2) << "a type change never glides";

    push({{kTypeFilter2, filterType(kTapBPF)}});
    // During a preset push the same type resets the filter anyway.
    EXPECT_EQ(engine.requests.tapFilterReset.exchange(0), 1u << 2);
    engine.requests.tapFilterGainJump.exchange(0);

    // A gain change glides: no jump.
    apply(kGainFilter2, 0.8f);
    EXPECT_EQ(engine.requests.tapFilterGainJump.exchange(0), 0u);
}

TEST_F(ParameterConversions, FilterSwitchClearsTheFilterAndSetsItsWeights)
{
    // On means fully wet with a reset of filter 6. Off means fully dry, and no reset is checked.
    apply(kActiveFilter6, 1.0f);
    EXPECT_EQ(engine.tapFilter.tapFilterWet.load(6), 1.0f);
    EXPECT_EQ(engine.tapFilter.tapFilterDry.load(6), 0.0f);
    EXPECT_EQ(engine.requests.tapFilterReset.exchange(0), 1u << 6);
    apply(kActiveFilter6, 0.0f);
    EXPECT_EQ(engine.tapFilter.tapFilterWet.load(6), 0.0f);
    EXPECT_EQ(engine.tapFilter.tapFilterDry.load(6), 1.0f);
}

TEST_F(ParameterConversions, CutoffSpansTwentyHertzToTwentyKilohertz)
{
    const struct {
        float value;
        float hz;
    } cases[] = {{0.0f, 20.0f}, {0.5f, 632.4555f}, {1.0f, 20000.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        apply(kCutFilter4, c.value);
        apply(kCutFilterFB, c.value);
        EXPECT_NEAR(engine.tapFilter.tapCutoff.load(4), c.hz, c.hz * 1e-5f);
        EXPECT_NEAR(engine.feedbackModule.feedbackCutoff.load(), c.hz, c.hz * 1e-5f);
    }
}

TEST_F(ParameterConversions, CutoffModulationSplitsDepthBetweenLfoAndEnvelope)
{
    // Depth is scaled to -1..1 around 0.5, then split by the source: the LFO gets (1 - 0.25) and
    // the envelope gets 0.25. A depth of 1.0 therefore gives 0.75 and 0.25.
    apply(kSourceFilter5, 0.25f);
    apply(kDepthFilter5, 1.0f);
    EXPECT_FLOAT_EQ(engine.tapFilter.tapLfoDepth.load(5), 0.75f);
    EXPECT_FLOAT_EQ(engine.tapFilter.tapEnvDepth.load(5), 0.25f);
    apply(kDepthFilter5, 0.0f);
    EXPECT_FLOAT_EQ(engine.tapFilter.tapLfoDepth.load(5), -0.75f);
    EXPECT_FLOAT_EQ(engine.tapFilter.tapEnvDepth.load(5), -0.25f);
    apply(kDepthFilter5, 0.5f);  // no modulation
    EXPECT_EQ(engine.tapFilter.tapLfoDepth.load(5), 0.0f);
    EXPECT_EQ(engine.tapFilter.tapEnvDepth.load(5), 0.0f);

    // The phase switch picks which of the two LFO outputs drives the cutoff of filter 5.
    apply(kPhaseFilter5, 1.0f);
    EXPECT_EQ(engine.tapFilter.tapLfoSource.load(5), kLfoOut2);
    apply(kPhaseFilter5, 0.0f);
    EXPECT_EQ(engine.tapFilter.tapLfoSource.load(5), kLfoOut1);
}

TEST_F(ParameterConversions, DriveCurveAndStageWeights)
{
    const struct {
        float saturation;
        float curve;
    } curves[] = {{0.0f, 100.0f}, {0.25f, 10.0f}, {0.5f, 1.0f}, {0.75f, 0.31622776f}, {1.0f, 0.1f}};
    for (const auto& c : curves) {
        SCOPED_TRACE(c.saturation);
        apply(kSaturationDrv2, c.saturation);
        apply(kSaturationDrvFB, c.saturation);
        EXPECT_NEAR(engine.tapDrive.tapDriveCurve.load(2), c.curve, c.curve * 1e-5f);
        // The feedback module's drive curve is checked in lane 3 of its four lanes.
        EXPECT_NEAR(engine.feedbackModule.feedbackDriveCurve.load(3), c.curve, c.curve * 1e-5f);
    }

    const struct {
        float on;
        float pre;
        float weights[4];  // pre wet, pre dry, post wet, post dry
    } stages[] = {{0.0f, 1.0f, {0, 1, 0, 1}}, {0.0f, 0.0f, {0, 1, 0, 1}}, {1.0f, 1.0f, {1, 0, 0, 1}},
                  {1.0f, 0.0f, {0, 1, 1, 0}}};
    for (const auto& s : stages) {
        SCOPED_TRACE(testing::Message() << "on " << s.on << " pre " << s.pre);
        apply(kActiveDrv2, s.on);
        apply(kPrePostDrv2, s.pre);
        EXPECT_EQ(engine.tapDrive.tapDrivePreWet.load(2), s.weights[0]);
        EXPECT_EQ(engine.tapDrive.tapDrivePreDry.load(2), s.weights[1]);
        EXPECT_EQ(engine.tapDrive.tapDrivePostWet.load(2), s.weights[2]);
        EXPECT_EQ(engine.tapDrive.tapDrivePostDry.load(2), s.weights[3]);
    }
}

TEST_F(ParameterConversions, ReverbSendsOnlyFromTapsWhileTheReverbIsOnTheTaps)
{
    apply(kActiveRev0 + 2, 1.0f);
    apply(kDryWetRev2, 0.3f);
    apply(kActiveRev, 1.0f);
    apply(kModeRev, 0.0f);
    EXPECT_FLOAT_EQ(engine.reverb.tapSendGains.load(2), 0.3f);
    EXPECT_FLOAT_EQ(engine.reverb.tapKeepGains.load(2), 0.7f);
    // Tap 1 never had its reverb switched on, so it sends nothing and keeps its whole signal.
    EXPECT_EQ(engine.reverb.tapSendGains.load(1), 0.0f);
    EXPECT_EQ(engine.reverb.tapKeepGains.load(1), 1.0f);

    apply(kModeRev, 1.0f);  // the reverb on the output
    // With the reverb on the output, no tap sends, even a tap whose send is switched on.
    EXPECT_EQ(engine.reverb.tapSendGains.load(2), 0.0f);
    EXPECT_EQ(engine.reverb.tapKeepGains.load(2), 1.0f);
    apply(kModeRev, 0.0f);
    apply(kActiveRev, 0.0f);
    EXPECT_EQ(engine.reverb.tapSendGains.load(2), 0.0f);
    EXPECT_EQ(engine.reverb.tapKeepGains.load(2), 1.0f);
}

TEST_F(ParameterConversions, ReverbSetUpFollowsTypeVariationAndSwitch)
{
    apply(kTypeRev, 1.0f);
    apply(kVARiationRev, 1.0f);
    apply(kActiveRev, 1.0f);
    apply(kDampRev, 0.4f);
    // Type, variation and switch each cause one reverb setup, and damping causes only a damping
    // update. The counts are exact because the recording host starts at zero.
    EXPECT_EQ(host.reverbSetups, 3);
    EXPECT_EQ(host.dampingSetups, 1);
    EXPECT_EQ(engineValue(kDampRev), 0.4f);
}

TEST_F(ParameterConversions, FeedbackFilterTypeAlwaysSilencesTheFeedbackSignals)
{
    const struct {
        float value;
        int32_t type;
        float resoOne;  // the filter's Q at full resonance
    } cases[] = {{0.0f, kFbSVFLP, 0.2512f},           {0.2f, kFbSVFBP, 0.2512f},
                 {0.4f, kFbSVFHP, 0.2512f},           {0.6f, kFbBiquadLP, 3.9810717f},
                 {0.8f, kFbBiquadBP, 15.848932f},     {1.0f, kFbBiquadHP, 3.9810717f},
                 {1.0f, kFbBiquadHP, 3.9810717f}};  // the same type again
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        apply(kResoBandFilterFB, 1.0f);
        // The flag is cleared first so the check sees only what the type change itself requested.
        engine.requests.feedbackSignalsReset.exchange(false);
        apply(kTypeFilterFB, c.value);
        // The request is made on every type change, including the repeat of the same type in the
        // last case.
        EXPECT_TRUE(engine.requests.feedbackSignalsReset.exchange(false));
        EXPECT_EQ(engine.feedbackModule.feedbackFilterType.load(), c.type);
        // Q lane 0 is read at full resonance; each type has its own value.
        EXPECT_NEAR(engine.feedbackModule.feedbackFilterQ.load(0), c.resoOne, 1e-4f);
        if (c.type <= kFbSVFHP) {
            const SvfOutput output = c.type == kFbSVFLP ? kSvfLow : (c.type == kFbSVFBP ? kSvfBand : kSvfHigh);
            EXPECT_EQ(engine.feedbackModule.feedbackSvfOutput.load(), output);
        }
    }
    apply(kTypeFilterFB, 0.0f);
    apply(kResoBandFilterFB, 0.0f);
    // With the SVF low-pass at zero resonance, Q lane 2 holds 2.0.
    EXPECT_NEAR(engine.feedbackModule.feedbackFilterQ.load(2), 2.0f, 1e-5f);

    apply(kActiveFilterFB, 1.0f);
    EXPECT_TRUE(engine.requests.feedbackBiquadReset.exchange(false));
}

TEST_F(ParameterConversions, FeedbackModuleGainPanAndModulation)
{
    apply(kGainFB, 0.6f);
    apply(kPanLFB, 0.25f);
    apply(kPanRFB, 1.0f);
    // The lanes are (1 - panL, 1 - panR, panL, panR): with panL 0.25 and panR 1.0 this gives 0.75,
    // 0, 0.25, 1.
    const float matrix[] = {0.75f, 0.0f, 0.25f, 1.0f};
    for (int lane = 0; lane < 4; ++lane) {
        EXPECT_FLOAT_EQ(engine.feedbackModule.feedbackGains.load(lane), 0.6f);
        EXPECT_FLOAT_EQ(engine.feedbackModule.feedbackPanMatrix.load(lane), matrix[lane]) << lane;
    }
    apply(kSourceFilterFB, 1.0f);
    apply(kDepthFilterFB, 0.75f);
    // A source of 1.0 gives all the depth to the envelope: (2 * 0.75 - 1) = 0.5, and the LFO gets
    // none.
    EXPECT_FLOAT_EQ(engine.feedbackModule.feedbackLfoDepth.load(), 0.0f);
    EXPECT_FLOAT_EQ(engine.feedbackModule.feedbackEnvDepth.load(), 0.5f);
}

TEST_F(ParameterConversions, LfoRateFromTheKnob)
{
    const struct {
        float value;
        float hz;
    } cases[] = {{0.0f, 0.01f}, {0.5f, 3.0f}, {1.0f, 15.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        apply(kFreqMod, c.value);
        EXPECT_NEAR(engine.lfo.lfoFrequency.load(), c.hz, 1e-5f);
        // The per-sample phase step is 2 pi f / 44100, the rate this fixture expects without
        // calling setSampleRate.
        EXPECT_NEAR(engine.lfo.lfoPhaseStep.load(), c.hz * 2.0 * kPi / 44100.0, 1e-9);
        EXPECT_EQ(engineValue(kFreqMod), c.value);
    }
}

TEST_F(ParameterConversions, WaveChosenWhileModulationIsOffStartsWhenSwitchedOn)
{
    apply(kActiveMod, 0.0f);
    apply(kWaveMod, 0.5f);
    // A wave chosen while modulation is off is kept as the chosen wave, while the running wave
    // stays off.
    EXPECT_EQ(engine.lfo.lfoWaveChosen.load(), kWaveTriangle);
    EXPECT_EQ(engine.lfo.lfoWave.load(), kWaveOff);
    apply(kActiveMod, 1.0f);
    EXPECT_EQ(engine.lfo.lfoWave.load(), kWaveTriangle);
    apply(kWaveMod, 1.0f);
    EXPECT_EQ(engine.lfo.lfoWave.load(), kWaveRandom);
    EXPECT_EQ(engineValue(kWaveMod), 1.0f);
}

TEST_F(ParameterConversions, NoteSyncDerivesTheRateFromTheNoteRatio)
{
    apply(kNumMod, 0.3f);     // numerator index 1: 2
    apply(kDenomMod, 0.25f);  // denominator index 3: 4
    EXPECT_EQ(engineValue(kNumMod), 0.25f);
    EXPECT_EQ(engineValue(kDenomMod), 0.25f);
    // The note rate keeps its prior value of 10 because note sync is off.
    EXPECT_EQ(engine.lfo.lfoRateFromNote.load(), 10.0f) << "no note rate while note sync is off";

    const int displaysBefore = host.modFreqDisplayUpdates;
    apply(kSyncMod, 1.0f);
    // 2/4 of a bar at 120 BPM repeats once per second.
    EXPECT_NEAR(engine.lfo.lfoFrequency.load(), 1.0f, 1e-5f);
    // The knob is rewritten to show the derived 1 Hz rate: log(2)/log(16), which is 0.25.
    EXPECT_NEAR(engineValue(kFreqMod), std::log(2.0) / std::log(16.0), 1e-6);
    EXPECT_EQ(engineValue(kFreqModProcess), engineValue(kFreqMod));
    EXPECT_GT(host.modFreqDisplayUpdates, displaysBefore);
    // The editor gets the snapped numerator and denominator values, not the values passed.
    EXPECT_TRUE(host.notified(kNumMod, 0.25f));
    EXPECT_TRUE(host.notified(kDenomMod, 0.25f));

    // Rates above 15 Hz stop there.
    apply(kNumMod, 0.0f);
    apply(kDenomMod, 1.0f);  // 1/96 of a bar: 48 Hz
    EXPECT_NEAR(engine.lfo.lfoFrequency.load(), 15.0f, 1e-4f);
}

TEST_F(ParameterConversions, RateSetByHandEndsNoteSyncAndSongSync)
{
    apply(kSyncMod, 1.0f);
    apply(kSynchroMod, 1.0f);
    EXPECT_EQ(engineValue(kSynchroMod), 1.0f);

    // Re-applying the exact derived rate counts as no change by hand, so both syncs stay on.
    apply(kFreqMod, engineValue(kFreqMod));  // the derived rate itself keeps both
    EXPECT_EQ(engineValue(kSyncMod), 1.0f);
    EXPECT_EQ(engineValue(kSynchroMod), 1.0f);

    host.notifications.clear();
    apply(kFreqMod, 0.3f);
    EXPECT_EQ(engineValue(kSyncMod), 0.0f);
    EXPECT_EQ(engineValue(kSynchroMod), 0.0f);
    // Clearing the syncs is also reported to the editor.
    EXPECT_TRUE(host.notified(kSyncMod, 0.0f));
    EXPECT_TRUE(host.notified(kSynchroMod, 0.0f));

    apply(kSynchroMod, 1.0f);  // song sync needs note sync
    EXPECT_EQ(engineValue(kSynchroMod), 0.0f);
}

TEST_F(ParameterConversions, PhaseSetsHalfTheAngleBetweenTheLfoOutputs)
{
    const struct {
        float value;
        double offset;
    } cases[] = {{0.0f, -kPi / 2}, {0.5f, 0.0}, {1.0f, kPi / 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        apply(kPhaseMod, c.value);
        EXPECT_NEAR(engine.lfo.lfoPhaseOffset.load(), c.offset, 1e-6);
        // Every phase apply flags the offset as changed, so the audio side picks it up.
        EXPECT_TRUE(engine.requests.lfoPhaseOffsetChanged.exchange(false));
    }
}

TEST_F(ParameterConversions, EnvelopeSourceAndSpeed)
{
    const struct {
        float value;
        float engineValue;
        int32_t source;
    } sources[] = {{0.0f, 0.0f, 0}, {0.5f, 5.0f / 9.0f, 5}, {0.1f, 1.0f / 9.0f, 1}, {1.0f, 1.0f, 9}};
    for (const auto& s : sources) {
        SCOPED_TRACE(s.value);
        apply(kSourceMod, s.value);
        EXPECT_FLOAT_EQ(engineValue(kSourceMod), s.engineValue);
        EXPECT_EQ(engine.envelope.envelopeSource.load(), s.source);
    }

    // The follower's time constant t, recovered from its coefficient sqrt(2)^(1/(t fs)) - 1.
    const struct {
        float value;
        double seconds;
    } speeds[] = {{0.0f, 0.001024}, {1.0f, 1.0}};
    for (const auto& s : speeds) {
        SCOPED_TRACE(s.value);
        apply(kSpeedMod, s.value);
        const double fast = engine.envelope.envelopeFastCoef.load();
        const double slow = engine.envelope.envelopeSlowCoef.load();
        // Solving c = sqrt(2)^(1/(t fs)) - 1 for t gives t = 0.5 / (fs log2(1 + c)). With fs =
        // 44100, speed 0 gives about 1 ms and speed 1 gives 1 s.
        EXPECT_NEAR(0.5 / (44100.0 * std::log2(1.0 + fast)), s.seconds, s.seconds * 1e-3);
        // The slow coefficient gives the same t only with ten times the rate, so the slow follower
        // is ten times slower than the fast one.
        EXPECT_NEAR(0.5 / (441000.0 * std::log2(1.0 + slow)), s.seconds, s.seconds * 1e-3);
    }
}

TEST_F(ParameterConversions, PowerOffAsksForAFlush)
{
    // Power off raises the flush request, and power on clears it.
    apply(kOnOff, 0.0f);
    EXPECT_TRUE(engine.requests.flushPending.load());
    apply(kOnOff, 1.0f);
    EXPECT_FALSE(engine.requests.flushPending.load());
}

}  // namespace
