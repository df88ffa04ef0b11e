// A shared library opened by path (UTF-8; may contain spaces) and its exported symbols.
#pragma once

#include <stdexcept>
#include <string>

namespace zeqhost {

class DynamicLibrary {
public:
    // Throws std::runtime_error with the system's reason when the library does not load.
    explicit DynamicLibrary(const std::string& path);
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // Null when the library exports no such symbol.
    void* symbol(const char* name) const;

private:
    void* handle_;
};

}  // namespace zeqhost
