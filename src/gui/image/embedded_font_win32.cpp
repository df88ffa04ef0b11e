// The kit's font is resource 1 of type "ZEQFONT" in the module that holds this code.
#include "embedded_font.h"

#include <windows.h>

#include "module_instance.h"

std::span<const unsigned char> embeddedFontData()
{
    HMODULE module = kitModule();
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), L"ZEQFONT");
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(module, found);
    const DWORD size = SizeofResource(module, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        return {};
    return {static_cast<const unsigned char*>(bytes), size};
}
