// A key of its own under the product's key in HKEY_CURRENT_USER for one test. It goes away with
// everything in it, and so do its parents when left empty, so the registry ends as it began.
#pragma once

#include <windows.h>

#include <random>
#include <string>

#include "test_registry.h"

class Win32TestKey {
public:
    Win32TestKey() : path(kParent + "\\PlatformTest-" + std::to_string(std::random_device()())) {}

    ~Win32TestKey() { removeKeyAndEmptyParents(wide()); }

    Win32TestKey(const Win32TestKey&) = delete;
    Win32TestKey& operator=(const Win32TestKey&) = delete;

    const std::string& utf8() const { return path; }
    std::wstring wide() const { return std::wstring(path.begin(), path.end()); }  // the path is ASCII

private:
    static inline const std::string kParent = "SOFTWARE\\Zeq-works\\Zeq Nimbar Polyrepeat";

    std::string path;
};
