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
