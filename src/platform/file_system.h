// Files by UTF-8 path ('/' or '\' between parts on Windows), and the current folder.
#pragma once

#include <cstdio>
#include <string>

namespace platform {

// fopen with a UTF-8 path (wide path on Windows). Mode as for fopen, e.g. "rb", "wb".
std::FILE* openFile(const std::string& path, const char* mode);

// Replaces target with source in one step where the system allows it; answers success.
bool replaceFile(const std::string& source, const std::string& target);

bool removeFile(const std::string& path);

// The process's current folder, empty when it cannot be read.
std::string currentDirectory();

}  // namespace platform
