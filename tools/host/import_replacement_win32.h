// Points the calls a loaded module makes to one imported function at another of the host's, for
// the replacement's lifetime: how the host gives a plug-in DLL a system service of its own (the
// editor-shot script's clock as the DLL's GetTickCount) without the DLL knowing.
#pragma once

#include <windows.h>

#include <vector>

namespace zeqhost {

class ImportReplacement {
public:
    // Every slot of the module's import table that holds the function named takes the
    // replacement; a module that does not import it is left as it is.
    ImportReplacement(HMODULE module, const char* functionName, void (*replacement)());
    ~ImportReplacement();
    ImportReplacement(const ImportReplacement&) = delete;
    ImportReplacement& operator=(const ImportReplacement&) = delete;

    bool replaced() const { return !slots.empty(); }

private:
    struct Slot {
        ULONG_PTR* address;
        ULONG_PTR original;
    };
    std::vector<Slot> slots;
};

// The module whose code holds the address (a plug-in's DLL, from its entry points).
HMODULE moduleHolding(const void* address);

}  // namespace zeqhost
