// A key of its own under the product's key in HKEY_CURRENT_USER for one test. It goes away with
// everything in it, and so do its parents when left empty, so the registry ends as it began.
#pragma once

#include <windows.h>

#include <random>
#include <string>

class Win32TestKey {
public:
    Win32TestKey() : path(kParent + "\\PlatformTest-" + std::to_string(std::random_device()())) {}

    ~Win32TestKey() {
        RegDeleteTreeW(HKEY_CURRENT_USER, wide().c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, wide().c_str());
        // "Zeq Nimbar Polyrepeat", then "Zeq-works", each only when nothing else is left in it.
        std::wstring parent = wide();
        for (int level = 0; level < 2; ++level) {
            parent.resize(parent.rfind(L'\\'));
            if (!isEmpty(parent) || RegDeleteKeyW(HKEY_CURRENT_USER, parent.c_str()) != ERROR_SUCCESS) break;
        }
    }

    Win32TestKey(const Win32TestKey&) = delete;
    Win32TestKey& operator=(const Win32TestKey&) = delete;

    const std::string& utf8() const { return path; }
    std::wstring wide() const { return std::wstring(path.begin(), path.end()); }  // the path is ASCII

private:
    static inline const std::string kParent = "SOFTWARE\\Zeq-works\\Zeq Nimbar Polyrepeat";

    static bool isEmpty(const std::wstring& key) {
        HKEY handle = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS) return false;
        DWORD subkeys = 1;
        DWORD values = 1;
        const bool queried = RegQueryInfoKeyW(handle, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values,
                                              nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
        RegCloseKey(handle);
        return queried && subkeys == 0 && values == 0;
    }

    std::string path;
};
