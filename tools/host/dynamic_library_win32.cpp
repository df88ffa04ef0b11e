#include <windows.h>

#include <algorithm>

#include "dynamic_library.h"
#include "utf8_text_win32.h"

namespace zeqhost {

namespace {

HMODULE loadLibrary(const std::string& path)
{
    // The loader wants backslashes; tools hand us forward slashes as often as not. A bare name
    // would be searched for in the system folders; we always mean a file.
    std::wstring wide = widenUtf8(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    if (wide.find(L'\\') == std::wstring::npos && wide.find(L':') == std::wstring::npos)
        wide = L".\\" + wide;
    HMODULE module = LoadLibraryW(wide.c_str());
    if (!module)
        throw std::runtime_error("cannot load " + path + " (error " + std::to_string(GetLastError()) +
                                 ")");
    return module;
}

}  // namespace

DynamicLibrary::DynamicLibrary(const std::string& path) : handle_(loadLibrary(path)) {}

DynamicLibrary::~DynamicLibrary()
{
    FreeLibrary(static_cast<HMODULE>(handle_));
}

void* DynamicLibrary::symbol(const char* name) const
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

}  // namespace zeqhost
