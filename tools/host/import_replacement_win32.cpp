/*
 * Redirects one named import of a loaded module to a replacement function and puts it back later.
 * The constructor walks the module's import descriptors and compares each named import with
 * functionName. Each match's bound slot is saved in slots and then overwritten. The destructor
 * writes every saved original back.
 */
#include "import_replacement_win32.h"

#include <cstring>

namespace zeqhost {

namespace {

void writeSlot(ULONG_PTR* slot, ULONG_PTR value)
{
    // Import tables may sit in read-only pages once the loader has bound them.
    DWORD access = 0;
    // The old protection comes back in `access` and is restored afterwards, so the page keeps its
    // protection apart from this one write.
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &access);
    *slot = value;
    VirtualProtect(slot, sizeof *slot, access, &access);
}

}  // namespace

ImportReplacement::ImportReplacement(HMODULE module, const char* functionName, void (*replacement)())
{
    auto* const base = reinterpret_cast<BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // A module with no import directory leaves slots empty, so replaced() returns false.
    if (imports.VirtualAddress == 0)
        return;
    for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         library->Name != 0; ++library) {
        // The names stay in the lookup table; the slots beside them hold the bound addresses.
        const DWORD lookup = library->OriginalFirstThunk ? library->OriginalFirstThunk : library->FirstThunk;
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + lookup);
        auto* bound = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++bound) {
            // Imports by ordinal carry no name to compare, so they are skipped.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), functionName) != 0)
                continue;
            auto* slot = reinterpret_cast<ULONG_PTR*>(&bound->u1.Function);
            // The original value is saved before the overwrite, so the destructor can put back
            // exactly what the loader bound.
            slots.push_back({slot, *slot});
            writeSlot(slot, reinterpret_cast<ULONG_PTR>(replacement));
        }
    }
}

ImportReplacement::~ImportReplacement()
{
    for (const Slot& slot : slots)
        writeSlot(slot.address, slot.original);
}

HMODULE moduleHolding(const void* address)
{
    HMODULE module = nullptr;
    // With UNCHANGED_REFCOUNT the handle needs no FreeLibrary. `module` starts null in case no
    // module is found.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCWSTR>(address), &module);
    return module;
}

}  // namespace zeqhost
