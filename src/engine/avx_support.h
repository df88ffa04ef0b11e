// Whether this processor and system run the wider instruction sets the frame loop is built for:
// the processor has them and the system saves the wide registers across task switches.
#pragma once

bool avxUsable();
// AVX2 (integer lanes and gathers) on top of AVX.
bool avx2Usable();

// The builds of the frame loop, narrowest first.
enum class FrameLoopBuild { kSse2, kAvx, kAvx2 };

// The widest build up to widest that this processor and system run.
FrameLoopBuild usableFrameLoop(FrameLoopBuild widest);
