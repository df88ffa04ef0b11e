// The effect's editor object. It lives as long as the effect; its window only between
// the host's open and close requests.
#pragma once

#include "preset_system_editor.h"

class ZeqNimbar;

class ZeqNimbarEditor : public CPresetSystemEditor {
public:
    static constexpr int kWidth = 870;
    static constexpr int kHeight = 583;

    explicit ZeqNimbarEditor(ZeqNimbar* effect);

    bool getRect(ERect** rect) override;
    // No window back end on this platform yet: opening fails cleanly.
    bool open(void* parentWindow) override;

    const char* versionText() const { return version; }

private:
    ERect rect{0, 0, kHeight, kWidth};
    char version[32] = {};
};
