// The bars where the editor places them, on their real strips and with the editor's zoom
// factors: the eight bars of an edit page's graph, the eight tap delay-time bars and the
// modulation phase bar.
#pragma once

#include "controls/horizontal_bar_knob.h"
#include "controls/margin_bar_knob.h"
#include "controls/vertical_bar_knobs.h"
#include "controls_fixture.h"

class BarsTest : public ControlsTest {
protected:
    BarsTest() : ControlsTest(CRect(0, 0, 870, 583)) {}

    static constexpr CRect kGraphGroup{453, 51, 533, 132};
    static constexpr CRect kDelayGroup{245, 192, 465, 480};
    static constexpr int32_t kDelayMargin = 12;

    // Bar i (0..7) of a page's graph, 10 x 81 at x = 453 + 10 i. A strip made for it is
    // released once the bar holds it; null loads the page's usual strip.
    template <class Bar = CBarAnimKnob>
    Bar* addGraphBar(int32_t i, int32_t tag, CBitmap* strip = nullptr, const CRect& group = kGraphGroup)
    {
        if (!strip)
            strip = loadStrip(180);
        auto* bar = new Bar(CRect(453 + 10 * i, 51, 463 + 10 * i, 132), &listener, tag, 41, 81, strip, CPoint(), group);
        strip->forget();
        bar->setZoomFactor(1.0f);
        return add(bar);
    }
    // Tap i's delay-time bar (0..7), 226 x 36 at y = 192 + 36 i.
    CFocusHorizintalKnob* addDelayBar(int32_t i, int32_t tag, CBitmap* strip = nullptr);
    // The phase bar, 73 x 12 at (568, 96).
    CBarHorizintalKnob* addPhaseBar(int32_t tag, CBitmap* strip = nullptr);

    // A point inside graph bar i at height y.
    static CPoint onGraphBar(int32_t i, CCoord y) { return {458.0 + 10 * i, y}; }
    // A point inside delay-time bar i at x.
    static CPoint onDelayBar(int32_t i, CCoord x) { return {x, 210.0 + 36 * i}; }
    // The lines of the log that begin with one of the prefixes, in order.
    std::vector<std::string> linesStartingWith(const std::vector<std::string>& prefixes) const;
};
