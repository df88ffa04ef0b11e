// The central display's two level meters and their clip lamps, brought up by the editor's idle:
// a meter jumps to a new peak and falls by the whole strip in one second of ticks, however often
// the idle runs; a lamp lights for a peak above full scale and darkens five seconds after the last.
#pragma once

#include <cstdint>

#include "editor_link/effect_for_editor.h"
#include "editor/frame/product_controls.h"

class LevelMeters {
public:
    // now: the tick at which the meters count as last updated and the lamps as last lit.
    LevelMeters(ProductControls& controls, EffectForEditor& effect, uint32_t now);

    // Reads the peaks the meter mode chooses (0 input, 0.5 output, anything else the larger of
    // each pair, input above and output below) and shows them.
    void update(float meterMode, uint32_t now);
    // The meter mode changed: both lamps go dark at once.
    void darkenClipLamps();

    // The strip value of a peak: 1 at full scale, 0 at e^-5 (about -43 dB) and below.
    static float meterValue(float peak);

private:
    // The lower meter first, then the upper, as the peaks' pairs come.
    void show(CNewMovieBitmap* strip, CNewMovieBitmap* clipLamp, uint32_t& clipTick, float peak, float fall,
              uint32_t now);

    ProductControls& controls;
    EffectForEditor& effect;
    uint32_t meterTick;
    uint32_t upperClipTick;
    uint32_t lowerClipTick;
};
