// What the effect tells its editor, from any thread (host, audio, GUI). The editor only records
// what its idle, on the GUI thread, has to bring up to date.
#pragma once

#include <cstdint>

#include "preset_editor_for_effect.h"

class EditorForEffect : public virtual PresetEditorForEffect {
public:
    // An applied value (a ghost tag arrives as its parameter's tag).
    virtual void setParameter(int32_t tag, float value) = 0;
    virtual void setTempoDisplay(float tempoValue) = 0;
    virtual void updateDelayGraph() = 0;
    virtual void updateModFreqDisplay() = 0;
    // The idle refreshes its zoom display once (after a preset push).
    virtual void invalidateZoomPoll() = 0;
    virtual void markMidiActivity() = 0;
    // The parameter of the control being dragged (folded to its parameter); kNumParams when none.
    virtual int32_t getParameterUnderEdit() const = 0;
};
