/*
 * Builds tap delay-time bars and the phase bar at fixed places on their bitmap strips, and picks
 * lines out of the fixture's event log by prefix. Each builder loads a default strip when given
 * none, drops its own reference once the bar holds the strip, sets the zoom factor and passes the
 * bar to add.
 */
#include "bar_fixture.h"

CFocusHorizintalKnob* BarsTest::addDelayBar(int32_t i, int32_t tag, CBitmap* strip)
{
    if (!strip)
        strip = loadStrip(135);
    // Rows step down 36 pixels per tap, so tap 2 spans y 264 to 300, and every row shares the same
    // group rectangle and margin.
    auto* bar = new CFocusHorizintalKnob(CRect(245, 192 + 36 * i, 471, 228 + 36 * i), &listener, tag, 201, 36, strip,
                                         CPoint(), kDelayMargin, kDelayGroup);
    strip->forget();
    bar->setZoomFactor(1.0f);
    return add(bar);
}

CBarHorizintalKnob* BarsTest::addPhaseBar(int32_t tag, CBitmap* strip)
{
    if (!strip)
        strip = loadStrip(182);
    auto* bar = new CBarHorizintalKnob(CRect(568, 96, 641, 108), &listener, tag, 37, 12, strip, CPoint());
    strip->forget();
    // Unlike the delay bars at 1, the phase bar is zoomed by 10.
    bar->setZoomFactor(10.0f);
    return add(bar);
}

std::vector<std::string> BarsTest::linesStartingWith(const std::vector<std::string>& prefixes) const
{
    std::vector<std::string> found;
    for (const std::string& line : log.lines) {
        for (const std::string& prefix : prefixes) {
            // An rfind anchored at position 0 is a starts-with test, and the break keeps a line
            // that matches several prefixes from being added twice.
            if (line.rfind(prefix, 0) == 0) {
                found.push_back(line);
                break;
            }
        }
    }
    return found;
}
