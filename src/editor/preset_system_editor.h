// The preset framework's editor side as the effect sees it: the preset-name display and
// the registry defaults loaded at construction.
#pragma once

#include "vst/aeff_editor.h"

class CPresetSystemEditor : public AEffEditor {
public:
    explicit CPresetSystemEditor(AudioEffect* effect) : AEffEditor(effect) {}

    // Shows a renamed preset while the window is open.
    virtual void setPresetNameDisplay(const char*) {}
    // Loads the stored default bank and default preset into the effect's store.
    virtual void loadDefaults() {}
};
