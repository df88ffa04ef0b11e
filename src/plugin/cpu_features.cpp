#include "cpu_features.h"

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif
#if defined(_WIN32)
#include <windows.h>
#endif

CpuProbe probeCpuFeatures()
{
    CpuProbe probe{false, false, false};
#if defined(__i386__) || defined(__x86_64__)
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    // __get_cpuid answers 0 when the processor has no CPUID or lacks the leaf.
    if (!__get_cpuid(0, &eax, &ebx, &ecx, &edx))
        return probe;
    probe.hasCpuid = true;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        probe.sse2Present = (edx & (1u << 26)) != 0;
#if defined(_WIN32)
    probe.sse2Usable = probe.sse2Present && IsProcessorFeaturePresent(PF_XMMI64_INSTRUCTIONS_AVAILABLE);
#else
    // Every system this build runs on saves the SSE state across task switches.
    probe.sse2Usable = probe.sse2Present;
#endif
#endif
    return probe;
}

uint32_t mxcsrMaskFor(const CpuProbe& probe)
{
    return probe.hasCpuid && probe.sse2Present && probe.sse2Usable ? kMxcsrFlushAndDenormalsZero
                                                                   : kMxcsrFlushToZero;
}

uint32_t chooseMxcsrMask()
{
#if defined(__x86_64__) || defined(_M_X64)
    return kMxcsrFlushAndDenormalsZero;
#else
    return mxcsrMaskFor(probeCpuFeatures());
#endif
}
