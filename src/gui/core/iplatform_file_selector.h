// Runs the system's open or save dialog for a file selector's request.
#pragma once

#include <string>
#include <vector>

#include "gui/image/cbase_object.h"

struct FileSelectorRequest;

class IPlatformFileSelector : public CBaseObject {
public:
    // Fills the chosen paths (UTF-8) and answers whether the user confirmed.
    virtual bool run(const FileSelectorRequest& request, std::vector<std::string>& selected) = 0;
};
