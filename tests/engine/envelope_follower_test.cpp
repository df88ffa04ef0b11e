// The envelope follower's response to silence, steady levels, changes and nonsense.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

#include "engine/envelope_follower.h"
#include "engine/fixed_tables.h"
#include "engine/parameter_formulas.h"

namespace {

class Follower : public ::testing::Test {
protected:
    // Speed 0.31622776 at 44.1 kHz: about a tenth of a second fast, a second slow.
    float feed(float level, size_t samples)
    {
        float out = 0.0f;
        for (size_t i = 0; i < samples; ++i)
            out = follower.step(level, -level, coefficients.fast, coefficients.slow, tables);
        return out;
    }

    const FixedTables tables;
    const EnvelopeCoefficients coefficients = envelopeCoefficientsFor(0.31622776f, 44100.0f);
    EnvelopeFollower follower;
};

TEST_F(Follower, SilenceAfterAResetGivesMinusOne)
{
    EXPECT_EQ(feed(0.0f, 1000), -1.0f);
}

// The averages run in single precision: a slow average whose step per sample falls below half
// a unit in the last place stops, a few thousandths short of the level.
constexpr float kStall = 0.01f;

class SteadyLevel : public Follower, public ::testing::WithParamInterface<float> {};

// A steady level settles the fast mean on the slow one: the output comes to rest near 0.
TEST_P(SteadyLevel, SettlesInTheMiddle)
{
    const float level = GetParam();
    EXPECT_NEAR(feed(level, 60 * 44100), 0.0f, 5 * kStall);
    EXPECT_NEAR(follower.mean(), level, kStall * level);
    EXPECT_NEAR(follower.spread(), level <= 2.0f / 3.0f ? level / 2 : 1.0f - level, kStall * level);
}

INSTANTIATE_TEST_SUITE_P(Levels, SteadyLevel, ::testing::Values(0.1f, 0.5f, 0.8f));

TEST_F(Follower, FollowsARiseToTheTopAndAFallToTheBottom)
{
    feed(0.1f, 10 * 44100);
    EXPECT_EQ(feed(0.6f, 4410), 1.0f);
    feed(0.6f, 30 * 44100);
    EXPECT_EQ(feed(0.0f, 22050), -1.0f);
}

TEST_F(Follower, ALevelAboveOneLeavesOnlyTheEnds)
{
    feed(3.0f, 10 * 44100);
    EXPECT_GT(follower.mean(), 1.0f);
    EXPECT_LT(follower.spread(), 0.0f);
    const float out = feed(3.0f, 1);
    EXPECT_TRUE(out == 1.0f || out == -1.0f) << out;
}

TEST_F(Follower, NonsenseInputKeepsItFiniteAndInRange)
{
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f}) {
        for (int i = 0; i < 1000; ++i) {
            const float out = follower.step(bad, bad, coefficients.fast, coefficients.slow, tables);
            ASSERT_TRUE(out >= -1.0f && out <= 1.0f) << bad;
        }
        EXPECT_TRUE(std::isfinite(follower.mean()) && std::isfinite(follower.fastMean())) << bad;
    }
    feed(0.5f, 60 * 44100);
    EXPECT_NEAR(feed(0.5f, 1), 0.0f, 5 * kStall);
}

}  // namespace

// The frame loop rectifies four frames at once; each lane must be the level one frame gives,
// bit for bit, nonsense included.
TEST(EnvelopeLevel, FourAtOnceMatchesOneByOne)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float values[][2] = {{0.0f, -0.0f}, {-0.0f, -0.0f}, {0.25f, -0.5f}, {-1.0e-40f, 1.0e-40f},
                               {3.0e38f, 3.0e38f}, {-inf, 0.0f}, {nan, 0.5f}, {1.5e6f, -2.0f}};
    constexpr size_t count = sizeof(values) / sizeof(values[0]);
    for (size_t first = 0; first < count; first += 4) {
        alignas(16) float left[4], right[4], levels[4];
        for (size_t k = 0; k < 4; ++k) {
            left[k] = values[first + k][0];
            right[k] = values[first + k][1];
        }
        envelope_detail::rectify(Vec4::load(left), Vec4::load(right)).store(levels);
        for (size_t k = 0; k < 4; ++k) {
            const float one = envelope_detail::rectify(left[k], right[k]);
            EXPECT_EQ(std::bit_cast<uint32_t>(levels[k]), std::bit_cast<uint32_t>(one))
                << left[k] << ", " << right[k];
        }
    }
}
