// What the preset framework's effect side tells its editor object, which lives as long as the
// effect: the blob readers and writers, the stored defaults, and the preset strip's refreshes.
#pragma once

#include <cstdint>

#include "persistence/preset_blob_codec.h"

class PresetEditorForEffect {
public:
    virtual ~PresetEditorForEffect() = default;

    // The bank and preset blobs behind the host chunk, the files and the registry values.
    virtual persistence::PresetBlobCodec& presetCodec() = 0;
    // Run once while the effect is built: the stored default bank and preset, the remembered paths.
    virtual void loadDefaults() = 0;
    // Shows a renamed preset while the window is open.
    virtual void setPresetNameDisplay(const char* name) = 0;
    // A load rewrote the store: the strip's idle brings its name field and preset menu up to date.
    virtual void markPresetStripStale() = 0;
};
