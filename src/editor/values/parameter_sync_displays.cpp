// The rows that reach past one control: the delay range with its sliders and graphs, and the meter
// mode with its lamps.
#include "controls/delay_graph.h"
#include "controls/margin_bar_knob.h"
#include "controls/movie_bitmaps.h"
#include "controls/switches.h"
#include "model/param_tag.h"
#include "parameter_sync.h"

namespace {

constexpr float kLastRange = DelayZoom::kLastRange;

// The lamps beside the meters, in the order they are set: the upper and lower IN/OUT labels
// (0 IN, 1 OUT), then the letters L and R (1 lit), for INPUT, OUTPUT and COMPARE.
constexpr int kLampOrder[kMeterModeLamps] = {2, 3, 0, 1};
constexpr float kModeLamps[3][kMeterModeLamps] = {
    {0.0f, 0.0f, 1.0f, 1.0f},
    {1.0f, 1.0f, 1.0f, 1.0f},
    {0.0f, 1.0f, 0.0f, 0.0f},
};

}  // namespace

void ParameterSync::syncDelayRange()
{
    zoom.update(effect.getEngineValue(kZoomDelay), effect.getEngineValue(kDelayTimeMax),
                effect.getEngineValue(kBarInTime));
    // The range as the zoom holds it, so a code outside 0..18 cannot pick a frame the strips lack.
    const float shown = static_cast<float>(zoom.rangeCode()) / kLastRange;
    for (CControl* strip : {static_cast<CControl*>(controls.zoomButton), static_cast<CControl*>(controls.zoomScale)}) {
        if (!strip)
            continue;
        strip->setValue(shown, false);
        strip->setDirty(true);
    }
    for (int tap = 0; tap < kTaps; ++tap) {
        refreshDelaySlider(tap);
        if (CDelayTimeVolume* graph = controls.delayGraphs[tap]) {
            graph->setZoom(zoom.rangeCode());
            graph->setDelayPosition(delayPosition(tap));
        }
    }
}

void ParameterSync::syncMeterMode(float mode)
{
    if (controls.meterModeSwitch)
        controls.meterModeSwitch->updateValue(mode);
    meters.darkenClipLamps();
    // INPUT below 0.5, OUTPUT below 1, COMPARE below 1.5; a NaN or a value beyond shows no mode.
    const float twice = mode * 2.0f;
    if (!(twice > -1.0f && twice < 3.0f))
        return;
    const int m = static_cast<int>(twice);
    for (int k = 0; k < kMeterModeLamps; ++k) {
        if (CNewMovieBitmap* lamp = controls.meterModeLamps[kLampOrder[k]])
            lamp->updateValue(kModeLamps[m][k]);
    }
}

float ParameterSync::delayPosition(int tap)
{
    return effect.getEngineValue(kDelayDisplay0 + tap) * zoom.delayScale();
}

void ParameterSync::refreshDelaySlider(int tap)
{
    if (CFocusHorizintalKnob* slider = controls.delayTimeBars[tap]) {
        slider->updateValue(delayPosition(tap));
        slider->bounceValue();
    }
}

void ParameterSync::refreshDelaySliders()
{
    for (int tap = 0; tap < kTaps; ++tap)
        refreshDelaySlider(tap);
}

void ParameterSync::refreshGraphPositions()
{
    for (int tap = 0; tap < kTaps; ++tap) {
        if (CDelayTimeVolume* graph = controls.delayGraphs[tap])
            graph->setDelayPosition(delayPosition(tap));
    }
}
