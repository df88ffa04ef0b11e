// The delay sliders' span for each range, and read-outs that would divide by zero or index
// outside the ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "editor/display/delay_zoom.h"

namespace {

TEST(DelayZoom, EachRangeGivesItsScale)
{
    struct Case {
        float code, share, bars;
        int expectedCode;
        float barFraction, scale;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 0.75 of the buffer holds 3 whole bars: one bar is 0.25 + 0.00005.
    const float bar = 0.25005f;
    const std::vector<Case> cases = {
        {0, 0.75f, 3, 0, bar, 80.0f},
        {1, 0.75f, 3, 1, bar, 16.0f},
        {5, 0.75f, 3, 5, bar, 1.0f},
        {6, 0.75f, 3, 6, bar, 1.0f / (0.25f * bar)},
        {7, 0.75f, 3, 7, bar, 1.0f / bar},
        {17, 0.75f, 3, 17, bar, 1.0f / (11.0f * bar)},
        {18, 0.75f, 3, 18, bar, 1.0f},
        {7, 0.75f, 3.9f, 7, bar, 1.0f / bar},
        // No whole bar fits, or the read-outs are not numbers: one bar, and a finite scale.
        {7, 0.0f, 0, 7, 0.00005f, 1.0f / 0.00005f},
        {7, nan, nan, 7, 0.00005f, 1.0f / 0.00005f},
        {7, 0.75f, inf, 7, 0.75005f, 1.0f / 0.75005f},
        {nan, 0.75f, 3, 0, bar, 80.0f},
        {-inf, 0.75f, 3, 0, bar, 80.0f},
        {40.0f, 0.75f, 3, 18, bar, 1.0f},
        {inf, 0.75f, 3, 18, bar, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.share << " " << c.bars);
        DelayZoom zoom;
        zoom.update(c.code, c.share, c.bars);
        EXPECT_EQ(zoom.rangeCode(), c.expectedCode);
        EXPECT_FLOAT_EQ(zoom.barFraction(), c.barFraction);
        EXPECT_FLOAT_EQ(zoom.delayScale(), c.scale);
        EXPECT_TRUE(std::isfinite(zoom.delayScale()));
    }
}

TEST(DelayZoom, NothingIsShownBeforeTheFirstUpdate)
{
    EXPECT_EQ(DelayZoom().rangeCode(), DelayZoom::kNoRange);
}

}  // namespace
