// The host's value texts, made from engine values: every case the texts must get right, values
// outside their range, and the room the host's buffer gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>

#include "midi_effect_fixture.h"
#include "model/param_tag.h"
#include "texts/parameter_display.h"

namespace {

// Engine values as a test sets them, at 44100 Hz with the line of that rate.
class FakeEngineValues final : public ParameterDisplaySource {
public:
    // Any tag the test did not set reads 0, so a text that reads a second tag sees 0 unless the
    // case gives otherTag.
    float engineValue(int32_t tag) override
    {
        const auto found = values.find(tag);
        return found == values.end() ? 0.0f : found->second;
    }
    void formatDelayMs(float fraction, char* text, int16_t decimals) override
    {
        // A line of 352800 samples at 44100 Hz is 8 seconds, so a fraction of 0.125 reads 1000 ms
        // and 1.0 reads 8000 ms.
        formatDelayMilliseconds(fraction, 352800.0f, 44100.0f, text, decimals);
    }
    void formatGainDb(float gain, char* text, int16_t decimals) override
    {
        formatGainDecibels(gain, text, decimals);
    }

    // Engine values keyed by tag, filled per case by expectTexts or for every tag by the buffer
    // test.
    std::map<int32_t, float> values;
};

// One expectation: the text for tag index when its engine value is e, optionally with a second tag
// set.
struct DisplayCase {
    int32_t index;
    float e;
    const char* expected;
    int32_t otherTag = -1;  // a second engine value the text reads
    float other = 0.0f;
};

// The buffer is pre-filled with 'x' so an empty expected text passes only when the writer actually
// stores a terminator at the start.
std::string display(FakeEngineValues& values, int32_t index)
{
    // kDisplayTextLength characters plus the terminator, which is the room the host gives.
    char text[kDisplayTextLength + 1];
    std::memset(text, 'x', sizeof text);
    writeParameterDisplay(index, values, text);
    return text;
}

void expectTexts(std::initializer_list<DisplayCase> cases)
{
    // Each case gets a fresh FakeEngineValues, so values set by one case never leak into the next.
    for (const DisplayCase& c : cases) {
        FakeEngineValues values;
        values.values[c.index] = c.e;
        if (c.otherTag >= 0)
            values.values[c.otherTag] = c.other;
        EXPECT_EQ(display(values, c.index), c.expected) << "index " << c.index << ", e = " << c.e;
    }
}

// For these switches, 0.5 reads OFF and 0.51 reads ON, so ON starts just above one half.
// kSynchroMod and kLinkPanFB are the exceptions and switch on any non-zero value.
TEST(ParameterDisplay, Switches)
{
    expectTexts({
        {kOnOff, 1.0f, "ON"},           {kOnOff, 0.5f, "OFF"},           {kActiveMod, 0.51f, "ON"},
        {kActiveRev, 0.0f, "OFF"},      {kActiveFilter3, 1.0f, "ON"},    {kActiveDrv7, 1.0f, "ON"},
        {kActiveRev0, 1.0f, "ON"},      {kOnOffTap5, 0.0f, "OFF"},       {kActiveFilterFB, 1.0f, "ON"},
        {kActiveDrvFB, 1.0f, "ON"},     {kActiveFB, 0.0f, "OFF"},        {kModeRev, 1.0f, "OUT"},
        {kModeRev, 0.0f, "TAP"},        {kTypeRev, 1.0f, "PLATE"},       {kTypeRev, 0.0f, "SPRING"},
        {kTapTempoPad, 1.0f, "Tempo"},  {kTapTempoPad, 0.0f, "Tap"},     {kAmtPostTap2, 1.0f, "Post"},
        {kAmtPostTap2, 0.0f, "Pre"},    {kPhaseFilter6, 1.0f, "NEG"},    {kPhaseFilter6, 0.0f, "POS"},
        {kPrePostDrv1, 1.0f, "PRE"},    {kPrePostDrv1, 0.0f, "POST"},    {kLinkTap4, 1.0f, "LINK"},
        {kLinkTap4, 0.0f, "NoLINK"},    {kTapToFB0, 1.0f, "ToFB"},       {kTapToFB7, 0.0f, "OFF"},
        {kVARiationRev, 1.0f, "REFINED"}, {kVARiationRev, 0.0f, "LEGACY"},
        // These two test for exactly zero.
        {kSynchroMod, 0.0f, "OFF"},     {kSynchroMod, 0.01f, "ON"},      {kLinkPanFB, 0.0f, "NoLink"},
        {kLinkPanFB, 0.3f, "Link"},
    });
}

// kZoomDelay takes codes rather than fractions: 0 to 5 are millisecond spans, 6 is one beat, 7 to
// 17 are 1 to 11 bars, and 18 reads 8000 ms again. kSelectFB names a tap only while kModeFB is 0;
// in the other modes it reads "Tap -".
TEST(ParameterDisplay, Choices)
{
    expectTexts({
        {kTimeTempoSync, 0.0f, "Time"},   {kTimeTempoSync, 0.5f, "Tempo"}, {kTimeTempoSync, 1.0f, "Sync"},
        {kCurrentNote, 0.0625f, "1"},     {kCurrentNote, 0.07f, "1T"},     {kCurrentNote, 0.5f, "8T"},
        {kCurrentNote, 0.9375f, "128"},   {kCurrentNote, 1.0f, "128T"},
        {kZoomDelay, 0.0f, "100 ms"},     {kZoomDelay, 5.0f, "8000 ms"},   {kZoomDelay, 6.0f, "1 beat"},
        {kZoomDelay, 7.0f, "1 bar"},      {kZoomDelay, 17.0f, "11 bars"},  {kZoomDelay, 18.0f, "8000 ms"},
        {kNumMod, 0.0f, "Num 1"},         {kNumMod, 1.0f, "Num 8"},        {kDenomMod, 0.0f, "Denom 1"},
        {kDenomMod, 1.0f, "Denom 96"},    {kDenomMod, 0.5f, "Denom 12"},
        {kSourceMod, 0.0f, "In"},         {kSourceMod, 1.0f / 9.0f, "Tap1"}, {kSourceMod, 1.0f, "Out"},
        {kWaveMod, 0.0f, "Sin"},          {kWaveMod, 0.25f, "Sqr"},        {kWaveMod, 1.0f, "Rnd"},
        {kTypeFilter0, 0.0f, "LPF"},      {kTypeFilter5, 3.0f / 7.0f, "PEAK"}, {kTypeFilter7, 1.0f, "HSHC"},
        {kTypeFilterFB, 0.0f, "SVFLP"},   {kTypeFilterFB, 1.0f, "BiquadHP"},
        {kModeFB, 0.0f, "Polyrepeat"},    {kModeFB, 1.0f, "MultiTap"},     {kModeFB, 2.0f, "MultiFB"},
        {kSelectFB, 0.125f, "Tap 1", kModeFB, 0.0f}, {kSelectFB, 1.0f, "Tap 8", kModeFB, 0.0f},
        {kSelectFB, 0.5f, "Tap -", kModeFB, 1.0f},   {kSelectFB, 1.0f, "Tap -", kModeFB, 2.0f},
    });
}

// Mix pairs read left<>right from e: 0.25 gives "75<>25". A value within 0.01 of either end shows
// the end pair, while exactly 0.01 already reads "99<>1". Some percentages stop at 100 (kDampRev
// 1.5) and others do not (kResoBandFilter1 1.5 reads 150.0). Depth maps 0..1 onto -100..100.
TEST(ParameterDisplay, PairsAndPercentages)
{
    expectTexts({
        {kOutputMix, 0.0f, "100<>0"},   {kOutputMix, 0.0099f, "100<>0"}, {kOutputMix, 0.01f, "99<>1"},
        {kOutputMix, 0.5f, "50<>50"},   {kOutputMix, 0.9901f, "0<>100"}, {kOutputMix, 1.0f, "0<>100"},
        {kAmtRev, 0.25f, "75<>25"},     {kPanTap3, 1.0f, "0<>100"},      {kSourceFilter2, 0.0f, "100<>0"},
        {kDryWetRev5, 0.5f, "50<>50"},  {kPanRFB, 1.0f, "0<>100"},       {kPanLFB, 0.0f, "100<>0"},
        {kSourceFilterFB, 0.5f, "50<>50"},
        {kDampRev, 1.0f, "100.0"},      {kDampRev, 1.5f, "100.0"},       {kAmtTap0, 0.25f, "25.0"},
        {kResoBandFilter1, 1.5f, "150.0"}, {kSaturationDrv2, 0.5f, "50.0"}, {kGainFB, 0.333f, "33.3"},
        {kResoBandFilterFB, 1.0f, "100.0"}, {kSaturationDrvFB, 0.0f, "0.0"},
        {kDepthFilter0, 0.0f, "-100.0"}, {kDepthFilter0, 0.5f, "0.0"},   {kDepthFilter0, 1.0f, "100.0"},
        {kDepthFilterFB, 2.0f, "100.0"},
    });
}

// The width text comes from the tap's side factor, not the width's own engine value: kWidthTap3 at
// 0.5 reads -100.0 or 0.0 depending on kSideTap3. The factor is shown times 100 and snapped to
// marks, so 1.995262 reads 200.0 and 0.0049 reads 0.0.
TEST(ParameterDisplay, WidthsShowTheTapsSideFactorSnappedToItsMarks)
{
    expectTexts({
        {kWidthTap0, 0.0f, "-200.0", kSideTap0, -1.995262f},
        {kWidthTap3, 0.5f, "-100.0", kSideTap3, -1.0f},
        {kWidthTap3, 0.5f, "0.0", kSideTap3, 0.0049f},
        {kWidthTap7, 0.9f, "100.0", kSideTap7, 1.0f},
        {kWidthTap7, 0.9f, "150.0", kSideTap7, 1.5f},
        {kWidthTap7, 1.0f, "200.0", kSideTap7, 1.995262f},
        {kWidthTap1, 0.0f, "50.0", kSideTap1, 0.5f},
    });
}

// Tempo is linear from 30 to 350: 30 + 0.28125 × 320 = 120. Cutoff is geometric from 20 to 20000,
// so 0.5 gives sqrt(20 × 20000) ≈ 632. Numbers like "30.00" and "120.0" fill five characters.
// Delay 0.0001 × 8000 ms = 0.8 ms, which reads 1.
TEST(ParameterDisplay, Numbers)
{
    expectTexts({
        {kInputGain, 0.0f, "-100.0"},  {kInputGain, 0.004f, "-100.0"}, {kInputGain, 0.5f, "0.0"},
        {kInputGain, 1.0f, "12.0"},    {kOutputGain, 0.1f, "-27.9"},   {kGainTap6, 0.5f, "0.0"},
        {kGainFilter0, 0.0f, "-18.0"}, {kGainFilter0, 0.5f, "0.000"},  {kGainFilter7, 1.0f, "18.00"},
        {kCurrentTempo, 0.0f, "30.00"}, {kCurrentTempo, 0.28125f, "120.0"}, {kCurrentTempo, 1.0f, "350.0"},
        {kCutFilter0, 0.0f, "20"},     {kCutFilter0, 0.5f, "632"},     {kCutFilter0, 1.0f, "20000"},
        {kCutFilterFB, 1.0f, "20000"},
        {kSpeedMod, 0.0f, "1"},        {kSpeedMod, 1.0f, "1000"},
        {kPhaseMod, 0.0f, "-90.0"},    {kPhaseMod, 0.5f, "0.000"},     {kPhaseMod, 1.0f, "90.00"},
        {kFreqMod, 0.0f, "0.00"},      {kFreqMod, 0.5f, "3.00"},       {kFreqMod, 1.0f, "15.0"},
        {kDelayTimeTap0, 0.0f, "0"},   {kDelayTimeTap0, 0.125f, "1000"}, {kDelayTimeTap4, 0.5f, "4000"},
        {kDelayTimeTap7, 1.0f, "8000"}, {kDelayTimeTap7, 0.0001f, "1"},
    });
}

TEST(ParameterDisplay, NoTextForTheLfoSyncSwitchOrTagsOutsideTheParameters)
{
    // kSyncMod has no text, and neither do tags below 0 or from kNumParams up.
    expectTexts({{kSyncMod, 1.0f, ""}, {kNumParams, 1.0f, ""}, {-1, 1.0f, ""}, {kMIDIEvents, 1.0f, ""}});
}

TEST(ParameterDisplay, EngineValuesOutsideTheirRangeNameNoChoice)
{
    expectTexts({
        {kNumMod, 2.0f, ""},       {kNumMod, -1.0f, ""},      {kDenomMod, 1.2f, ""},    {kDenomMod, -0.2f, ""},
        {kZoomDelay, 19.0f, ""},   {kZoomDelay, 25.0f, ""},   {kZoomDelay, -1.0f, ""},  {kSourceMod, 1.5f, ""},
        {kSourceMod, -0.5f, ""},   {kTypeFilter2, 2.0f, ""},  {kTypeFilterFB, -0.5f, ""},
        {kWaveMod, 2.0f, "OFF"},   {kWaveMod, -1.0f, "OFF"},  // the wave names "off" for every other code
    });
}

TEST(ParameterDisplay, EveryTextFitsTheHostsBufferWhateverTheValue)
{
    // Includes huge values, infinities and NaN so that every formatting branch is pushed to its
    // widest output.
    const float values[] = {-1e30f, -1000.0f, -2.0f, -0.5f, 0.0f, 0.3f, 0.5f, 1.0f, 2.0f, 18.0f, 1e6f, 1e30f,
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (int32_t index = -1; index <= kNumParams; ++index) {
        for (float e : values) {
            FakeEngineValues engine;
            // Every tag up to kMIDIEvents gets the same value, so texts that read a second tag see
            // it too.
            for (int32_t tag = 0; tag <= kMIDIEvents; ++tag)
                engine.values[tag] = e;
            // Eight guard bytes follow the room the host gives; any write beyond
            // kDisplayTextLength + 1 changes a '#'.
            char buffer[kDisplayTextLength + 1 + 8];
            std::memset(buffer, '#', sizeof buffer);
            writeParameterDisplay(index, engine, buffer);
            // strnlen is bounded by the buffer, so a text without a terminator still yields a
            // length the assertion can reject.
            const size_t length = strnlen(buffer, sizeof buffer);
            ASSERT_LE(length, static_cast<size_t>(kDisplayTextLength)) << "index " << index << ", e = " << e;
            for (size_t i = kDisplayTextLength + 1; i < sizeof buffer; ++i)
                ASSERT_EQ(buffer[i], '#') << "index " << index << ", e = " << e;
        }
    }
}

// 0.0001 of an 8-second line is 0.8 ms, which rounds half up to 1. Half of 384000 samples at 48000
// Hz is 4000 ms.
TEST(EffectFormatters, DelaysInMillisecondsRoundHalfUpAndCutAfterTheirDecimals)
{
    char text[16];
    formatDelayMilliseconds(0.0001f, 352800.0f, 44100.0f, text, 0);
    EXPECT_STREQ(text, "1");  // 0.8 ms
    formatDelayMilliseconds(0.5f, 384000.0f, 48000.0f, text, 0);
    EXPECT_STREQ(text, "4000");
    formatDelayMilliseconds(0.3f, 352800.0f, 44100.0f, text, 1);
    EXPECT_STREQ(text, "2400.5");
}

TEST(EffectFormatters, GainsInDecibelsAreCutNotRounded)
{
    struct Case {
        float gain;
        int16_t decimals;
        const char* expected;
    };
    // 20·log10(0.04) ≈ -27.9588, which shows as -27.9, -27 or -27.958 by cutting. Gains at or
    // below 0.0001 show the floor -100.0 whatever the decimals. 4.0 is about 12.041 dB.
    const Case cases[] = {{0.04f, 1, "-27.9"}, {0.04f, 0, "-27"},    {0.04f, 3, "-27.958"},
                          {1.0f, 3, "0.000"},  {0.0001f, 2, "-100.0"}, {0.00009f, 0, "-100.0"},
                          {4.0f, 2, "12.04"}};
    for (const Case& c : cases) {
        char text[16];
        formatGainDecibels(c.gain, text, c.decimals);
        EXPECT_STREQ(text, c.expected) << c.gain << " with " << c.decimals;
    }
}

// The effect answers the host's display request from its own engine values.
class EffectDisplay : public ::testing::Test, protected MidiEffectFixture {
protected:
    // Each test gets a freshly built effect from the fixture.
    void SetUp() override { build(); }

    std::string hostDisplay(int32_t index)
    {
        // The 64-byte buffer is larger than the display room, and the 'x' fill shows whether a
        // terminator was written.
        char text[64];
        std::memset(text, 'x', sizeof text);
        effect->dispatcher(effGetParamDisplay, index, 0, text, 0.0f);
        return text;
    }
};

TEST_F(EffectDisplay, TheHostSeesTheEngineValuesAsText)
{
    // The host's display reads back whatever engine value setParameter stored, including choice
    // codes above 1 such as 2.0 for kModeFB.
    effect->setParameter(kModeFB, 2.0f);
    EXPECT_EQ(hostDisplay(kModeFB), "MultiFB");
    effect->setParameter(kOutputMix, 0.5f);
    EXPECT_EQ(hostDisplay(kOutputMix), "50<>50");
    effect->setParameter(kWidthTap2, 0.0f);
    EXPECT_EQ(hostDisplay(kWidthTap2), "-200.0");
    effect->setParameter(kInputGain, 1.0f);
    EXPECT_EQ(hostDisplay(kInputGain), "12.0");
    EXPECT_EQ(hostDisplay(kSyncMod), "");
    EXPECT_EQ(hostDisplay(kNumParams), "");
}

TEST_F(EffectDisplay, DelayMillisecondsFollowTheLineAndTheRate)
{
    char text[16];
    // The built effect's own delay line and rate give the same 1000 ms for 0.125 as the fake's
    // 352800 samples at 44100 Hz.
    effect->formatDelayMs(0.125f, text, 0);
    EXPECT_STREQ(text, "1000");
    effect->formatGainDb(0.04f, text, 1);
    EXPECT_STREQ(text, "-27.9");
}

}  // namespace
