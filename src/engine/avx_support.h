// Whether this processor and system run AVX instructions: the processor has them and the system
// saves the wide registers across task switches.
#pragma once

bool avxUsable();
