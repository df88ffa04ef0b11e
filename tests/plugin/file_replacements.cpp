#include "file_replacements.h"

#include <dlfcn.h>

#include <mutex>

namespace {

std::mutex& countMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, int>& counts()
{
    static std::map<std::string, int> renamed;
    return renamed;
}

}  // namespace

// Takes the place of the C library's rename in this program and passes every call on to it.
extern "C" int rename(const char* from, const char* to) noexcept
{
    using Rename = int (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const int result = next(from, to);
    if (result == 0) {
        const std::lock_guard<std::mutex> lock(countMutex());
        ++counts()[to];
    }
    return result;
}

std::map<std::string, int> fileReplacements()
{
    const std::lock_guard<std::mutex> lock(countMutex());
    return counts();
}

void clearFileReplacements()
{
    const std::lock_guard<std::mutex> lock(countMutex());
    counts().clear();
}
