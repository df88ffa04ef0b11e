// The tables and rate-dependent values the engine builds, at the values they must hold.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/engine_buffers.h"
#include "engine/fixed_tables.h"
#include "engine/parameter_formulas.h"
#include "engine/rate_values.h"

namespace {

TEST(FixedTables, HoldOctavesSinesAndSquares)
{
    const FixedTables tables;
    // The octave factors span 0.125 to 8 (three octaves either side of the centre), in steps of
    // 3/2000 octave. The integer division 2000 / 3 picks entry 666, or 2^0.999.
    EXPECT_FLOAT_EQ(tables.octave[0], 0.125f);
    EXPECT_FLOAT_EQ(tables.octave[kOctaveTableCentre], 1.0f);
    EXPECT_FLOAT_EQ(tables.octave[kOctaveTableSize - 1], 8.0f);
    EXPECT_FLOAT_EQ(tables.octave[kOctaveTableCentre + 2000 / 3], std::exp2(3.0f * (2000 / 3) / 2000.0f));

    // sin(pi + i / scale): starts at 0 going negative, a quarter cycle in it is -1.
    EXPECT_NEAR(tables.lfoSine[0], 0.0f, 1e-6f);
    // The table covers about one cycle in 1000 entries: -1 near entry 250, +1 near 749, and back
    // to zero at 999.
    EXPECT_NEAR(tables.lfoSine[250], -1.0f, 1e-4f);
    EXPECT_NEAR(tables.lfoSine[749], 1.0f, 1e-4f);
    EXPECT_NEAR(tables.lfoSine[999], 0.0f, 1e-6f);

    // Entry 0 holds the same small nonzero value as entry 1 rather than zero.
    EXPECT_FLOAT_EQ(tables.square[0], 2.5e-9f);
    EXPECT_FLOAT_EQ(tables.square[1], 2.5e-9f);
    EXPECT_FLOAT_EQ(tables.square[10000], 0.25f);
    EXPECT_FLOAT_EQ(tables.square[kSquareTableLast], 1.0f);
}

struct RateCase {
    float rate;
    int32_t lineLength;
    int32_t oversampling;
};

void PrintTo(const RateCase& c, std::ostream* out)
{
    *out << c.rate << " Hz";
}

class RateSizes : public ::testing::TestWithParam<RateCase> {};

TEST_P(RateSizes, FollowTheRate)
{
    const RateCase& c = GetParam();
    EXPECT_EQ(lineLengthFor(c.rate), c.lineLength);
    EXPECT_EQ(svfOversamplingFor(c.rate), c.oversampling);
}

// The line length is eight times the rate's integer part: 79999.9 Hz gives 79999 × 8 = 639992. The
// SVF oversampling is 4 below 80 kHz, 3 below 190 kHz, and 2 from there on.
INSTANTIATE_TEST_SUITE_P(Table, RateSizes,
                         ::testing::Values(RateCase{44100.0f, 352800, 4}, RateCase{44100.9f, 352800, 4},
                                           RateCase{48000.0f, 384000, 4}, RateCase{79999.9f, 639992, 4},
                                           RateCase{80000.0f, 640000, 3}, RateCase{88200.0f, 705600, 3},
                                           RateCase{96000.0f, 768000, 3}, RateCase{176400.0f, 1411200, 3},
                                           RateCase{189999.9f, 1519992, 3}, RateCase{190000.0f, 1520000, 2},
                                           RateCase{192000.0f, 1536000, 2}));

TEST(SupportedRates, Are44100To192000)
{
    // Both bounds are inclusive; zero and NaN are rejected.
    EXPECT_TRUE(isSupportedSampleRate(44100.0f));
    EXPECT_TRUE(isSupportedSampleRate(192000.0f));
    EXPECT_FALSE(isSupportedSampleRate(44099.9f));
    EXPECT_FALSE(isSupportedSampleRate(192000.1f));
    EXPECT_FALSE(isSupportedSampleRate(0.0f));
    EXPECT_FALSE(isSupportedSampleRate(NAN));
}

TEST(EngineBuffers, BuildSilentLinesAndTheCoefficientTables)
{
    EngineBuffers buffers;
    EXPECT_FALSE(buffers.complete());
    ASSERT_TRUE(buffers.rebuild(44100.0f));
    EXPECT_TRUE(buffers.complete());
    EXPECT_EQ(buffers.lineLength(), 352800);
    EXPECT_NEAR(buffers.tanTable()[2000], 0.0713587f, 1e-7f);  // tan(pi 2000 / 88200), 1000 Hz
    // At 44100 Hz the SVF runs four times oversampled, so 1000 Hz gives 2 sin(pi 1000 / 176400).
    EXPECT_NEAR(buffers.svfTable()[2000], 0.0356171f, 1e-7f);  // 2 sin(pi 2000 / 352800)
    EXPECT_EQ(buffers.tanTable()[0], 0.0f);
    for (int line = 0; line < kTapLineCount; ++line) {
        const float* frames = buffers.line(line);
        EXPECT_EQ(frames[0], 0.0f);
        EXPECT_EQ(frames[4 * 352800 + 3], 0.0f);
    }

    ASSERT_TRUE(buffers.rebuild(192000.0f));
    EXPECT_EQ(buffers.lineLength(), 1536000);
    // At 192 kHz the oversampling drops to 2, which is the factor 2 × 2 in the denominator.
    EXPECT_NEAR(buffers.svfTable()[2000], 2.0 * std::sin(3.14159265358979 * 2000 / (2.0 * 2 * 192000)), 1e-7);
    buffers.release();
    EXPECT_FALSE(buffers.complete());
}

TEST(RateValues, At44100)
{
    const RateValues values = computeRateValues(44100.0f);
    // `smoothGain` is 1 − pole, so the one-pole smoother has unity gain at DC.
    EXPECT_NEAR(values.smoothPole, 0.998932f, 1e-6f);
    EXPECT_NEAR(values.smoothGain, 1.0f - 0.998932f, 1e-6f);
    EXPECT_NEAR(values.fastSmoothPole, 0.991135f, 1e-6f);
    // `fadeStep` is 1 / 22050, and `fadeHold` is half the rate's integer part, so 44100.9 Hz still
    // gives 22050.
    EXPECT_NEAR(values.fadeStep, 4.53515e-5f, 1e-10f);
    EXPECT_EQ(values.fadeHold, 22050);
    EXPECT_EQ(computeRateValues(44100.9f).fadeHold, 22050);
    EXPECT_EQ(computeRateValues(48000.0f).fadeHold, 24000);
}

TEST(RateValues, StayFiniteForARateThatIsNone)
{
    // A zero, negative, NaN or infinite rate must still yield finite smoothing and fade values.
    for (float rate : {0.0f, -1.0f, NAN, INFINITY}) {
        const RateValues values = computeRateValues(rate);
        EXPECT_TRUE(std::isfinite(values.smoothPole) && std::isfinite(values.fadeStep)) << rate;
    }
}

TEST(TempoGrid, At120BpmSixteenths)
{
    // At 120 BPM a quarter note is 22050 samples, so a sixteenth is 5512.5 and a bar 88200. Four
    // whole bars fill the 352800-sample line exactly, which gives a fraction of 1.
    const TempoGrid grid = tempoGridFor(44100.0f, 352800, 120.0f, 16);
    EXPECT_FLOAT_EQ(grid.noteSamples, 5512.5f);
    EXPECT_FLOAT_EQ(grid.barSamples, 88200.0f);
    EXPECT_EQ(grid.barsInLine, 4);
    EXPECT_FLOAT_EQ(grid.wholeBarsFraction, 1.0f);
    EXPECT_EQ(grid.wholeBarsSamples, 352800);
}

}  // namespace
