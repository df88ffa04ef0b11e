// How zeqhost.exe hands a DLL its own services: the module's calls to an imported function reach
// the replacement while it lives and the system's function again after.
#include <windows.h>

#include <gtest/gtest.h>

#include "import_replacement_win32.h"

namespace {

constexpr DWORD kFixedTicks = 1234567;

DWORD WINAPI fixedTickCount()
{
    return kFixedTicks;
}

using AnyFunction = void (*)();

TEST(ImportReplacement, PointsTheModulesCallsAtTheReplacementWhileItLives)
{
    const HMODULE self = GetModuleHandleW(nullptr);
    const auto system = reinterpret_cast<const void*>(&GetTickCount);
    {
        const zeqhost::ImportReplacement replacement(self, "GetTickCount", reinterpret_cast<AnyFunction>(&fixedTickCount));
        ASSERT_TRUE(replacement.replaced());
        EXPECT_EQ(GetTickCount(), kFixedTicks);
    }
    EXPECT_EQ(reinterpret_cast<const void*>(&GetTickCount), system);
}

TEST(ImportReplacement, LeavesAModuleThatDoesNotImportTheFunction)
{
    const zeqhost::ImportReplacement replacement(GetModuleHandleW(nullptr), "NoSuchImportAnywhere",
                                                 reinterpret_cast<AnyFunction>(&fixedTickCount));
    EXPECT_FALSE(replacement.replaced());
}

TEST(ImportReplacement, FindsTheModuleFromAnAddressInIt)
{
    EXPECT_EQ(zeqhost::moduleHolding(reinterpret_cast<const void*>(&fixedTickCount)), GetModuleHandleW(nullptr));
}

}  // namespace
