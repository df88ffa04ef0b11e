#include "avx_support.h"

#include <cpuid.h>

#include <cstdint>

bool avxUsable()
{
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return false;
    const bool osSavesState = (ecx & (1u << 27)) != 0;  // OSXSAVE: xgetbv may be run
    const bool hasAvx = (ecx & (1u << 28)) != 0;
    if (!osSavesState || !hasAvx)
        return false;
    uint32_t low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return (low & 0x6u) == 0x6u;  // the system saves both the SSE and the AVX register state
}

bool avx2Usable()
{
#if defined(__i386__)
    // 32-bit builds keep to the AVX loop: with eight vector registers the gathers gain nothing
    // there, and the 32-bit emulator the tests run under faults on them.
    return false;
#else
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!avxUsable() || !__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx))
        return false;
    return (ebx & (1u << 5)) != 0;
#endif
}

FrameLoopBuild usableFrameLoop(FrameLoopBuild widest)
{
    if (widest == FrameLoopBuild::kAvx2 && avx2Usable())
        return FrameLoopBuild::kAvx2;
    if (widest != FrameLoopBuild::kSse2 && avxUsable())
        return FrameLoopBuild::kAvx;
    return FrameLoopBuild::kSse2;
}
