// The tap pad's series: in TEMPO mode the average distance of the taps sets the tempo, in TAP mode
// each tap after the first sets the next tap's delay, measured from the first. A series ends after
// a pause or enough taps, which the editor's idle checks. Ticks are the system's milliseconds,
// compared in unsigned arithmetic so the counter's wrap changes nothing.
#pragma once

#include <cstdint>

class TapTempoPad {
public:
    // What a tap does outside the machine.
    class Effects {
    public:
        virtual ~Effects() = default;
        virtual float engineValue(int32_t tag) = 0;
        // Sets the parameter and tells the host, as a user's move of its control would.
        virtual void automate(int32_t tag, float value) = 0;
        // The pad's picture: lit while a series runs.
        virtual void showPadLit(bool lit) = 0;
        virtual void refreshDelayControls() = 0;
    };

    explicit TapTempoPad(Effects& effects) : effects(effects) {}

    // A press (any value but 0) or a release (0) of the pad, from the mouse or a controller.
    void tap(float value, uint32_t now);
    // Ends a series that paused long enough or ran its number of taps.
    void checkEnd(uint32_t now);
    // The user switched the pad's mode: whatever runs ends.
    void endSeries();

    uint8_t tapCount() const { return count; }
    bool padDown() const { return down; }
    bool tempoSeries() const { return tempoRuns; }
    bool delaySeries() const { return delayRuns; }

private:
    void tapTempo(uint32_t now);
    void tapDelay(uint32_t now);

    Effects& effects;
    bool down = false;
    uint8_t count = 0;
    uint32_t time = 0;
    uint32_t firstTime = 0;
    bool tempoRuns = false;
    bool delayRuns = false;
};
