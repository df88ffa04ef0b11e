// The processor's floating-point mode for one block: flush-to-zero (and denormals-are-zero where
// the processor has it) so decaying states never reach denormal arithmetic; restored at the end.
#pragma once

#include <cstdint>
#include <xmmintrin.h>

class FloatingPointScope {
public:
    explicit FloatingPointScope(uint32_t mxcsrMask) : saved(_mm_getcsr()) { _mm_setcsr(saved | mxcsrMask); }
    ~FloatingPointScope() { _mm_setcsr(saved); }
    FloatingPointScope(const FloatingPointScope&) = delete;
    FloatingPointScope& operator=(const FloatingPointScope&) = delete;

private:
    unsigned int saved;
};
