// Input audio and engine values no host or preset should send: the output stays finite and
// bounded, and the engine sounds again once sense returns.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <vector>

#include "engine_rig.h"

namespace {

// Input held to +-256, input gain and dry gain to 4, the bus to 16 and the wet gain to 4.
constexpr float kOutputBound = 256.0f * 4 * 4 + 16.0f * 4;

// Every tap on with a filter, drive, and both kinds of cutoff modulation.
void setBusyMix(EngineParams& p)
{
    // Starts from the quiet mix and then switches on every part the hostile tests should reach, so
    // bad values pass through filters, drive and both kinds of modulation at once.
    setQuietMix(p);
    p.master.masterTargets.store(2, 0.5f);  // some dry signal too
    // Delays run from 500 samples for tap 0 to 500 + 1500 * 7 = 11000 for tap 7, so the taps read
    // the line at eight different points.
    for (int tap = 0; tap < 8; ++tap) {
        playTap(p, tap, 500 + 1500 * tap);
        // Each tap gets a different filter code (1 to 8) and cutoff (300 Hz up to 6600 Hz), and
        // odd taps take 15.0 where even taps take 0.8.
        setTapFilter(p, tap, tap + 1, 300.0f + 900.0f * tap, tap % 2 ? 15.0f : 0.8f, 4.0f);
        setTapDrive(p, tap, tap % 2 == 0, 0.5f);
        p.tapFilter.tapLfoDepth.store(tap, 0.6f);
        p.tapFilter.tapEnvDepth.store(tap, 0.4f);
        // Taps alternate between LFO source 0 and 1, so both sources are in use.
        p.tapFilter.tapLfoSource.store(tap, tap % 2);
    }
    setLfo(p, kWaveTriangle, 3.0f, 44100.0f, 0.7f);
    p.envelope.envelopeSource.store(0);
    p.envelope.envelopeFastCoef.store(0.002f);
    p.envelope.envelopeSlowCoef.store(0.0002f);
}

// A steady tone on both channels at 0.031 radians per sample, about 217.6 Hz at 44.1 kHz.
StereoBuffer sine(size_t frames, float amplitude)
{
    StereoBuffer tone(frames);
    for (size_t n = 0; n < frames; ++n)
        tone.left[n] = tone.right[n] = amplitude * std::sin(0.031f * static_cast<float>(n));
    return tone;
}

// Finite and within the bound everywhere.
::testing::AssertionResult staysBounded(const StereoBuffer& out)
{
    for (size_t n = 0; n < out.frames(); ++n) {
        for (float x : {out.left[n], out.right[n]}) {
            // Written as a negated comparison so that NaN fails too: any comparison with NaN is
            // false, so a plain fabs(x) > bound would let it through. The bound is 256 * 16 + 64 =
            // 4160.
            if (!(std::fabs(x) <= kOutputBound))
                return ::testing::AssertionFailure() << "frame " << n << " holds " << x;
        }
    }
    return ::testing::AssertionSuccess();
}

// Root mean square of the left channel from frame `from` to the end, summed in double; `from` must
// be below frames() or the division has no samples.
float level(const StereoBuffer& out, size_t from)
{
    double sum = 0.0;
    for (size_t n = from; n < out.frames(); ++n)
        sum += double(out.left[n]) * out.left[n];
    return static_cast<float>(std::sqrt(sum / double(out.frames() - from)));
}

class HostileInput : public ::testing::TestWithParam<float> {};

TEST_P(HostileInput, TenSecondsLeaveNoTrace)
{
    EngineRig rig;
    setBusyMix(*rig.params);
    StereoBuffer bad(10 * 44100);
    for (size_t n = 0; n < bad.frames(); ++n) {
        // On the left, every third frame (n % 3 == 0) flips the sign, so infinities and huge
        // values arrive with both signs. On the right, every fifth frame carries the bad value and
        // the rest stay at 0.3.
        bad.left[n] = n % 3 ? GetParam() : -GetParam();
        bad.right[n] = n % 5 ? 0.3f : GetParam();
    }
    EXPECT_TRUE(staysBounded(rig.process(bad)));

    // The lines still hold the bad stretch for their eight seconds; past that it sounds as
    // before.
    const StereoBuffer after = rig.process(sine(10 * 44100, 0.25f));
    EXPECT_TRUE(staysBounded(after));
    // Only the last second is measured, after the bad stretch has had time to leave the lines.
    EXPECT_GT(level(after, 9 * 44100), 0.01f);
}

// Covers NaN, infinity, a huge finite value and the largest float.
INSTANTIATE_TEST_SUITE_P(Values, HostileInput,
                         ::testing::Values(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                           1e30f, std::numeric_limits<float>::max()));

// Every engine value the audio code reads, written with nonsense.
void setEveryEngineValue(EngineParams& p, float v, int32_t code)
{
    // A one-entry list, kept in the same form as the loops below.
    for (MasterLanes* lanes : {&p.master.masterTargets})
        lanes->fill(v);
    for (TapLanes* lanes : {&p.tapChain.tapGains,
                            &p.tapChain.tapWidthDirect,
                            &p.tapChain.tapWidthCross,
                            &p.tapChain.tapBalanceTargetLeft,
                            &p.tapChain.tapBalanceTargetRight,
                            &p.tapChain.tapOnGains,
                            &p.reverb.tapSendGains,
                            &p.reverb.tapKeepGains,
                            &p.tapFilter.tapCutoff,
                            &p.tapFilter.tapLfoDepth,
                            &p.tapFilter.tapEnvDepth,
                            &p.tapFilter.tapFilterQ,
                            &p.tapFilter.tapFilterGain,
                            &p.tapFilter.tapFilterRootGain,
                            &p.tapFilter.tapFilterWet,
                            &p.tapFilter.tapFilterDry,
                            &p.tapDrive.tapDriveCurve,
                            &p.tapDrive.tapDrivePreWet,
                            &p.tapDrive.tapDrivePreDry,
                            &p.tapDrive.tapDrivePostWet,
                            &p.tapDrive.tapDrivePostDry,
                            &p.timing.tapDelay})
        lanes->fill(v);
    // Integer values per tap, including delay lengths in samples, take the nonsense code.
    for (TapInts* ints :
         {&p.tapFilter.tapFilterCode, &p.tapFilter.tapLfoSource, &p.timing.tapDelaySamples, &p.timing.tapDelayNotes}) {
        for (int tap = 0; tap < kTapCount; ++tap)
            ints->store(tap, code);
    }
    for (SharedFloat* value : {&p.master.power, &p.reverb.reverbActive, &p.reverb.reverbOutMode, &p.lfo.lfoPhaseStep,
                               &p.lfo.lfoPhaseOffset, &p.envelope.envelopeFastCoef, &p.envelope.envelopeSlowCoef,
                               &p.timing.timingMode, &p.timing.tempoBpm, &p.timing.noteSamples, &p.timing.zoomCode,
                               &p.lfo.lfoNoteSync, &p.lfo.lfoSongSync, &p.lfo.lfoFrequency, &p.timing.lastHostTempo})
        value->store(v);
    for (SharedInt* value :
         {&p.lfo.lfoWave, &p.envelope.envelopeSource, &p.timing.noteDivisor, &p.timing.wholeBarsSamples,
          &p.timing.barsInLine, &p.lfo.lfoNumeratorIndex, &p.lfo.lfoDenominatorIndex})
        value->store(code);
    // Forces the upper taps on so the nonsense also reaches their lanes.
    p.tapChain.upperTapsActive.store(true);
    p.requests.tapFilterGainJump.store(0xff);
    p.requests.lfoPhaseOffsetChanged.store(true);
}

// A float for every shared float value and an integer code for every integer field, applied
// together.
struct Nonsense {
    float value;
    int32_t code;
};

// Lets gtest print a failing case as "value / code".
void PrintTo(const Nonsense& n, std::ostream* out)
{
    *out << n.value << " / " << n.code;
}

class HostileValues : public ::testing::TestWithParam<Nonsense> {};

TEST_P(HostileValues, TenSecondsLeaveNoTrace)
{
    EngineRig rig;
    EngineParams& p = *rig.params;
    // Reports a valid tempo and song position, so any path that uses host timing runs with the
    // nonsense in place.
    rig.host.timeInfo.flags = kVstTempoValid | kVstPpqPosValid;
    rig.host.timeInfo.tempo = 133.0;
    rig.host.timeInfo.ppqPos = 17.3;
    setBusyMix(p);
    setEveryEngineValue(p, GetParam().value, GetParam().code);
    for (int second = 0; second < 10; ++second) {
        // Moves the song position forward about one second's worth of quarter notes at 133 BPM
        // (133 / 60 is about 2.22).
        rig.host.timeInfo.ppqPos += 2.2;
        ASSERT_TRUE(staysBounded(rig.process(sine(44100, 0.5f), 333))) << "second " << second;
    }

    // Sane values come back: the busy mix, time-based timing, no song sync, 120 BPM.
    setBusyMix(p);
    p.timing.timingMode.store(kTimingTime);
    p.lfo.lfoSongSync.store(0.0f);
    p.timing.tempoBpm.store(120.0f);
    // Nine seconds of tone flush what the bad stretch left in the lines before the last second is
    // judged.
    rig.process(sine(9 * 44100, 0.25f));
    const StereoBuffer after = rig.process(sine(44100, 0.25f));
    EXPECT_TRUE(staysBounded(after));
    EXPECT_GT(level(after, 0), 0.01f);
}

// The cases mix out-of-range, NaN and infinite floats with negative, small and extreme integer
// codes.
INSTANTIATE_TEST_SUITE_P(Values, HostileValues,
                         ::testing::Values(Nonsense{-1.0f, -1}, Nonsense{2.0f, 2}, Nonsense{NAN, INT32_MIN},
                                           Nonsense{INFINITY, INT32_MAX}, Nonsense{-1e30f, 99}));

}  // namespace
