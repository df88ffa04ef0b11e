/*
 * Brings the two meters and their clip lamps up to date from the effect's peaks, once per idle
 * pass. update first darkens lamps whose last clip is older than the hold, reads the peak pair the
 * meter mode chooses, and works out how far each strip may fall from the ticks elapsed. show then
 * lights a lamp on a clip and moves the strip to the higher of the new peak and the fall.
 * meterTick and the two clip ticks carry state between passes.
 */
#include "level_meters.h"

#include <algorithm>
#include <cmath>

#include "controls/movie_bitmaps.h"

namespace {

constexpr uint32_t kClipHold = 5000;

float shownValue(const CNewMovieBitmap* strip)
{
    return strip ? strip->getValue() : 0.0f;
}

}  // namespace

LevelMeters::LevelMeters(ProductControls& productControls, EffectForEditor& effectServices, uint32_t now)
    : controls(productControls), effect(effectServices), meterTick(now), upperClipTick(now), lowerClipTick(now)
{
}

float LevelMeters::meterValue(float peak)
{
    // Example: a peak of 1 gives 0 / 5 + 1 = 1, e^-2.5 gives 0.5, and 0 gives log = -infinity, so
    // 0.
    const float value = std::log(peak) / 5.0f + 1.0f;
    // NaN (a negative or NaN peak) shows nothing, like silence.
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

void LevelMeters::update(float meterMode, uint32_t now)
{
    // Unsigned subtraction still gives the elapsed ticks when the tick counter wraps.
    if (now - upperClipTick > kClipHold && controls.clipLampLeft)
        controls.clipLampLeft->updateValue(0.0f);
    if (now - lowerClipTick > kClipHold && controls.clipLampRight)
        controls.clipLampRight->updateValue(0.0f);

    float upper = 0.0f, lower = 0.0f;
    if (meterMode == 0.0f) {
        effect.readInputMeters(&upper, &lower);
    } else if (meterMode == 0.5f) {
        effect.readOutputMeters(&upper, &lower);
    } else {
        float inLeft = 0.0f, inRight = 0.0f, outLeft = 0.0f, outRight = 0.0f;
        effect.readInputMeters(&inLeft, &inRight);
        effect.readOutputMeters(&outLeft, &outRight);
        upper = std::max(inLeft, inRight);
        lower = std::max(outLeft, outRight);
    }

    // Elapsed ticks, not calls, so the fall does not depend on how often the host asks.
    const float seconds = static_cast<float>(now - meterTick) / 1000.0f;
    // Example: a strip at 0.8 with 300 ticks since the last pass may fall to 0.5; after a second
    // or more it reaches 0.
    const float lowerFall = std::max(0.0f, shownValue(controls.meterRight) - seconds);
    const float upperFall = std::max(0.0f, shownValue(controls.meterLeft) - seconds);
    meterTick = now;
    show(controls.meterRight, controls.clipLampRight, lowerClipTick, lower, lowerFall, now);
    show(controls.meterLeft, controls.clipLampLeft, upperClipTick, upper, upperFall, now);
}

void LevelMeters::show(CNewMovieBitmap* strip, CNewMovieBitmap* clipLamp, uint32_t& clipTick, float peak, float fall,
                       uint32_t now)
{
    // Refreshing clipTick on every clip keeps the lamp lit until kClipHold ticks after the latest
    // one.
    if (peak > 1.0f) {
        if (clipLamp)
            clipLamp->updateValue(1.0f);
        clipTick = now;
    }
    // Taking the larger value makes the strip jump up to a new peak at once but fall no faster
    // than the elapsed time allows.
    const float value = std::max(meterValue(peak), fall);
    if (strip)
        strip->updateValue(value);
}

void LevelMeters::darkenClipLamps()
{
    if (controls.clipLampLeft)
        controls.clipLampLeft->updateValue(0.0f);
    if (controls.clipLampRight)
        controls.clipLampRight->updateValue(0.0f);
}
