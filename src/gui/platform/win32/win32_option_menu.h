// The option menu as a native pop-up (TrackPopupMenu): columns, check mark, separators.
#pragma once

#include <windows.h>

#include "gui/core/iplatform_option_menu.h"

class Win32OptionMenu : public IPlatformOptionMenu {
public:
    explicit Win32OptionMenu(HWND owner) : owner(owner) {}
    PlatformOptionMenuResult popup(COptionMenu* menu) override;

private:
    HWND owner;
};
