// The floating-point mode bits every processed block ORs into the SSE control register.
#pragma once

#include <cstdint>

constexpr uint32_t kMxcsrFlushToZero = 0x8800;            // flush-to-zero, underflow masked
constexpr uint32_t kMxcsrFlushAndDenormalsZero = 0x8840;  // the same plus denormals-are-zero

struct CpuProbe {
    bool hasCpuid;
    bool sse2Present;  // CPUID leaf 1, EDX bit 26
    bool sse2Usable;   // the system runs SSE2 instructions
};

// What this processor offers. Only the 32-bit x86 build needs to ask.
CpuProbe probeCpuFeatures();

// The mask for a probe: denormals-are-zero only where SSE2 is present and usable.
uint32_t mxcsrMaskFor(const CpuProbe& probe);

// The mask this build uses: the x64 build always sets both modes.
uint32_t chooseMxcsrMask();
