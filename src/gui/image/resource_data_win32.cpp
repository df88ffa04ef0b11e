// "PNG" resources come from the module that holds this code (the plug-in DLL or a test
// program), where resources/zeq_resources.rc put them.
#include "resource_data.h"

#include <windows.h>

namespace {

HMODULE thisModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&loadResourcePng), &module);
    return module;
}

}  // namespace

std::span<const unsigned char> loadResourcePng(int32_t id)
{
    if (id <= 0 || id > 0xFFFF)
        return {};
    HMODULE module = thisModule();
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), L"PNG");
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(module, found);
    const DWORD size = SizeofResource(module, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes || size == 0)
        return {};
    return {static_cast<const unsigned char*>(bytes), size};
}
