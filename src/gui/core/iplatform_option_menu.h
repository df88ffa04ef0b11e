// Shows an option menu's entries as a native pop-up and answers the chosen entry.
#pragma once

#include <cstdint>

#include "gui/image/cbase_object.h"

class COptionMenu;

struct PlatformOptionMenuResult {
    COptionMenu* menu = nullptr;
    int32_t index = -1;  // -1: nothing chosen
};

class IPlatformOptionMenu : public CBaseObject {
public:
    virtual PlatformOptionMenuResult popup(COptionMenu* menu) = 0;
};
