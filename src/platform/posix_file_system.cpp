/*
 * POSIX versions of the file helpers: each passes the path to the C library as given and reports
 * success as a bool, or as a null stream from openFile; rename replaces an existing target.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/file_system.h"

namespace platform {

std::FILE* openFile(const std::string& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

bool replaceFile(const std::string& source, const std::string& target) {
    return std::rename(source.c_str(), target.c_str()) == 0;
}

bool removeFile(const std::string& path) {
    return std::remove(path.c_str()) == 0;
}

std::string currentDirectory() {
    // getcwd allocates a buffer of the right size when given none.
    const std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
    // A failed getcwd answers the empty text rather than nothing.
    return folder ? std::string(folder.get()) : std::string();
}

}  // namespace platform
