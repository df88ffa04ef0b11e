// The arrow buttons that keep acting while held: the note-value arrows, the tempo arrows and the
// tap delay arrows. A press makes the first step and starts the hold, the release ends it, and the
// editor's idle repeats the step: first after a longer wait, then at the kind's own interval.
// Ticks are the system's milliseconds, compared in unsigned arithmetic.
#pragma once

#include <cstdint>

class HeldArrows {
public:
    // What the steps do outside the hold state.
    class Effects {
    public:
        virtual ~Effects() = default;
        virtual float engineValue(int32_t tag) = 0;
        // Sets the parameter and tells the host.
        virtual void automate(int32_t tag, float value) = 0;
        // Sets the parameter (or runs the effect's arrow action) without telling the host.
        virtual void setPlain(int32_t tag, float value) = 0;
        virtual void restartDelayFade(int32_t tag) = 0;
        virtual void showControlInfo(int32_t tag) = 0;
        // The arrow's control exists and is held down.
        virtual bool arrowDown(int32_t tag) = 0;
        // Every tap's delay slider and graph from the engine's delays.
        virtual void refreshDelayControls() = 0;
        virtual void refreshDelaySlider(int tap) = 0;
        virtual void refreshDelayGraphs() = 0;
    };

    explicit HeldArrows(Effects& effects) : effects(effects) {}

    // A report of an arrow button (value 1 for the press, 0 for the release). Each answers
    // whether the tag is one of its arrows; the caller runs the common ending afterwards.
    bool noteArrow(int32_t tag, float value, uint32_t now);
    bool tempoArrow(int32_t tag, float value, uint32_t now);
    // buttons: the mouse buttons and modifiers of the report (left + Shift moves linked taps by
    // the same amount, left + Alt leaves them).
    bool delayArrow(int32_t tag, float value, int32_t buttons, uint32_t now);

    // The idle's repeats, in the order note, tempo, delay arrows.
    void repeat(uint32_t now, int32_t buttons);
    // The window closed with an arrow held: its release will never come.
    void releaseAll();

    bool delayHeld() const { return delay.held; }
    bool noteHeld() const { return note.held; }
    bool tempoHeld() const { return tempo.held; }

private:
    struct Hold {
        bool held = false;
        bool firstRepeat = false;
        uint32_t tick = 0;
    };

    void noteStep(bool up, uint32_t now);
    void tempoStep(bool up, float step, uint32_t now);
    void repeatNote(uint32_t now);
    void repeatTempo(uint32_t now);
    void repeatDelay(uint32_t now, int32_t buttons);
    // The held tap's delay moved by the effect's arrow action (ten of them in TIME mode when
    // tenInTime), and its linked taps after it.
    void delayStep(int tap, bool up, bool tenInTime, int32_t buttons);

    Effects& effects;
    Hold note;
    Hold tempo;
    uint32_t tempoPressTick = 0;
    Hold delay;
    int delayTap = 0;
    bool delayUp = false;
};
