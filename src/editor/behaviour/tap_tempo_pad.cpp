#include "tap_tempo_pad.h"

#include "model/param_tag.h"
#include "timing_switch.h"

namespace {

constexpr uint32_t kTempoSeriesPause = 2000;
constexpr uint32_t kDelaySeriesLength = 8000;
constexpr int kLastTempoTap = 128;
constexpr int kLastDelayTap = 8;

}  // namespace

void TapTempoPad::tap(float value, uint32_t now)
{
    const bool tempoMode = effects.engineValue(kTapTempoPad) != 0.0f;
    if (tempoMode && effects.engineValue(kTimeTempoSync) >= kSyncTiming)
        return;
    // A second press without a release in between (a controller sending 127 twice) counts as one.
    if (value == 0.0f || down) {
        down = false;
        return;
    }
    if (tempoMode)
        tapTempo(now);
    else
        tapDelay(now);
}

void TapTempoPad::tapTempo(uint32_t now)
{
    if (count == 0)
        firstTime = now;
    time = now;
    down = true;
    effects.showPadLit(true);
    tempoRuns = true;
    delayRuns = false;
    if (count != 0) {
        // Two taps within one tick give an infinite tempo, which the range test refuses.
        const float bpm = static_cast<float>(count * 60000) / static_cast<float>(now - firstTime);
        if (bpm >= 30.0f && bpm <= 320.0f) {
            effects.automate(kCurrentTempo, (bpm - 30.0f) / 320.0f);
            effects.refreshDelayControls();
        }
    }
    ++count;
}

void TapTempoPad::tapDelay(uint32_t now)
{
    if (count == 0) {
        time = now;
    } else {
        const float bufferLength = effects.engineValue(kBufferSize);
        float share = static_cast<float>(now - time) * effects.engineValue(kSampleRate) / 1000.0f / bufferLength;
        // A buffer length of 0 or a NaN must not reach the host as a delay.
        if (!(share <= 1.0f))
            share = 1.0f;
        if (count < kLastDelayTap + 1)
            effects.automate(kDelayTimeTap0 + count - 1, share);
        effects.refreshDelayControls();
    }
    down = true;
    effects.showPadLit(true);
    ++count;
    tempoRuns = false;
    delayRuns = true;
}

void TapTempoPad::checkEnd(uint32_t now)
{
    const uint32_t since = now - time;
    if (tempoRuns && (since > kTempoSeriesPause || count > kLastTempoTap))
        endSeries();
    else if (delayRuns && (since > kDelaySeriesLength || count > kLastDelayTap))
        endSeries();
}

void TapTempoPad::endSeries()
{
    time = 0;
    count = 0;
    firstTime = 0;
    effects.showPadLit(false);
    tempoRuns = false;
    delayRuns = false;
}
