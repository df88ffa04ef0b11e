// The level meters and clip lamps on real strips, with peaks and ticks the test hands in.
#include <gtest/gtest.h>

#include <cmath>

#include "controls/movie_bitmaps.h"
#include "editor/values/level_meters.h"
#include "fake_editor_effect.h"
#include "gui/image/cbitmap.h"
#include "model/param_tag.h"

namespace {

// Values handed to update() as the meter mode; a test below also passes 0.25, which falls back to
// comparing.
constexpr float kInputMode = 0.0f, kOutputMode = 0.5f, kCompareMode = 1.0f;

// Four strips stand in for the window's meters and clip lamps; `meters` is declared after
// `controls` and so is made from the filled-in controls, with its clock starting at tick 0.
class Meters : public ::testing::Test {
protected:
    Meters()
    {
        // The meters use 73-frame strips; the clip lamps use two frames, off and lit.
        controls.meterLeft = strip(73);
        controls.meterRight = strip(73);
        controls.clipLampLeft = strip(2);
        controls.clipLampRight = strip(2);
    }
    ~Meters() override
    {
        for (CNewMovieBitmap* control :
             {controls.meterLeft, controls.meterRight, controls.clipLampLeft, controls.clipLampRight})
            control->forget();
    }
    // The control receives the bitmap, and forget() then drops the reference the test created, so
    // the test no longer keeps the bitmap itself.
    static CNewMovieBitmap* strip(int32_t frames)
    {
        auto* picture = new CBitmap(1, frames);
        auto* control = new CNewMovieBitmap(CRect(0, 0, 1, 1), nullptr, kMeterMode, frames, 1, picture, CPoint());
        picture->forget();
        return control;
    }
    float upper() const { return controls.meterLeft->getValue(); }
    float lower() const { return controls.meterRight->getValue(); }
    // A lamp counts as lit only at exactly 1.0.
    bool upperLamp() const { return controls.clipLampLeft->getValue() == 1.0f; }
    bool lowerLamp() const { return controls.clipLampRight->getValue() == 1.0f; }

    FakeEditorEffect effect;
    ProductControls controls;
    LevelMeters meters{controls, effect, 0};
};

TEST_F(Meters, PeaksBecomeStripValuesOnALogarithmicScale)
{
    struct Case {
        float peak;
        float value;
    };
    // The expected values match 1 + ln(peak) / 5 kept within 0..1: 0.5 gives 1 - 0.6931/5 =
    // 0.8613706, exp(-5) gives 0, and negative or NaN peaks give 0.
    const Case cases[] = {{0.0f, 0.0f},         {1.0f, 1.0f},       {1.01f, 1.0f},        {0.5f, 0.8613706f},
                          {0.01f, 0.0789659f}, {std::exp(-5.0f), 0.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(LevelMeters::meterValue(c.peak), c.value, 1e-6f) << c.peak;
}

TEST_F(Meters, TheModeChoosesWhichPeaksEachMeterShows)
{
    struct Case {
        const char* what;
        float mode;
        float upper, lower;
    };
    const Case cases[] = {
        {"input", kInputMode, LevelMeters::meterValue(0.5f), LevelMeters::meterValue(0.25f)},
        {"output", kOutputMode, LevelMeters::meterValue(0.1f), LevelMeters::meterValue(0.2f)},
        {"compare: the larger of each pair", kCompareMode, LevelMeters::meterValue(0.5f), LevelMeters::meterValue(0.2f)},
        {"any other mode compares", 0.25f, LevelMeters::meterValue(0.5f), LevelMeters::meterValue(0.2f)},
    };
    uint32_t now = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two seconds later every meter has fallen to nothing.
        now += 2000;
        // Both peak pairs are set again in every case, because the update before may have changed
        // what the meters hold.
        effect.inputPeaks[0] = 0.5f, effect.inputPeaks[1] = 0.25f;
        effect.outputPeaks[0] = 0.1f, effect.outputPeaks[1] = 0.2f;
        meters.update(c.mode, now);
        EXPECT_FLOAT_EQ(upper(), c.upper);
        EXPECT_FLOAT_EQ(lower(), c.lower);
    }
}

TEST_F(Meters, AMeterFallsOneStripPerSecondHoweverOftenItIsAsked)
{
    // The fall is expected to depend only on elapsed time: whether asked every 500, 10 or 1 ms, a
    // full meter reads 0.5 at 500 ms and 0 at 1000 ms.
    for (const uint32_t step : {500u, 10u, 1u}) {
        SCOPED_TRACE(step);
        // A fresh LevelMeters per step, since the fall from the previous step is kept inside the
        // object.
        LevelMeters fresh{controls, effect, 0};
        effect.inputPeaks[0] = 1.0f;
        fresh.update(kInputMode, 0);
        for (uint32_t now = step; now <= 500; now += step)
            fresh.update(kInputMode, now);
        EXPECT_NEAR(upper(), 0.5f, 1e-4f);
        for (uint32_t now = 500 + step; now <= 1000; now += step)
            fresh.update(kInputMode, now);
        EXPECT_NEAR(upper(), 0.0f, 1e-4f);
    }
}

TEST_F(Meters, AClipLampStaysLitFiveSecondsAfterTheLastPeakAboveFullScale)
{
    // Across the tick counter's wrap.
    const uint32_t start = 0xFFFFF000u;
    LevelMeters wrapping{controls, effect, start};
    effect.outputPeaks[1] = 1.0f;
    wrapping.update(kOutputMode, start);
    EXPECT_FALSE(lowerLamp()) << "full scale is not a clip";
    effect.outputPeaks[1] = 1.01f;
    wrapping.update(kOutputMode, start + 10);
    EXPECT_TRUE(lowerLamp());
    EXPECT_FALSE(upperLamp());
    wrapping.update(kOutputMode, start + 10 + 5000);
    EXPECT_TRUE(lowerLamp());
    wrapping.update(kOutputMode, start + 10 + 5001);
    EXPECT_FALSE(lowerLamp());
}

TEST_F(Meters, AChangedModeDarkensBothLamps)
{
    // Both input peaks above full scale light both lamps in input mode.
    effect.inputPeaks[0] = effect.inputPeaks[1] = 2.0f;
    meters.update(kInputMode, 100);
    ASSERT_TRUE(upperLamp() && lowerLamp());
    meters.darkenClipLamps();
    EXPECT_FALSE(upperLamp() || lowerLamp());
}

TEST_F(Meters, MissingStripsAreSkipped)
{
    // A ProductControls with none of its strips set; the test passes only if update and
    // darkenClipLamps return without touching the missing strips.
    ProductControls none;
    LevelMeters closed{none, effect, 0};
    effect.inputPeaks[0] = 2.0f;
    closed.update(kInputMode, 100);
    closed.darkenClipLamps();
}

}  // namespace
