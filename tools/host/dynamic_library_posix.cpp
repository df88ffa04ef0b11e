#include <dlfcn.h>

#include "dynamic_library.h"

namespace zeqhost {

namespace {

// dlopen searches the library path for a name without a slash; we always mean a file.
std::string filePath(const std::string& path)
{
    return path.find('/') == std::string::npos ? "./" + path : path;
}

}  // namespace

DynamicLibrary::DynamicLibrary(const std::string& path)
    : handle_(dlopen(filePath(path).c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!handle_) {
        const char* reason = dlerror();
        throw std::runtime_error("cannot load " + (reason ? std::string(reason) : path));
    }
}

DynamicLibrary::~DynamicLibrary()
{
    dlclose(handle_);
}

void* DynamicLibrary::symbol(const char* name) const
{
    return dlsym(handle_, name);
}

}  // namespace zeqhost
