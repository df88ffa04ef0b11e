// Where the editor's idle hands the changes it took, on the GUI thread. The editor applies them
// to its own window; tests put an observer in its place to see what arrives and when.
#pragma once

#include <cstdint>

class EditorUpdateApplier {
public:
    virtual ~EditorUpdateApplier() = default;

    // The controls of the tag are to show this engine value, read on the GUI thread just now; from
    // a notification on that thread it is the value the notification gave, which only the rows that
    // show events (the pad, the MIDI lamp) and the meter mode and learn button take up.
    virtual void showEngineValue(int32_t tag, float engineValue) = 0;
    virtual void showTempo(float tempoValue) = 0;
    virtual void showDelayGraph() = 0;
    virtual void showModFreq() = 0;
    virtual void showPresetName(const char* name) = 0;
};
