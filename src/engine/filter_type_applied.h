#pragma once

#include <cstdint>

// No type has this number: the next type applied always sets its coefficients.
constexpr int32_t kNoFilterTypeApplied = 10;
