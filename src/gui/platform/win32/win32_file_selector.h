// The common open and save dialogs for a file selector's request.
#pragma once

#include <windows.h>

#include "gui/core/iplatform_file_selector.h"

class Win32FileSelector : public IPlatformFileSelector {
public:
    explicit Win32FileSelector(HWND owner) : owner(owner) {}
    bool run(const FileSelectorRequest& request, std::vector<std::string>& selected) override;

private:
    HWND owner;
};
