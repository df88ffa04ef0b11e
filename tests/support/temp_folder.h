// A fresh, empty folder under the system's temporary folder, removed with everything in it when
// the object goes away.
#pragma once

#include <filesystem>
#include <string>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    // The folder, or a file or folder inside it, as a UTF-8 path with '/' separators.
    std::string utf8(const std::string& child = {}) const;

private:
    std::filesystem::path folder;
};
